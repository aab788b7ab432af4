// Text files to pane text and back: encoding detection, Windows-1252, line breaks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/utf8.h"

namespace quiffle {

enum class TextEncoding { Utf8, Windows1252 };

// The bytes a document writes for each line break. A document keeps the form its
// file was read with, so that a Linux or old Mac file is not rewritten line by
// line; one never read from a file writes CR LF.
enum class LineBreak { CrLf, Lf, Cr };

struct DecodedText
{
    std::string text; // UTF-8 with "\n" line breaks, NUL bytes kept
    TextEncoding encoding = TextEncoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;
    // Every form of line break the file holds, in order of first appearance: more
    // than one means a save will not give the file back as it was.
    std::vector<LineBreak> lineBreakForms;
};

struct EncodedText
{
    std::string bytes; // empty when some characters cannot be encoded
    // Characters the encoding cannot hold, each once, in order of first appearance
    // (at most maxReportedCharacters of them). Invalid UTF-8 shows as U+FFFD.
    std::vector<char32_t> unencodable;

    bool ok() const { return unencodable.empty(); }
};

inline constexpr std::size_t maxReportedCharacters = 32;

// Each byte by Windows-1252; the five bytes it leaves undefined become the C1
// controls of the same value so that they survive a round trip.
std::string windows1252ToUtf8(std::string_view bytes);

// CR LF, a lone CR and a lone LF each become "\n"; LF CR is two breaks.
std::string withLfBreaks(std::string_view text);

// Every line break (CR LF, CR or LF) written as CR LF; nothing added at the end.
// This is also the snapshot of a pane's text that the scrambling pass runs on.
std::string withCrLfBreaks(std::string_view text);

// Every line break (CR LF, CR or LF) written in the form given; nothing added.
std::string withLineBreaks(std::string_view text, LineBreak lineBreak);

// The form of the first line break in the bytes (a file with mixed breaks takes
// its first one); CR LF when there is none.
LineBreak firstLineBreak(std::string_view bytes);

// Each form of line break (CR LF, LF, CR) the bytes hold, once, in order of first
// appearance; LF CR is an LF and then a CR. Empty when there is no line break.
std::vector<LineBreak> lineBreakForms(std::string_view bytes);

// The name of a form as the user reads it: "CR LF", "LF" or "CR".
std::string_view lineBreakName(LineBreak lineBreak);

// Whether text holds a CR, an LF or a NUL: what a line of a settings file cannot.
bool holdsLineBreakOrNul(std::string_view text);

// A file's bytes as pane text: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252. A byte-order mark is not recognised and stays as text.
DecodedText decodeTextFile(std::string_view bytes);

// Pane text (UTF-8) as a file's bytes in the encoding and line-break form it was
// read in.
EncodedText encodeTextFile(std::string_view text, TextEncoding encoding,
                           LineBreak lineBreak = LineBreak::CrLf);

// encodeTextFile a piece at a time, so that a big text is never held whole as a
// file's bytes: the pieces, joined, give the bytes encodeTextFile gives for the whole
// (a CR LF or a character cut between two pieces is joined again).
class TextFileEncoder
{
public:
    TextFileEncoder(TextEncoding encoding, LineBreak lineBreak)
        : encoding_(encoding), lineBreak_(lineBreak)
    {
    }

    // Appends the bytes of the piece to `out`, but for a CR or a cut character at its
    // end, which waits for the next piece. Once a character cannot be encoded,
    // nothing more is appended; the pieces are still looked through for others.
    void encode(std::string_view piece, std::string &out);
    // After the last piece.
    void finish(std::string &out);

    // As EncodedText's: each once, in order of first appearance.
    const std::vector<char32_t> &unencodable() const { return unencodable_; }
    bool ok() const { return unencodable_.empty(); }

private:
    void encodeWhole(std::string_view text, std::string &out);

    TextEncoding encoding_;
    LineBreak lineBreak_;
    std::string held_; // what the last piece left for this one
    std::string joined_;
    std::vector<char32_t> unencodable_;
};

} // namespace quiffle
