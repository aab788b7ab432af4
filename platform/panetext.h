// A pane's text as the program handles it: lines joined with CR LF, in UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

class QPlainTextEdit;

namespace quiffle {

// The whole text of a pane with "\n" between its lines, characters kept exactly.
// In a pane that holds its lines packed (panefill.h), a line separator is a line
// break.
QString paneText(const QPlainTextEdit *pane);

// The whole text of a pane with its lines joined by CR LF, characters kept
// exactly (no-break spaces stay what they are).
std::string paneBytes(const QPlainTextEdit *pane);

// The text paneText() gives, as UTF-8 handed to `take` a piece at a time (each of
// some `pieceChars` characters or a paragraph, valid only during the call), so that
// a save never holds the whole text again: what it reads at once is bounded by a
// piece and the longest paragraph.
void forEachPaneUtf8Piece(const QPlainTextEdit *pane,
                          const std::function<void(std::string_view)> &take,
                          qsizetype pieceChars = qsizetype{1} << 16);

// The text paneText() gives, handed to `take` a part at a time: each part but the
// last ends just after a line break and holds at least `partChars` characters (or
// the rest), so that its lines are those of the whole text; `last` marks the last
// part, which may be empty.
void forEachPaneTextPart(const QPlainTextEdit *pane,
                         const std::function<void(const QString &part, bool last)> &take,
                         qsizetype partChars = qsizetype{1} << 21);

// Puts UTF-8 bytes with any line breaks into a pane as the program does it (see
// SetPaneText).
void setPaneBytes(QPlainTextEdit *pane, std::string_view bytes);

// Text for a pane from UTF-8 bytes: CR LF, CR and LF each make one line break.
QString paneTextFromBytes(std::string_view bytes);

// UTF-8 to text with every character kept: a byte-order mark at the start stays a
// character (QString::fromUtf8 would drop it).
QString textFromUtf8(std::string_view utf8);

// Replaces a pane's whole text as the program (not the user) does it: the pane's
// own modified state ends cleared and no change signal reaches the window.
void setPaneText(QPlainTextEdit *pane, const QString &text);

// The same for UTF-8 text with any line breaks (CR LF, CR or LF), handed to the
// pane a piece at a time so that the whole text never exists a second time as a
// QString beside the pane's own copy. Pieces are `chunkBytes` long (a character
// or a CR LF cut between two pieces is joined again). A big text in a pane laid
// out by PaneLayout has its lines packed into paragraphs (panefill.h).
void setPaneTextFromUtf8(QPlainTextEdit *pane, std::string_view utf8,
                         std::size_t chunkBytes = std::size_t{1} << 20);

// UTF-8 text held in pieces, so that a pane filled from it lets each piece go as
// soon as it holds its characters: a big file's text then never exists twice in
// full (the pane's copy beside the decoded one).
using Utf8Pieces = std::vector<std::string>;

// The text cut into pieces of `pieceBytes` (a character may be cut between two);
// the text itself is gone when they are made.
Utf8Pieces utf8Pieces(std::string &&text, std::size_t pieceBytes = std::size_t{1} << 20);

// As setPaneTextFromUtf8, the pieces in order, each freed once it is in the pane.
void setPaneTextFromUtf8(QPlainTextEdit *pane, Utf8Pieces &&pieces);

// The characters of text that a pane cannot hold as they are, each once: the
// pane's document turns each of them into a line break.
QString charactersPaneBreaks(const QString &text);
QString charactersPaneBreaks(std::string_view utf8);

// A pane has no lines exactly when its text is empty.
bool paneIsEmpty(const QPlainTextEdit *pane);

} // namespace quiffle
