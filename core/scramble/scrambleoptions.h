// The choices a run can make beyond the rule: which words change, how, which
// letters may move and which results are refused. The window and quiffle-cli read
// and write them through the names and checks here, so both understand the same
// values in the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/scramble/letterrule.h"

namespace quiffle {

enum class ChangeMode {
    shuffle,    // the rule: the inner letters in a random order
    swap,       // two inner letters trade places, `gap` letters between them
    swapStart,  // the first two letters trade places
    swapEnd,    // the last two letters trade places
    substitute, // the letters a swap would move are replaced by others of their class
};

enum class MovableLetters { any, consonants, vowels };

struct ScrambleOptions
{
    // The rule changes words of four letters or more.
    static constexpr int ruleMinimumLength = 4;
    static constexpr int longestMinimumLength = 999;
    static constexpr int widestGap = 2;

    // Words of fewer letters stay as they are.
    int minimumLength = ruleMinimumLength;
    // The share of the words long enough that is changed, in whole percent.
    int sharePercent = 100;
    ChangeMode mode = ChangeMode::shuffle;
    // Letters between the two that a swap (or a substitution) moves.
    int gap = 0;
    MovableLetters only = MovableLetters::any;
    // Results that are words of this list are drawn again; empty: no list.
    std::string wordList;

    // Everything as the rule has it: the run is the rule's pass, draw for draw.
    bool isDefault() const;
    // The gap means something for these modes only.
    bool usesGap() const { return mode == ChangeMode::swap || mode == ChangeMode::substitute; }
    bool operator==(const ScrambleOptions &) const = default;
};

// "shuffle", "swap", "swap-start", "swap-end", "substitute".
std::string_view changeModeName(ChangeMode mode);
std::optional<ChangeMode> changeModeNamed(std::string_view name);

// "any", "consonants", "vowels".
std::string_view movableLettersName(MovableLetters only);
std::optional<MovableLetters> movableLettersNamed(std::string_view name);

std::string_view letterRuleName(LetterRule rule);

// Whole numbers in decimal digits only, within their ranges; a share may end in "%".
std::optional<int> parseMinimumLength(std::string_view text);
std::optional<int> parseSharePercent(std::string_view text);
std::optional<int> parseGap(std::string_view text);

// A seed: a plain decimal number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> parseSeedText(std::string_view text);

// The version of ICU the letters of every alphabet are found with ("74.2").
std::string icuVersionText();

} // namespace quiffle
