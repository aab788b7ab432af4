// Conversions between UTF-8 and UTF-16 code units that never fail.
#include "utf16text.h"

namespace quiffle {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Packs c into one to four bytes without checking it, so callers must keep surrogates and values
// past U+10FFFF out. U+20AC takes the three-byte branch and gives E2 82 AC.
void appendCodePoint(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point starting at pos, and how many bytes it takes; a byte that does not
// start a well-formed sequence is one replacement character.
char32_t decodeAt(std::string_view s, std::size_t pos, std::size_t &length)
{
    const auto lead = static_cast<unsigned char>(s[pos]);
    // Every failing return below leaves this 1 in place, so only the lead byte is dropped and the
    // next byte is decoded afresh: E2 41 gives U+FFFD and then A.
    length = 1;
    if (lead < 0x80)
        return lead;
    std::size_t need = 0;
    char32_t c = 0;
    char32_t least = 0;
    // C0 and C1 could only begin overlong forms, and F5 upwards only code points past U+10FFFF, so
    // they fall through to the replacement together with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1, c = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2, c = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return replacement;
    }
    // need counts the bytes after the lead, so pos + need is the index of the last one and has to
    // lie inside s before the loop reads it.
    if (pos + need >= s.size())
        return replacement;
    for (std::size_t i = 1; i <= need; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80)
            return replacement;
        c = (c << 6) | (b & 0x3F);
    }
    // The bit pattern alone lets some bad values through: E0 80 80 decodes to 0, below least; ED
    // A0 80 to the surrogate 0xD800; F4 90 80 80 to 0x110000.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return replacement;
    length = need + 1;
    return c;
}

} // namespace

// Ends a wait for a low surrogate. Zero means nothing is pending, which works because no high
// surrogate is zero.
void Utf16Text::flushSurrogate()
{
    if (highSurrogate_ != 0)
        appendCodePoint(out_, replacement);
    highSurrogate_ = 0;
}

void Utf16Text::appendUnit(char16_t unit)
{
    // A low surrogate completes a pair only directly after a high one; 0xD801 then 0xDC37 gives
    // 0x10000 + 0x400 + 0x37 = 0x10437.
    if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate_ != 0) {
        const char32_t c = 0x10000 + ((char32_t(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00);
        highSurrogate_ = 0;
        appendCodePoint(out_, c);
        return;
    }
    flushSurrogate();
    if (unit >= 0xD800 && unit <= 0xDBFF)
        highSurrogate_ = unit;
    else if (unit >= 0xDC00 && unit <= 0xDFFF)
        appendCodePoint(out_, replacement);
    else
        appendCodePoint(out_, unit);
}

void Utf16Text::appendByte(char byte)
{
    flushSurrogate();
    out_ += byte;
}

std::string Utf16Text::utf8()
{
    // Text ending in a high surrogate gets its U+FFFD here. The wait is over after that, so a low
    // surrogate appended later stands alone too.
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
        if (c == replacement && length == 1)
            appendCodePoint(out, c);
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
            // c - 0x10000 fits in 20 bits, so each half is at most 0x3FF and the units stay within
            // 0xDBFF and 0xDFFF.
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            // The cast loses nothing below 0x10000, and decodeAt gives no surrogates, so this unit
            // cannot be mistaken for half of a pair.
            units.push_back(static_cast<char16_t>(c));
        }
        pos += length;
    }
    return units;
}

} // namespace quiffle
