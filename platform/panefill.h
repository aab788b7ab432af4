// How a text goes into a pane's document: from UTF-8 a piece at a time, a big
// text with its lines packed into paragraphs, and, for a big text the program
// has just made, the rest after the first screen between turns of the event loop.
//
// Qt's text document keeps a record of some 120 bytes for each paragraph, and
// making one costs microseconds: a text of two million lines took seconds to show
// and as much memory again as its own characters. A pane given a big text holds it
// in paragraphs of up to a few thousand characters, its line breaks inside a
// paragraph being line separators (U+2028), which a pane shows and edits as line
// breaks, and reading the pane back turns into line breaks again.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QString>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>

class QPlainTextEdit;

namespace quiffle {

class PaneLayout;

// A text of at least this many UTF-8 bytes has its lines packed, unless it holds a
// line separator of its own (which must come back as itself).
inline constexpr std::size_t packedTextBytes = std::size_t{1} << 20;

// Whether UTF-8 holds U+2028; `before` is the text just before it (a character may
// be cut between the two).
bool holdsLineSeparator(std::string_view utf8, std::string_view before = {});

// Turns decoded pieces of a text, one after another, into what a pane's document is
// given: every line break (CR LF, CR or LF, as QTextCursor::insertText takes them)
// becomes one "\n", which starts a paragraph, or, while packing, a line separator
// as long as the paragraph it is in stays within the given length with the line
// after it.
class BreakPacker
{
public:
    // paragraphChars 0: every line is a paragraph of its own.
    explicit BreakPacker(qsizetype paragraphChars) : limit_(paragraphChars) {}

    // Rewrites a piece in place, which starts with what held() was before; a CR at
    // its end and an LF at the start of the next make one break. A line the piece
    // cuts off that may still fit the paragraph is held back with the break before
    // it, for the next piece.
    void pack(QString &piece);
    const QString &held() const { return held_; }
    // What is held back after the last piece, its break decided.
    QString flush();

    // The lines of each paragraph ended since the last call, and of the one being
    // made (which the next piece may add to).
    std::vector<int> takeEnded() { return std::exchange(ended_, {}); }
    int linesOfLast() const { return lines_; }

private:
    void decide(char16_t &separator, qsizetype nextLine);

    qsizetype limit_;
    qsizetype paragraph_ = 0; // characters of the paragraph being made
    int lines_ = 1;           // its lines so far
    bool afterCr_ = false;    // the last piece ended in CR
    QString held_;
    std::vector<int> ended_;
};

// Fills a pane's document from UTF-8 pieces with any line breaks, handed over in
// order: the pane is emptied first, the fill is no edit to undo, no change signal
// reaches the window, and the pane's own modified state stays cleared. A cut
// character or CR LF between two pieces is joined again. Every fill ends with
// finish() or abandon().
class PaneFiller
{
public:
    // `bytes` and `holdsSeparator` describe the whole text: a big one without line
    // separators of its own is packed when the pane is laid out by PaneLayout.
    PaneFiller(QPlainTextEdit *pane, std::size_t bytes, bool holdsSeparator);
    PaneFiller(const PaneFiller &) = delete;
    PaneFiller &operator=(const PaneFiller &) = delete;

    void add(std::string_view piece);
    // Shows what was added since the last flush: the pieces in between are one
    // change of the document, made with undo off (so that between two flushes,
    // when other code may put a text in, the pane's undo is as it was).
    void flush();
    // Gives the pane a cursor at the start of its text, once: until then its cursor
    // stays there while the text goes in. finish() does it too.
    void showStart();
    // After the last piece.
    void finish();
    // Ends the fill where it is: the text was replaced meanwhile.
    void abandon();

private:
    void insert(const QString &text);
    QPlainTextEdit *pane_;
    PaneLayout *layout_;
    bool big_;
    bool packed_;
    bool undo_ = true; // as it was when the pieces since the last flush began
    QStringDecoder decoder_;
    BreakPacker packer_;
    QTextCursor end_;
    bool batch_ = false;
    QTextBlock batchStart_;
};

// Fills the pane with `shown` (a part of *text) as PaneFiller does: a big text has
// its first screen in the pane at once and the rest a slice at a time between
// turns of the event loop. Until the rest is in, the pane's text is read whole
// (paneText, paneBytes), and the user's first key, click, drop or focus on the pane
// waits for it; a text put into the pane otherwise drops it.
void fillPaneInSlices(QPlainTextEdit *pane, std::shared_ptr<const std::string> text,
                      std::string_view shown);

// Puts the rest of a text that fillPaneInSlices is adding into the pane now.
void finishPaneFill(const QPlainTextEdit *pane);

// Whether the pane is still being filled so.
bool paneFilling(const QPlainTextEdit *pane);

} // namespace quiffle
