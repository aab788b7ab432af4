// A word as its letters: under the ASCII rule each of the 52 letters, under the rule
// of every alphabet each extended grapheme cluster that starts with a letter, as the
// scrambler finds them. Other characters (an apostrophe, a hyphen) keep their places
// and are no letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/result.h"
#include "core/letters/letterrule.h"
#include "core/options/letterclass.h"

namespace quiffle::stimuli {

class Spelling
{
public:
    // The letters of `word`; the message says why it is no word (not UTF-8, no
    // letter at all).
    static engine::Result<Spelling> of(std::string_view word, LetterRule rule);

    const std::string &text() const { return text_; }
    std::size_t letters() const { return starts_.size(); }
    std::string_view letter(std::size_t i) const
    {
        return std::string_view(text_).substr(starts_[i], ends_[i] - starts_[i]);
    }
    // The first code point of letter i, which gives its kind and case.
    char32_t codePoint(std::size_t i) const;
    LetterClass kind(std::size_t i) const;

    // The text with letters i and j (0-based) traded.
    std::string traded(std::size_t i, std::size_t j) const;
    // The text with letter i replaced by `a` and letter j by `b`.
    std::string replaced(std::size_t i, std::string_view a, std::size_t j,
                         std::string_view b) const;
    // The 1-based numbers of the letters that differ from `other`'s, which has as
    // many letters.
    std::vector<int> differences(const Spelling &other) const;

private:
    std::string text_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> ends_;
};

// The kinds of two letters as a pattern: CC, VV, CV (either order), and X for a
// letter of neither kind (y, letters of other scripts): CX, VX, XX.
std::string pairPattern(LetterClass a, LetterClass b);

// Whether a lower-case Latin letter rises above the x-height (b d f h k l t),
// falls below the line (g j p q y), or neither: 0 neither, 1 ascending, 2 descending.
int letterShape(char32_t c);

} // namespace quiffle::stimuli
