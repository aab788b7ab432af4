/*
 * Watches the clicks on a pane's viewport and handles the third one itself where the pane's layout
 * has packed lines. A double click leaves its time and place behind, the next press is measured
 * against them, and a match selects the line between two line separators. Other events go on to
 * the pane.
 */
#include "lineselection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/panelayout.h"

namespace quiffle {

LineSelection::LineSelection(QPlainTextEdit *pane)
    : QObject(pane), pane_(pane), viewport_(pane->viewport())
{
    viewport_->installEventFilter(this);
}

bool LineSelection::eventFilter(QObject *watched, QEvent *event)
{
    // Compared with the viewport kept, not asked of the pane: the viewport still
    // has events while the pane is being destroyed.
    if (watched != viewport_)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        sinceDoubleClick_.start();
        doubleClickedAt_ = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Passed on, so the pane still handles the double click itself.
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress || !sinceDoubleClick_.isValid())
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    const QPoint at = press->position().toPoint();
    // What Qt itself takes for a third click.
    const bool third =
        press->button() == Qt::LeftButton && press->modifiers() == Qt::NoModifier &&
        sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
        (at - doubleClickedAt_).manhattanLength() < QApplication::startDragDistance();
    // Any press uses up the double click, so a fourth click is not taken for another third.
    sinceDoubleClick_.invalidate();
    const auto *layout = dynamic_cast<const PaneLayout *>(pane_->document()->documentLayout());
    if (!third || !layout || !layout->linesPacked())
        return false;
    selectLineAt(at);
    // Keeps the press from the pane, whose own handling would select the whole paragraph.
    return true;
}

void LineSelection::selectLineAt(const QPoint &point)
{
    const int position = pane_->cursorForPosition(point).position();
    const QTextBlock block = pane_->document()->findBlock(position);
    const QString text = block.text();
    const qsizetype offset = position - block.position();
    const qsizetype start = text.lastIndexOf(QChar::LineSeparator, offset - 1) + 1;
    // In "ab", separator, "cd", offset 1 finds the separator at 2 and ends at 3; offset 4 finds
    // none and ends at 5, or 6 if a paragraph follows.
    const qsizetype separator = text.indexOf(QChar::LineSeparator, offset);
    // With its line break, as Qt selects a paragraph with its separator.
    const qsizetype end =
        separator < 0 ? text.size() + (block.next().isValid() ? 1 : 0) : separator + 1;
    QTextCursor cursor(pane_->document());
    cursor.setPosition(block.position() + int(start));
    cursor.setPosition(block.position() + int(end), QTextCursor::KeepAnchor);
    pane_->setTextCursor(cursor);
}

} // namespace quiffle
