// Text-file decoding and encoding.
#include "core/text/textfile.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/text/utf8.h"

namespace quiffle {

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the five it leaves undefined keep their
// own value as C1 controls. Bytes 0xA0 to 0xFF are Latin-1.
constexpr std::array<char32_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t replacementCharacter = 0xFFFD;

// The Windows-1252 byte for c, or -1 when it has none.
int cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    const auto found = std::find(cp1252High.begin(), cp1252High.end(), c);
    return found == cp1252High.end() ? -1 : 0x80 + static_cast<int>(found - cp1252High.begin());
}

void noteUnencodable(std::vector<char32_t> &list, char32_t c)
{
    if (list.size() < maxReportedCharacters && std::find(list.begin(), list.end(), c) == list.end())
        list.push_back(c);
}

EncodedText toWindows1252(std::string_view text)
{
    EncodedText encoded;
    encoded.bytes.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8Sequence(text, pos, c);
        const int byte = length == 0 ? -1 : cp1252Byte(c);
        if (byte < 0)
            noteUnencodable(encoded.unencodable, length == 0 ? replacementCharacter : c);
        else
            encoded.bytes += static_cast<char>(byte);
        pos += length == 0 ? 1 : length;
    }
    if (!encoded.ok())
        encoded.bytes.clear();
    return encoded;
}

// Finds line breaks left to right. std::string_view::find_first_of asks memchr
// about the two break characters once for every byte of text, which made it the
// largest cost of opening a big file; here each of CR and LF is looked for with
// one memchr that runs to its next occurrence, and that answer is kept until the
// search passes it, so the text is read twice at memchr's pace, whatever its
// mix of breaks.
class BreakFinder
{
public:
    explicit BreakFinder(std::string_view text) : text_(text) {}

    // The first CR or LF at or after pos, or npos.
    std::size_t next(std::size_t pos)
    {
        return std::min(nextOf('\r', cr_, pos), nextOf('\n', lf_, pos));
    }

private:
    std::size_t nextOf(char c, std::size_t &found, std::size_t pos) const
    {
        if (found != unknown && (found == std::string_view::npos || found >= pos))
            return found;
        found = std::string_view::npos;
        if (pos < text_.size()) {
            const void *at = std::memchr(text_.data() + pos, c, text_.size() - pos);
            if (at != nullptr)
                found = static_cast<std::size_t>(static_cast<const char *>(at) - text_.data());
        }
        return found;
    }

    static constexpr std::size_t unknown = std::string_view::npos - 1;
    std::string_view text_;
    std::size_t cr_ = unknown;
    std::size_t lf_ = unknown;
};

// Rewrites every line break (CR LF, CR, LF) as lineBreak, copying the text between
// breaks in whole runs.
std::string withBreaks(std::string_view text, std::string_view lineBreak)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    BreakFinder breaks(text);
    std::size_t pos = 0;
    for (;;) {
        const std::size_t brk = breaks.next(pos);
        out.append(text.substr(pos, brk - pos));
        if (brk == std::string_view::npos)
            return out;
        out.append(lineBreak);
        pos = brk + 1;
        if (text[brk] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
}

} // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u < 0x80)
            out += b;
        else
            appendUtf8(out, u < 0xA0 ? cp1252High[u - 0x80] : char32_t(u));
    }
    return out;
}

std::string withLfBreaks(std::string_view text)
{
    return withBreaks(text, "\n");
}

std::string withCrLfBreaks(std::string_view text)
{
    return withBreaks(text, "\r\n");
}

bool holdsLineBreakOrNul(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string withLineBreaks(std::string_view text, LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return withBreaks(text, "\n");
    case LineBreak::Cr:
        return withBreaks(text, "\r");
    case LineBreak::CrLf:
        break;
    }
    return withBreaks(text, "\r\n");
}

LineBreak firstLineBreak(std::string_view bytes)
{
    const std::size_t brk = BreakFinder(bytes).next(0);
    if (brk == std::string_view::npos)
        return LineBreak::CrLf;
    if (bytes[brk] == '\n')
        return LineBreak::Lf;
    return brk + 1 < bytes.size() && bytes[brk + 1] == '\n' ? LineBreak::CrLf : LineBreak::Cr;
}

std::vector<LineBreak> lineBreakForms(std::string_view bytes)
{
    std::vector<LineBreak> forms;
    constexpr std::size_t allForms = 3;
    BreakFinder breaks(bytes);
    for (std::size_t brk = breaks.next(0); brk != std::string_view::npos && forms.size() < allForms;
         brk = breaks.next(brk + 1)) {
        LineBreak form = LineBreak::Lf;
        if (bytes[brk] == '\r') {
            const bool crLf = brk + 1 < bytes.size() && bytes[brk + 1] == '\n';
            form = crLf ? LineBreak::CrLf : LineBreak::Cr;
            if (crLf)
                ++brk;
        }
        if (std::find(forms.begin(), forms.end(), form) == forms.end())
            forms.push_back(form);
    }
    return forms;
}

std::string_view lineBreakName(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::Lf:
        return "LF";
    case LineBreak::Cr:
        return "CR";
    case LineBreak::CrLf:
        break;
    }
    return "CR LF";
}

DecodedText decodeTextFile(std::string_view bytes)
{
    // CR and LF are the same bytes in both encodings, so the forms are read off the
    // raw bytes.
    const LineBreak lineBreak = firstLineBreak(bytes);
    std::vector<LineBreak> forms = lineBreakForms(bytes);
    if (isValidUtf8(bytes))
        return DecodedText{withLfBreaks(bytes), TextEncoding::Utf8, lineBreak, std::move(forms)};
    return DecodedText{windows1252ToUtf8(withLfBreaks(bytes)), TextEncoding::Windows1252, lineBreak,
                       std::move(forms)};
}

void TextFileEncoder::encode(std::string_view piece, std::string &out)
{
    std::string_view text = piece;
    if (!held_.empty()) {
        joined_.assign(held_).append(piece);
        held_.clear();
        text = joined_;
    }
    std::string_view whole = completeUtf8Prefix(text);
    if (!whole.empty() && whole.back() == '\r')
        whole.remove_suffix(1);
    // Copied out first: `text` may be joined_, which a later piece reuses.
    held_.assign(text.substr(whole.size()));
    encodeWhole(whole, out);
}

void TextFileEncoder::finish(std::string &out)
{
    encodeWhole(held_, out);
    held_.clear();
}

void TextFileEncoder::encodeWhole(std::string_view text, std::string &out)
{
    if (text.empty())
        return;
    if (encoding_ == TextEncoding::Utf8) {
        out += withLineBreaks(text, lineBreak_);
        return;
    }
    const EncodedText encoded = toWindows1252(withLineBreaks(text, lineBreak_));
    for (const char32_t c : encoded.unencodable)
        noteUnencodable(unencodable_, c);
    if (ok())
        out += encoded.bytes;
}

EncodedText encodeTextFile(std::string_view text, TextEncoding encoding, LineBreak lineBreak)
{
    if (encoding == TextEncoding::Utf8)
        return EncodedText{withLineBreaks(text, lineBreak), {}};
    return toWindows1252(withLineBreaks(text, lineBreak));
}

} // namespace quiffle
