/*
 * Keeps a sorted list of marks over a pane's text and lays those in view as extra selections. A
 * run hands over a finder, which is called when the marks are first needed. Edits made before that
 * wait in edits_ and are replayed over the fresh marks; later ones go straight through apply().
 * Scrolling, resizing, a new palette and edits to found marks end in lay(), which builds the
 * selections anew.
 */
#include "ui/changedwordmarks.h"

#include <algorithm>

#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include "platform/panefill.h"
#include "platform/panetext.h"

namespace quiffle {

std::vector<PaneMark> paneMarks(const std::string &text, const std::vector<WordPlace> &places)
{
    // The text as the pane holds it, walked as the run counted it: a line ends at a
    // line break, a column is a code point.
    const QString pane = paneTextFromBytes(text);
    std::vector<PaneMark> marks;
    marks.reserve(places.size());
    std::uint64_t line = 1;
    std::uint64_t column = 1;
    qsizetype at = 0;
    const auto step = [&] {
        if (pane.at(at) == QLatin1Char('\n')) {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        // A surrogate pair takes two UTF-16 units but counts as one column, so the position moves
        // by two while the column moves by one.
        at += pane.at(at).isHighSurrogate() && at + 1 < pane.size() ? 2 : 1;
    };
    for (const WordPlace &place : places) {
        while (at < pane.size() &&
               (line < place.line || (line == place.line && column < place.column)))
            step();
        // Once a place is missed, text and places no longer agree, so the marks found so far are
        // kept and the rest are dropped.
        if (at >= pane.size() || line != place.line || column != place.column)
            break;
        const qsizetype start = at;
        for (std::uint64_t i = 0; i < place.characters && at < pane.size(); ++i)
            step();
        marks.push_back({static_cast<int>(start), static_cast<int>(at - start)});
    }
    return marks;
}

ChangedWordMarks::ChangedWordMarks(QPlainTextEdit *pane) : QObject(pane), pane_(pane)
{
    connect(pane_->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { edited(position, removed, added); });
    for (QScrollBar *bar : {pane_->verticalScrollBar(), pane_->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { lay(); });
    // Lines that come or go can change what is in view without moving the bar's value.
    connect(pane_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { lay(); });
    pane_->installEventFilter(this);
}

// A pane made wider or taller shows other words; another palette needs other colours.
bool ChangedWordMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pane_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::PaletteChange))
        lay();
    return QObject::eventFilter(watched, event);
}

void ChangedWordMarks::setShown(bool shown)
{
    shown_ = shown;
    if (shown_ && finder_ && !found_)
        find();
    lay();
}

// Call it after the text is in the pane: the noted edits are cleared here, and setting the text
// later would count as an edit of it.
void ChangedWordMarks::runShown(Finder finder)
{
    finder_ = std::move(finder);
    found_ = false;
    marks_.clear();
    edits_.clear();
    if (shown_ && finder_)
        find();
    lay();
}

const std::vector<PaneMark> &ChangedWordMarks::marks()
{
    if (finder_ && !found_)
        find();
    return marks_;
}

void ChangedWordMarks::find()
{
    const Found found = finder_();
    marks_ = paneMarks(found.text, found.places);
    found_ = true;
    // Each edit's position refers to the text as the edits before it left it, so they must be
    // replayed in the order they came.
    for (const Edit &edit : edits_)
        apply(edit);
    edits_.clear();
}

void ChangedWordMarks::edited(int position, int removed, int added)
{
    // The rest of a big result coming into the pane is no edit: its words were
    // found in the whole result.
    if (!finder_ || paneFilling(pane_))
        return;
    if (!found_) {
        edits_.push_back({position, removed, added});
        return;
    }
    apply({position, removed, added});
    lay();
}

// A word the edit touches inside loses its mark; an edit just before or after a
// word leaves it, and the marks after the edit move with the text.
void ChangedWordMarks::apply(const Edit &edit)
{
    // With marks {0, 3}, {4, 3} and {8, 3}, replacing one unit at 5 by two gives an end of 6. The
    // first mark lies before the edit and is skipped, the second is touched and goes, and the
    // third moves to 9.
    const int end = edit.position + edit.removed;
    auto first = std::lower_bound(
        marks_.begin(), marks_.end(), edit.position,
        [](const PaneMark &mark, int position) { return mark.position + mark.length <= position; });
    auto kept = first;
    for (auto it = first; it != marks_.end(); ++it) {
        const int markEnd = it->position + it->length;
        // An insertion removes nothing, so it touches a word only strictly inside it. Typing at 4
        // before the mark {4, 3} moves that mark instead of dropping it.
        const bool touched = edit.removed > 0
                                 ? it->position < end && edit.position < markEnd
                                 : it->position < edit.position && edit.position < markEnd;
        if (touched)
            continue;
        PaneMark moved = *it;
        if (moved.position >= end)
            moved.position += edit.added - edit.removed;
        *kept++ = moved;
    }
    marks_.erase(kept, marks_.end());
}

QColor ChangedWordMarks::markColor(const QPalette &palette)
{
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    return dark ? QColor(110, 85, 0) : QColor(255, 230, 120);
}

std::vector<PaneMark> ChangedWordMarks::laidMarks() const
{
    std::vector<PaneMark> laid;
    for (const QTextEdit::ExtraSelection &selection : pane_->extraSelections())
        laid.push_back({selection.cursor.selectionStart(),
                        selection.cursor.selectionEnd() - selection.cursor.selectionStart()});
    return laid;
}

void ChangedWordMarks::lay()
{
    QList<QTextEdit::ExtraSelection> selections;
    if (shown_ && found_ && !marks_.empty()) {
        const QRect view = pane_->viewport()->rect();
        // Whole blocks are taken, so a long line that is partly in view has its marks laid over
        // its full length.
        const int first = pane_->cursorForPosition(view.topLeft()).block().position();
        const QTextBlock lastBlock = pane_->cursorForPosition(view.bottomRight()).block();
        const int last = lastBlock.position() + lastBlock.length();
        QTextCharFormat format;
        format.setBackground(markColor(pane_->palette()));
        format.setForeground(pane_->palette().color(QPalette::Text));
        // Not by colour alone: a dotted line under the word too.
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        auto it = std::lower_bound(marks_.begin(), marks_.end(), first,
                                   [](const PaneMark &mark, int position) {
                                       return mark.position + mark.length <= position;
                                   });
        for (; it != marks_.end() && it->position < last; ++it) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(pane_->document());
            selection.cursor.setPosition(it->position);
            selection.cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
            selection.format = format;
            selections.append(selection);
        }
    }
    // This replaces the pane's entire list of extra selections. An empty list is what takes the
    // marks away when they are switched off.
    pane_->setExtraSelections(selections);
}

} // namespace quiffle
