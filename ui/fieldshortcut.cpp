/*
 * An event filter, owned by the button it watches, turns the button's shortcut into a check
 * followed by a focus move. Returning true ends the event there; returning false leaves it to the
 * button.
 */
#include "fieldshortcut.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcutEvent>

namespace quiffle {

namespace {

class AccessKeyToField : public QObject
{
public:
    AccessKeyToField(QAbstractButton *choice, QWidget *field) : QObject(choice), field_(field) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || !field_)
            return false;
        // Two controls with the same key take turns: the choice keeps its own way.
        if (static_cast<QShortcutEvent *>(event)->isAmbiguous())
            return false;
        auto *choice = static_cast<QAbstractButton *>(watched);
        if (!choice->isEnabled())
            return false;
        // Checked before the field is tested, since a handler of the toggle may be what enables
        // the field. A field that is still disabled gets no focus.
        choice->setChecked(true);
        if (!field_->isEnabled())
            return false;
        field_->setFocus(Qt::ShortcutFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field_))
            edit->selectAll();
        return true;
    }

private:
    QPointer<QWidget> field_;
};

} // namespace

void leadAccessKeyToField(QAbstractButton *choice, QWidget *field)
{
    choice->installEventFilter(new AccessKeyToField(choice, field));
}

} // namespace quiffle
