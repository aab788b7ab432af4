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

} // namespace quiffle
