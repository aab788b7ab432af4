// The word shuffle over letters of more than one byte: the same draws from the same
// generator as the byte shuffle, with a whole extended grapheme cluster in the
// place of each letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/scramble/letterpool.h"
#include "core/scramble/random.h"

namespace quiffle::unicode {

// Where the clusters of a word end, one bit per byte: bit firstBit + i of `bits` is
// set when a cluster ends with the word's byte i. A word of millions of clusters
// costs an eighth of its length this way, where a list of their ends would cost
// more than the word itself.
struct ClusterMarks
{
    const std::uint64_t *bits = nullptr;
    std::size_t firstBit = 0;

    // The offset after the cluster that starts at `at`.
    std::size_t endAfter(std::size_t at) const;
    // Where the cluster that ends at `end` starts (0 for the word's first).
    std::size_t startBefore(std::size_t end) const;
};

class ClusterShuffle
{
public:
    // The draws come from `gen`, which outlives the shuffle.
    explicit ClusterShuffle(Generator &gen = sharedGenerator()) : gen_(&gen) {}

    // Scrambles the word at `word` where it stands. ends[i] is the offset after its
    // i-th letter (cluster); the last is the word's length.
    // `room`: how many bytes from `word` on may be read and written back unchanged
    // (at least the word's length), so that short words move in whole registers.
    void scramble(char *word, const std::uint32_t *ends, std::size_t count, std::size_t room = 0);

    // The same for a word whose `count` letters are one code point each, found
    // from their lead bytes: a word of millions of letters needs no list of ends.
    void scrambleLetters(char *word, std::size_t length, std::size_t count);

    // The same for a word of `count` clusters whose ends are marked.
    void scrambleMarked(char *word, std::size_t length, std::size_t count, ClusterMarks marks);

    // After scramble() changed a word of letters of more than one byte: order()[k] is
    // the inner letter (0 for the word's second) that now stands at inner place k
    // (of letters alike, the first not yet placed, where the shuffle kept no order).
    const std::vector<std::uint32_t> &order() const;

private:
    template <std::size_t size> bool shuffleKeyed(char *inner, std::size_t m);
    bool shuffleTwoByteInRegister(char *inner, std::size_t m);
    void drawOrder(std::size_t m);
    template <class Packed> void drawPacked(std::size_t m);
    bool placeInner(char *word, const std::uint32_t *ends, std::size_t m);
    template <std::size_t size> bool placeUniform(char *out, std::size_t m);
    template <class Letters>
    void scrambleLong(char *word, std::size_t length, std::size_t count, const Letters &letters);
    template <class Letters> void placeLongAttempts(char *out, std::size_t m, const Letters &inner);
    template <class Letters> std::size_t letterAt(std::size_t index, const Letters &inner) const;

    Generator *gen_;
    std::vector<char> original_;
    std::size_t uniform_ = 0; // the size of every inner letter, when they share one
    mutable std::vector<std::uint32_t> order_;
    // The low bytes of the inner letters that shuffleKeyed() moved, before and after:
    // order() works the order out from them when asked.
    std::array<unsigned char, 16> keys_{};
    std::array<unsigned char, 16> shuffledKeys_{};
    mutable std::size_t keyedLetters_ = 0;
    std::vector<std::uint32_t> pool_;
    quiffle::detail::LetterPool longPool_;
    std::vector<std::uint32_t> samples_; // where every samplesEvery-th inner letter starts
};

} // namespace quiffle::unicode
