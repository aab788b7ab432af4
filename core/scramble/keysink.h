// Where a run reports each word it changed: the answer key's CSV today, a dataset's
// or Python's records tomorrow.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quiffle {

struct ChangedWord
{
    std::uint64_t line;   // 1-based; a line ends at LF, CR LF or CR
    std::uint64_t column; // 1-based, in characters (see TextPosition)
    std::string_view original;
    std::string_view scrambled;
    // The offset after each letter (a cluster under the rule of every alphabet) of
    // original and of scrambled: both have as many letters, in their own sizes.
    std::span<const std::uint32_t> originalEnds;
    std::span<const std::uint32_t> scrambledEnds;
};

class KeySink
{
public:
    virtual ~KeySink() = default;
    // The views are valid during the call only.
    virtual void changedWord(const ChangedWord &word) = 0;
};

} // namespace quiffle
