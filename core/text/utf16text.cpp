// Conversions between UTF-8 and UTF-16 code units that never fail.
#include "core/text/utf16text.h"

#include "core/text/utf8.h"

namespace quiffle {

namespace {

constexpr char32_t replacement = 0xFFFD;

// The code point starting at pos, and how many bytes it takes; a byte that does not
// start a well-formed sequence is one replacement character.
char32_t decodeAt(std::string_view s, std::size_t pos, std::size_t &length)
{
    char32_t c = 0;
    length = utf8Sequence(s, pos, c);
    if (length == 0) {
        // A length of 0 would keep the loops of validUtf8 and utf16Units on the same byte forever,
        // so a bad byte counts as one and decoding resumes right after it.
        length = 1;
        return replacement;
    }
    return c;
}

} // namespace

void Utf16Text::flushSurrogate()
{
    if (highSurrogate_ != 0)
        appendUtf8(out_, replacement);
    highSurrogate_ = 0;
}

void Utf16Text::appendUnit(char16_t unit)
{
    if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
        // Each half carries ten bits: 0xD83D then 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        const char32_t c = 0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
        highSurrogate_ = 0;
        appendUtf8(out_, c);
        return;
    }
    // A high surrogate still waiting here has no partner, so its U+FFFD goes out before this unit.
    // Of two high surrogates in a row the first is replaced and the second waits.
    flushSurrogate();
    if (unit >= 0xD800 && unit <= 0xDBFF)
        highSurrogate_ = unit;
    else if (unit >= 0xDC00 && unit <= 0xDFFF)
        appendUtf8(out_, replacement);
    else
        appendUtf8(out_, unit);
}

void Utf16Text::appendByte(char byte)
{
    // The byte goes in unchecked, so a multi-byte character may arrive over several calls; utf8()
    // checks the whole.
    flushSurrogate();
    out_ += byte;
}

std::string Utf16Text::utf8()
{
    flushSurrogate();
    return validUtf8(out_);
}

std::string validUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = 0;
        const char32_t c = decodeAt(text, pos, length);
        // A real U+FFFD in the text is three bytes long and is copied like any other character;
        // only length 1 marks a bad byte.
        if (c == replacement && length == 1)
            appendUtf8(out, c);
        else
            out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::vector<char16_t> utf16Units(std::string_view utf8)
{
    std::vector<char16_t> units;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t length = 0;
        const char32_t c = decodeAt(utf8, pos, length);
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
        pos += length;
    }
    return units;
}

} // namespace quiffle
