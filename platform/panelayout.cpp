#include "panelayout.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include "platform/lineselection.h"

namespace quiffle {

bool BreakWindows::longRunAt(const QString &text, qsizetype start)
{
    const qsizetype size = text.size();
    const bool covers =
        start >= from_ + (from_ > 0 ? context : 0) && (to_ == size || start + reach_ < to_);
    if (to_ < 0 || !covers)
        findAround(text, start);
    const auto next = std::upper_bound(breaks_.begin(), breaks_.end(), start);
    if (next != breaks_.end())
        return *next - start > reach_;
    return to_ < size || size - start > reach_;
}

void BreakWindows::findAround(const QString &text, qsizetype start)
{
    // A window reaches well past one line's run, so that it serves many lines.
    const qsizetype span = std::max<qsizetype>(4 * reach_, 16384);
    const qsizetype size = text.size();
    from_ = std::max<qsizetype>(0, start - context);
    to_ = std::min(size, start + span);
    breaks_.clear();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.constData() + from_, to_ - from_);
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        // The window's own end is no place to break unless the text ends there.
        if (from_ + at < to_ || to_ == size)
            breaks_.push_back(from_ + at);
    }
}

PaneLayout::PaneLayout(QTextDocument *document, QPlainTextEdit *pane)
    : QPlainTextDocumentLayout(document), pane_(pane)
{
    continuation_.setSingleShot(true);
    continuation_.setInterval(0);
    connect(&continuation_, &QTimer::timeout, this, &PaneLayout::continueLayout);
    if (pane)
        pane->installEventFilter(this);
    // Qt drops every layout when the width changes and counts each paragraph as one
    // line again, then asks for the whole document to be repainted.
    connect(this, &QAbstractTextDocumentLayout::update, this, [this] {
        if (packedLines_ && this->document()->lineCount() == this->document()->blockCount())
            restorePackedLineCounts();
    });
}

void PaneLayout::beginPackedFill()
{
    packed_ = true;
    filling_ = true;
}

void PaneLayout::countedLines(const QTextBlock &first, const QTextBlock &last,
                              const std::vector<int> &lines)
{
    // The text's own paragraph breaks make paragraphs the filler did not count.
    if (qsizetype(lines.size()) != last.blockNumber() - first.blockNumber() + 1) {
        countPackedLines(first, last);
    } else {
        auto count = lines.begin();
        for (QTextBlock block = first; count != lines.end(); block = block.next()) {
            block.setUserState(*count);
            packedLines_ = packedLines_ || *count > 1;
            if (block.isVisible())
                block.setLineCount(*count);
            ++count;
        }
    }
    emit documentSizeChanged(documentSize());
}

void PaneLayout::countPackedLines(const QTextBlock &first, const QTextBlock &last)
{
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // A long paragraph's lines are counted as they are laid out here; reading it
        // after every edit would cost more than the edit.
        if (block.length() <= longBlockChars) {
            const int lines = int(QStringView(block.text()).count(QChar::LineSeparator)) + 1;
            block.setUserState(lines);
            packedLines_ = packedLines_ || lines > 1;
            // Qt drops the layout of every paragraph changed (or lays the one
            // changed out again at once).
            if (block.isVisible())
                block.setLineCount(lines);
        } else {
            block.setUserState(-1);
        }
        if (block == last)
            break;
    }
}

void PaneLayout::restorePackedLineCounts()
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        if (block.isVisible() && block.lineCount() < block.userState())
            block.setLineCount(block.userState());
}

bool PaneLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == pane_)
        prefillWhenFocused();
    return QPlainTextDocumentLayout::eventFilter(watched, event);
}

void PaneLayout::prefillWhenFocused()
{
    if (!keep_ || prefillBytes_ == 0 || !pane_ || pane_->window()->focusWidget() != pane_)
        return;
    prefill_.start(prefillBytes_);
    prefillBytes_ = 0;
}

void PaneLayout::stopPrefill()
{
    prefill_.stop();
    prefillBytes_ = 0;
}

void PaneLayout::hugeLayoutWhole(int length)
{
    // Once a layout made in the heap is whole, what is left of the prefill and of
    // the layout before goes back: the next edit frees this layout where the next
    // one is made.
    if (prefilled_) {
        KeepFreedMemory::giveBackSpare();
        return;
    }
    prefilled_ = true;
    prefillBytes_ = std::size_t(length) * prefillBytesPerChar;
    prefillWhenFocused();
}

QRectF PaneLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Qt lays a block out here when it has no lines yet; one laid out before
    // keeps its lines. A long one still being laid out gets at once what is
    // needed to show it where it is scrolled to.
    if (block.isValid() && block.length() > longBlockChars) {
        auto *self = const_cast<PaneLayout *>(this);
        if (block.layout()->lineCount() == 0)
            self->startLongBlock(block);
        else if (block.layout() == pending_.layout)
            self->layOut(block, false);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void PaneLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    // An emptied document no longer holds a packed text: what is typed or put into
    // it next is taken as it is.
    if (packed_ && document()->isEmpty()) {
        packed_ = false;
        packedLines_ = false;
        filling_ = false;
    }
    // A document too short for a huge paragraph needs no memory kept for one.
    if (keep_ && document()->characterCount() < hugeBlockChars) {
        stopPrefill();
        keep_.reset();
        prefilled_ = false;
    }
    // A change after the paragraph being laid out leaves it as it is, one before
    // it moves it; one that reaches into it (or the separator before it) makes Qt
    // drop its lines, and it is laid out anew when it is next shown.
    if (pending_.layout) {
        const int start = pending_.position;
        if (from >= start + pending_.length) {
        } else if (from + charsRemoved < start) {
            pending_.position += charsAdded - charsRemoved;
        } else {
            dropPending();
        }
    }
    // An edit inside one paragraph that leaves the paragraphs as many as they were
    // makes Qt lay that paragraph out again at once, its own way. For a long one the
    // change is widened to its end instead, so that Qt only drops its lines and
    // the next paint lays it out here.
    const QTextDocument *doc = document();
    const int changed = charsRemoved + charsAdded;
    const QTextBlock first = doc->findBlock(from);
    const QTextBlock last = doc->findBlock(std::max(0, from + changed - 1));
    // The paragraphs changed are counted again; one that Qt lays out again at once
    // (below) gets its lines from that.
    if (packed_ && !filling_)
        countPackedLines(first, last);
    if (first == last && doc->blockCount() == blockCount_ && first.length() > longBlockChars) {
        const int end = first.position() + first.length();
        charsAdded += end - (from + changed - 1);
    }
    blockCount_ = doc->blockCount();
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}

void PaneLayout::startLongBlock(const QTextBlock &block)
{
    // One long paragraph at a time: one left unfinished elsewhere is dropped and
    // laid out again when it is next shown.
    if (pending_.layout) {
        const QTextBlock earlier = pendingBlock();
        dropPending();
        if (earlier.isValid())
            QTextBlock(earlier).clearLayout();
    }
    // The first layout of a huge paragraph is Qt's usual one, in memory of its own
    // that goes back to the system when an edit frees it; the ones after it are
    // made where the heap has pages to give.
    const bool huge = block.length() >= hugeBlockChars;
    std::optional<AllocateFromHeap> fromHeap;
    if (huge) {
        stopPrefill();
        if (keep_)
            fromHeap.emplace();
        else
            keep_.emplace();
    }
    QTextDocument *doc = document();
    Pending p;
    p.layout = block.layout();
    p.position = block.position();
    p.length = block.length();
    p.revision = block.revision();
    p.option = doc->defaultTextOption();
    p.margin = doc->documentMargin();
    // The text width Qt's own layout wraps at, which it keeps to itself.
    const qreal textWidth = frameBoundingRect(nullptr).width();
    p.width = (textWidth > 0 ? textWidth : qreal(INT_MAX)) - 2 * p.margin;
    p.wraps = p.option.wrapMode() != QTextOption::NoWrap;
    // A run longer than this never fits on one line, even of narrow characters.
    const qreal narrowest = QFontMetricsF(doc->defaultFont()).averageCharWidth() / 8;
    p.breaks = BreakWindows(
        std::max<qsizetype>(256, narrowest > 0 ? qsizetype(p.width / narrowest) : 256));
    p.text = block.text();
    // Without its cache a layout forgets its shaped text after every paint, and the
    // next paint (the cursor blinks twice a second) reads the whole paragraph
    // again to draw the few lines in view. The cache also lets lines be added
    // after the layout has ended, slice after slice.
    p.layout->setCacheEnabled(true);
    p.layout->setTextOption(p.option);
    p.layout->beginLayout();
    p.layout->endLayout();
    pending_ = std::move(p);
    layOut(block, true);
}

void PaneLayout::dropPending()
{
    pending_ = Pending{};
    continuation_.stop();
}

QTextBlock PaneLayout::pendingBlock() const
{
    const QTextBlock block = document()->findBlock(pending_.position);
    const bool same = block.isValid() && block.position() == pending_.position &&
                      block.length() == pending_.length && block.revision() == pending_.revision &&
                      block.layout() == pending_.layout &&
                      pending_.layout->lineCount() == pending_.lines;
    return same ? block : QTextBlock();
}

PaneLayout::Need PaneLayout::need(const QTextBlock &block) const
{
    Need need;
    if (!pane_)
        return need;
    const qreal spacing = QFontMetricsF(document()->defaultFont()).lineSpacing();
    need.screen = 2 + (spacing > 0 ? qCeil(pane_->viewport()->height() / spacing) : 64);
    // The vertical scroll bar counts lines.
    need.top = std::max(0, pane_->verticalScrollBar()->value() - block.firstLineNumber());
    const QTextCursor cursor = pane_->textCursor();
    if (cursor.block() == block)
        need.position = cursor.positionInBlock();
    return need;
}

void PaneLayout::layOut(const QTextBlock &block, bool sliceAfterNeed)
{
    Pending &p = pending_;
    if (pendingBlock() != block) {
        dropPending();
        return;
    }
    const Need needed = need(block);
    QTextLayout *layout = p.layout;
    // The line the cursor is on, once it is laid out.
    int cursorLine = -1;
    if (needed.position >= 0 && p.lines > 0) {
        const QTextLine last = layout->lineAt(p.lines - 1);
        if (last.textStart() + last.textLength() > needed.position)
            cursorLine = layout->lineForTextPosition(needed.position).lineNumber();
    }
    const auto needMet = [&](int lines) {
        return lines >= needed.top + needed.screen &&
               (needed.position < 0 || (cursorLine >= 0 && lines >= cursorLine + needed.screen));
    };
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(sliceMilliseconds);

    QTextOption anywhere = p.option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    bool done = false;
    for (int made = 0;; ++made) {
        if (needMet(p.lines) && (!sliceAfterNeed || (made % 64 == 0 && Clock::now() >= end)))
            break;
        QTextLine line = layout->createLine();
        if (!line.isValid()) {
            done = true;
            break;
        }
        // The wrap mode is read afresh for every line.
        layout->setTextOption(p.wraps && p.breaks.longRunAt(p.text, line.textStart()) ? anywhere
                                                                                      : p.option);
        line.setLeadingIncluded(true);
        line.setLineWidth(p.width);
        line.setPosition(QPointF(p.margin, p.height));
        p.height += line.height();
        if (line.leading() < 0)
            p.height += qCeil(line.leading());
        if (cursorLine < 0 && needed.position >= 0 &&
            line.textStart() + line.textLength() > needed.position)
            cursorLine = p.lines;
        ++p.lines;
    }
    layout->endLayout();
    layout->setTextOption(p.option);

    QTextDocument *doc = document();
    const int linesBefore = doc->lineCount();
    QTextBlock(block).setLineCount(block.isVisible() ? p.lines : 0);
    if (done) {
        if (p.length >= hugeBlockChars)
            hugeLayoutWhole(p.length);
        dropPending();
    } else {
        continuation_.start();
    }
    if (doc->lineCount() != linesBefore)
        emit documentSizeChanged(documentSize());
}

void PaneLayout::continueLayout()
{
    const QTextBlock block = pendingBlock();
    if (!block.isValid()) {
        // Something else changed its lines meanwhile: it is laid out anew when shown.
        dropPending();
        return;
    }
    // The lines in view are there already: what grows is the scroll bar.
    layOut(block, true);
}

void usePaneLayout(QPlainTextEdit *pane)
{
    auto *doc = new QTextDocument(pane);
    doc->setDocumentLayout(new PaneLayout(doc, pane));
    doc->setDefaultFont(pane->font());
    pane->setDocument(doc);
    new LineSelection(pane);
}

} // namespace quiffle
