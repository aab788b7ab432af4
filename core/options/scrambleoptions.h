// The choices a run can make beyond the rule: which words change, how, which
// letters may move and which results are refused. The window and quiffle-cli read
// and write them through the names and checks here, so both understand the same
// values in the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/letterrule.h"

namespace quiffle {

enum class ChangeMode {
    shuffle,    // the rule: the inner letters in a random order
    swap,       // two inner letters trade places, `gap` letters between them
    swapStart,  // the first two letters trade places
    swapEnd,    // the last two letters trade places
    substitute, // the letters a swap would move are replaced by others of their class
};

enum class MovableLetters { any, consonants, vowels };

// The kinds of spans of a text that are kept as written, a bit each.
enum class KeepKind : unsigned {
    urls = 1u << 0,
    emails = 1u << 1,
    handles = 1u << 2,
    hashtags = 1u << 3,
    code = 1u << 4,
    placeholders = 1u << 5,
};
inline constexpr unsigned allKeepKinds = (1u << 6) - 1;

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

    // What is kept as written: a word that overlaps a span of one of these kinds or
    // of one of the patterns (RE2's syntax, matched within each line), a word of the
    // keepWords list, and with keepCapitalised a word that starts with a capital.
    unsigned keepKinds = 0; // KeepKind bits
    std::vector<std::string> keepPatterns;
    std::string keepWords;
    bool keepCapitalised = false;

    bool keeps(KeepKind kind) const { return (keepKinds & static_cast<unsigned>(kind)) != 0; }
    // Spans to find in the text, which are found over whole lines.
    bool keepsSpans() const { return keepKinds != 0 || !keepPatterns.empty(); }
    bool keepsAny() const { return keepsSpans() || !keepWords.empty() || keepCapitalised; }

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

// "urls", "emails", "handles", "hashtags", "code", "placeholders", in this order.
std::string_view keepKindName(KeepKind kind);
const std::vector<KeepKind> &keepKindsInOrder();
// A comma-separated list of those names or "all" (or "none"), as KeepKind bits.
std::optional<unsigned> parseKeepKinds(std::string_view text);
// The names of the bits in the list's order, "none" for none.
std::string keepKindsText(unsigned kinds);

// Whole numbers in decimal digits only, within their ranges; a share may end in "%".
std::optional<int> parseMinimumLength(std::string_view text);
std::optional<int> parseSharePercent(std::string_view text);
std::optional<int> parseGap(std::string_view text);

// A seed: a plain decimal number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> parseSeedText(std::string_view text);

// The version of ICU the letters of every alphabet are found with ("74.2").
std::string icuVersionText();

} // namespace quiffle
