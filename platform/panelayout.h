// The panes' layout: Qt's plain-text layout, with long paragraphs laid out here a
// slice at a time, and lines that lie inside a long run without a break
// opportunity wrapped anywhere.
#pragma once

#include <optional>
#include <vector>

#include <QPlainTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextOption>
#include <QTimer>

#include "platform/layoutmemory.h"

class QPlainTextEdit;
class QTextLayout;

namespace quiffle {

// Where a line may start in a long paragraph, found a window of the text at a
// time. Finding them over the whole paragraph at once takes time quadratic in the
// length of a run of Thai (the dictionary's word breaker re-reads what it has
// already seen), and the layout only asks whether a line's run reaches past a
// given length.
class BreakWindows
{
public:
    BreakWindows() = default;
    explicit BreakWindows(qsizetype reach) : reach_(reach) {}

    // Whether no line of text may start within `reach` characters after `start`
    // (the end of the text counts as a place to start). Asked with starts in
    // increasing order, it reads each part of the text about once.
    bool longRunAt(const QString &text, qsizetype start);

    // Characters before a window that are read with it, so that the rules see
    // what comes before its first character.
    static constexpr qsizetype context = 64;

private:
    void findAround(const QString &text, qsizetype start);

    qsizetype reach_ = 0;
    qsizetype from_ = 0; // the window read last, [from_, to_)
    qsizetype to_ = -1;
    std::vector<qsizetype> breaks_; // inside it, in order
};

// Qt's word wrap looks ahead to the next break opportunity before it breaks a word
// that does not fit, once per line, so a paragraph of one very long word takes
// time quadratic in its length (ten million letters: hours). Each line of a long
// paragraph that starts in such a run is wrapped anywhere instead: the line breaks
// are the ones Qt would choose, found without the look-ahead. Short paragraphs
// are laid out by Qt itself. The text is never changed.
//
// A long paragraph gets at once the lines that are in view and those from its
// start to the cursor's line and a screen beyond; the rest follow in slices of
// `sliceMilliseconds` between turns of the event loop, so the window answers while
// a paragraph of millions of characters is laid out, and the scroll bar grows as
// the lines come.
//
// While the document holds a paragraph of at least `hugeBlockChars`, the memory of
// its layout is kept for the next one (see layoutmemory.h): an edit of it then
// costs what Qt's preparation of the paragraph costs, without fresh pages.
//
// A document filled with its lines packed into paragraphs (panefill.h) counts each
// paragraph not laid out yet as the lines it holds, not as one, so that the
// scroll bar stands for the text before a paragraph is shown.
class PaneLayout : public QPlainTextDocumentLayout
{
public:
    // Lays out the document of pane, whose view and cursor say what is needed first.
    PaneLayout(QTextDocument *document, QPlainTextEdit *pane);

    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Whether a long paragraph still has lines to come.
    bool layingOut() const { return pending_.layout != nullptr; }
    // Whether the heap is still being filled for the next layout of a huge one.
    bool prefilling() const { return prefill_.running(); }

    // A fill of the emptied document with its lines packed (panefill.h): from now
    // until the document is emptied again, every line separator in it is a line
    // break of the text. Until the fill ends, the filler counts the lines of the
    // paragraphs it adds and hands the counts over.
    void beginPackedFill();
    // The paragraphs from first to last hold these many lines each (counted again
    // when they are not as many).
    void countedLines(const QTextBlock &first, const QTextBlock &last,
                      const std::vector<int> &lines);
    void endPackedFill() { filling_ = false; }
    bool linesPacked() const { return packed_; }

    // Paragraphs at least this long are laid out line by line here.
    static constexpr int longBlockChars = 4096;

    // Paragraphs at least this long have the memory of their layout kept.
    static constexpr int hugeBlockChars = 1 << 20;

    // What the heap is filled with in advance, per character of such a paragraph:
    // Qt's layout and the two copies of its text made before it (the README gives
    // the layout's share).
    static constexpr std::size_t prefillBytesPerChar = 40;

    // The time one turn spends on a long paragraph before the event loop runs
    // again: input waits at most this long, and a slice still lays out thousands
    // of lines (the README has the cost of a line).
    static constexpr int sliceMilliseconds = 20;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    // Starts a prefill that waits for the pane to take the keyboard focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A long paragraph being laid out: where it is, what its layout had when the
    // last slice ended, and how its lines are made.
    struct Pending
    {
        QTextLayout *layout = nullptr;
        int position = 0;
        int length = 0;
        int revision = 0;
        int lines = 0;
        qreal height = 0;
        qreal width = 0;
        qreal margin = 0;
        bool wraps = true;
        QTextOption option;
        QString text;
        BreakWindows breaks;
    };

    void startLongBlock(const QTextBlock &block);
    // Adds lines until what the pane needs now is there and, past that, until the
    // slice is used up or the paragraph ends.
    void layOut(const QTextBlock &block, bool sliceAfterNeed);
    void continueLayout();
    // The paragraph being laid out, when it is still as the last slice left it.
    QTextBlock pendingBlock() const;
    void dropPending();
    // Fills the heap for the next layout of the huge paragraph just laid out, once
    // the pane has the keyboard focus: only a pane typed into needs it.
    void prefillWhenFocused();
    void stopPrefill();
    // A huge paragraph's layout of `length` characters is whole: the first is
    // followed by the prefill, a later one gives back what it left over.
    void hugeLayoutWhole(int length);
    // What the pane shows of a block now: its line at the top of the view (0 when
    // the block starts lower), a screen's lines, and the cursor's position in it
    // (-1 when the cursor is elsewhere).
    struct Need
    {
        int top = 0;
        int screen = 0;
        int position = -1;
    };
    Need need(const QTextBlock &block) const;
    // Counts the lines of the packed paragraphs from first to last (their user
    // state), and gives those not laid out that many lines.
    void countPackedLines(const QTextBlock &first, const QTextBlock &last);
    // Gives every paragraph not laid out the lines it was counted to hold: Qt counts
    // one for each after it has dropped every layout (a change of width).
    void restorePackedLineCounts();

    QPointer<QPlainTextEdit> pane_;
    Pending pending_;
    QTimer continuation_;
    int blockCount_ = 1; // as Qt's layout last saw it

    // Engaged from the first layout of a huge paragraph until the document no
    // longer has room for one. The prefill follows that first layout (of this
    // many bytes, once the pane has the focus); later ones are made in the heap.
    std::optional<KeepFreedMemory> keep_;
    HeapPrefill prefill_;
    std::size_t prefillBytes_ = 0;
    bool prefilled_ = false;

    bool packed_ = false;
    bool packedLines_ = false; // some packed paragraph holds more than one line
    bool filling_ = false;
};

// Gives the pane a new, empty document laid out by PaneLayout, and its triple
// click to a line (lineselection.h).
void usePaneLayout(QPlainTextEdit *pane);

} // namespace quiffle
