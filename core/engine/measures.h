// How much a change did to a word, counted in letters as the rule counts them (a
// letter of every alphabet is a cluster): the answer key's measures.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/scramble/keysink.h"

namespace quiffle::engine {

struct ChangeMeasures
{
    // Damerau-Levenshtein distance, optimal string alignment: the fewest insertions,
    // deletions, substitutions and swaps of neighbours, no letter edited twice. None
    // for a word longer than measuredDistanceLetters, whose table would take time
    // quadratic in its length.
    std::optional<std::uint64_t> distance;
    // Places whose letter differs.
    std::uint64_t displaced = 0;
    // The largest move of one letter: the k-th of a letter in the original is taken
    // to be the k-th of that letter in the result.
    std::uint64_t maxShift = 0;
    // The share (0 to 1) of the original's open bigrams, the ordered pairs of letters
    // with at most two letters between them, that the result has too, each pair
    // counted as often as it occurs.
    double openBigrams = 1.0;
};

inline constexpr std::size_t measuredDistanceLetters = 1000;

// `originalEnds` and `scrambledEnds`: the offset after each letter, as many in both.
ChangeMeasures measureChange(std::string_view original, std::span<const std::uint32_t> originalEnds,
                             std::string_view scrambled,
                             std::span<const std::uint32_t> scrambledEnds);
ChangeMeasures measureChange(const ChangedWord &word);

// The same measures, found as for letters of any size: measureChange() finds those of
// a short word of one-byte letters on the stack, and tests hold the two together.
ChangeMeasures measureAnyChange(std::string_view original,
                                std::span<const std::uint32_t> originalEnds,
                                std::string_view scrambled,
                                std::span<const std::uint32_t> scrambledEnds);

// The measures as the key's last four fields: "distance,displaced,max_shift,open_bigrams"
// with the share to four decimals and a point, whatever the locale.
void appendMeasures(std::string &out, const ChangeMeasures &measures);

} // namespace quiffle::engine
