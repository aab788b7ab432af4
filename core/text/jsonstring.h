// A JSON string (RFC 8259) as the dataset writer and the stimulus files write one.
#pragma once

#include <string>
#include <string_view>

namespace quiffle {

// The white space JSON allows between its tokens.
constexpr bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Appends the JSON string for `text` (valid UTF-8): quotes, backslashes and control
// characters escaped, everything else as it is.
void appendJsonString(std::string &out, std::string_view text);

} // namespace quiffle
