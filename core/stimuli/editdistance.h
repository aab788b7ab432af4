// Edit distances between words as sequences of letter numbers: Levenshtein's, by
// Myers' bit-parallel method for words of up to 64 letters (a column of the table
// in one machine word), and Damerau-Levenshtein's, where trading two neighbours
// costs one edit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quiffle::stimuli {

using Symbols = std::span<const std::uint32_t>;

// Levenshtein distances from one pattern to many words; letter numbers are below
// `alphabet`. One per thread.
class BitParallelDistance
{
public:
    explicit BitParallelDistance(std::size_t alphabet) : peq_(alphabet + 1, 0) {}

    void setPattern(Symbols pattern);
    int to(Symbols text) const;

private:
    std::vector<std::uint64_t> peq_; // for each letter, the pattern's places that hold it
    std::vector<std::uint32_t> pattern_;
    std::uint64_t last_ = 0; // the bit of the pattern's last letter
};

// The whole table, for words longer than a machine word (and as the plain reference).
int levenshtein(Symbols a, Symbols b);

// Unrestricted Damerau-Levenshtein (Lowrance and Wagner): insertions, deletions,
// substitutions and transpositions of neighbours, each costing one, with any edits
// between transposed letters.
int damerauLevenshtein(Symbols a, Symbols b);

} // namespace quiffle::stimuli
