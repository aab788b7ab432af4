// UTF-8: the one reading of a sequence that every check and conversion shares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiffle {

// The length of the well-formed UTF-8 sequence at pos (its code point in c), or 0:
// no overlong forms, surrogates or code points past U+10FFFF.
std::size_t utf8Sequence(std::string_view s, std::size_t pos, char32_t &c);

// Appends the UTF-8 form of c.
void appendUtf8(std::string &out, char32_t c);

// Valid UTF-8 without overlong forms, surrogates or code points past U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The longest prefix of UTF-8 text that does not end inside a character: text cut
// in the middle of a multi-byte character leaves its first bytes behind, and those
// go. Bytes that could begin no character are kept as they are.
std::string_view completeUtf8Prefix(std::string_view text);

// Bytes of the character that starts with this lead byte, taken on trust: 1 for an
// ASCII or stray byte, otherwise what the lead byte announces.
inline std::size_t utf8LengthFromLead(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

} // namespace quiffle
