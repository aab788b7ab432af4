/*
 * Gives a status line's text to assistive technology through Qt's accessibility layer. The adapter
 * stores no text of its own: its answers on text, length and geometry come from the widget at the
 * time of the call, so they follow the line as it changes. The selection and caret methods are
 * fixed to empty answers. One install function ties the adapter to the widget class through the
 * shared factory.
 */
#include "statuslineaccessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

#include "ui/accessiblefactory.h"
#include "ui/panels.h"

namespace quiffle {

namespace {

// A read-only text: a screen reader reads it whole, with no caret or selection.
class StatusLineAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StatusLineAccessible(StatusLine *line)
        : QAccessibleWidget(line, QAccessible::StaticText)
    {
    }

    QAccessible::Role role() const override
    {
        return line()->isNotification() ? QAccessible::Notification : QAccessible::StaticText;
    }

    // The shown text stands in as the name only while no accessible name is set; it is the value
    // in either case. Other kinds go to the base class.
    QString text(QAccessible::Text t) const override
    {
        QString shown = line()->text();
        if (t == QAccessible::Name && line()->accessibleName().isEmpty())
            return shown;
        if (t == QAccessible::Value)
            return shown;
        return QAccessibleWidget::text(t);
    }

    // Without this cast Qt would not find the text interface on the object.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        // The end is exclusive: 2 and 5 give three characters, and a negative end reads to the end
        // of the text.
        return line()->text().mid(start, end < 0 ? -1 : end - start);
    }
    int characterCount() const override { return int(line()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QFontMetrics metrics(line()->font());
        QString shown = line()->text();
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, 0, metrics.horizontalAdvance(shown.mid(offset, 1)),
                          line()->height());
        return local.translated(line()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *end) const override
    {
        *start = *end = 0;
        return {};
    }

private:
    StatusLine *line() const { return static_cast<StatusLine *>(widget()); }
};

} // namespace

void installStatusLineAccessibility()
{
    installAccessibleFactory<StatusLine, StatusLineAccessible>();
}

} // namespace quiffle
