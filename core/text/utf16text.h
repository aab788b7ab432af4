// Text built from UTF-16 code units and raw bytes, as a descriptor's strings are,
// and the UTF-16 units of a UTF-8 text for writing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

class Utf16Text
{
public:
    void appendUnit(char16_t unit);
    void appendByte(char byte);
    // The text as valid UTF-8: a lone surrogate or an invalid byte becomes U+FFFD.
    std::string utf8();

private:
    void flushSurrogate();

    std::string out_;
    char16_t highSurrogate_ = 0;
};

// Invalid sequences become U+FFFD, so the result always reads back the same.
std::string validUtf8(std::string_view text);
std::vector<char16_t> utf16Units(std::string_view utf8);

} // namespace quiffle
