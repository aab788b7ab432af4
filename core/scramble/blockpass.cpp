// The pass when nobody watches: words found 64 bytes at a time, a block of words
// at once, their draws worked out ahead, the result written beside the text.
#include "core/scramble/blockpass.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "core/options/chosenwords.h"
#include "core/scramble/drawahead.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/wordshuffle.h"

#if defined(__x86_64__)
#include <tmmintrin.h>
#define QUIFFLE_HAS_BYTE_SHUFFLE 1
#endif

namespace quiffle {

namespace {

using detail::DrawAhead;

// Most draws a word of up to 16 inner letters can take: its trailing-s draw and
// ten attempts of 15.
constexpr std::size_t mostShortWordDraws = 1 + detail::mostAttempts * 15;

// Positions where words start and end, found from letter masks 64 bytes at a
// time, so that the walk over the text does not branch on every byte.
struct WordBounds
{
    static constexpr std::size_t capacity = 1024;
    std::size_t starts[capacity + 64];
    std::size_t ends[capacity + 64];
    std::size_t startCount = 0;
    std::size_t endCount = 0;
};

// Drops the complete words too short to change, keeping the others in text order,
// and returns how many remain. Without a branch per word: two words in five are
// that short, in no pattern a branch predictor could follow.
std::size_t keepScrambledWords(WordBounds &bounds)
{
    std::size_t kept = 0;
    for (std::size_t w = 0; w < bounds.endCount; ++w) {
        const std::size_t start = bounds.starts[w];
        const std::size_t end = bounds.ends[w];
        bounds.starts[kept] = start;
        bounds.ends[kept] = end;
        kept += end - start >= detail::shortestScrambled;
    }
    return kept;
}

// Two inner letters: each attempt is one RandomInt(2), and the pair comes out
// swapped at the first draw of 1. So the outcome and the number of draws are
// read from the top bits of the next ten seeds instead of tried one by one.
[[gnu::always_inline]] inline void swapPair(const char *from, char *to, DrawAhead &draws)
{
    const char first = from[0];
    const char second = from[1];
    const unsigned ones = draws.halves16() & ((1u << detail::mostAttempts) - 1);
    const bool swap = first != second && ones != 0;
    to[0] = swap ? second : first;
    to[1] = swap ? first : second;
    draws.skip(swap ? static_cast<std::size_t>(std::countr_zero(ones)) + 1
                    : static_cast<std::size_t>(detail::mostAttempts));
}

#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
struct RotateTables
{
    alignas(16) unsigned char take[16][16];
};

// take[r] moves the byte at r to the top and those above it down one.
constexpr RotateTables makeRotateTables()
{
    RotateTables t{};
    for (int r = 0; r < 16; ++r) {
        int j = 0;
        for (int i = 0; i < 16; ++i)
            if (i != r)
                t.take[r][j++] = static_cast<unsigned char>(i);
        t.take[r][15] = static_cast<unsigned char>(r);
    }
    return t;
}

constexpr RotateTables rotateTables = makeRotateTables();

// left[m][k]: the letters left at step k of m, 0 once none are.
struct LettersLeft
{
    std::uint32_t left[17][16];
};

constexpr LettersLeft makeLettersLeft()
{
    LettersLeft t{};
    for (std::uint32_t m = 0; m <= 16; ++m)
        for (std::uint32_t k = 0; k < 16; ++k)
            t.left[m][k] = m > k ? m - k : 0;
    return t;
}

constexpr LettersLeft lettersLeft = makeLettersLeft();

inline bool sameBytes(__m128i a, __m128i b)
{
    return _mm_movemask_epi8(_mm_cmpeq_epi8(a, b)) == 0xFFFF;
}

// setBits[b]: the positions of the set bits of b, a byte each from the lowest.
struct SetBitTables
{
    std::uint64_t setBits[256];
};

constexpr SetBitTables makeSetBitTables()
{
    SetBitTables t{};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned at = 0;
        for (unsigned i = 0; i < 8; ++i)
            if (b & (1u << i))
                t.setBits[b] |= std::uint64_t{i} << (8 * at++);
    }
    return t;
}

constexpr SetBitTables setBitTables = makeSetBitTables();

// 16 bytes of 0xFF, then 16 of 0: the 16 from 16 - n on mark the first n.
alignas(16) constexpr unsigned char firstBytesMarks[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#endif

namespace baseline {
#include "core/scramble/blockwalk.h"
} // namespace baseline

#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("ssse3"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("ssse3")
#endif
#define QUIFFLE_WALK_BYTE_SHUFFLE 1
namespace byteShuffle {
#include "core/scramble/blockwalk.h"
} // namespace byteShuffle
#undef QUIFFLE_WALK_BYTE_SHUFFLE
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

// The same walk with SSE4.1 and POPCNT: the bits of each 64 bytes are counted in
// one instruction, and the compiler picks its wider compares and blends.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("sse4.1,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("sse4.1,popcnt")
#endif
#define QUIFFLE_WALK_BYTE_SHUFFLE 1
namespace countBits {
#include "core/scramble/blockwalk.h"
} // namespace countBits
#undef QUIFFLE_WALK_BYTE_SHUFFLE
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
#endif

} // namespace

namespace detail {

bool blockLevelRuns(BlockLevel level)
{
    switch (level) {
    case BlockLevel::baseline:
        return true;
    case BlockLevel::byteShuffle:
#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
        return __builtin_cpu_supports("ssse3");
#else
        return false;
#endif
    case BlockLevel::countBits:
#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
        return __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("popcnt");
#else
        return false;
#endif
    }
    return false;
}

BlockLevel bestBlockLevel()
{
    static const BlockLevel best = [] {
        for (BlockLevel level : {BlockLevel::countBits, BlockLevel::byteShuffle})
            if (blockLevelRuns(level))
                return level;
        return BlockLevel::baseline;
    }();
    return best;
}

void scrambleBlocks(BlockLevel level, const char *src, char *dst, std::size_t length,
                    Generator &gen)
{
#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
    if (level == BlockLevel::countBits) {
        countBits::scrambleBlocks(src, dst, length, gen);
        return;
    }
    if (level == BlockLevel::byteShuffle) {
        byteShuffle::scrambleBlocks(src, dst, length, gen);
        return;
    }
#endif
    (void)level;
    baseline::scrambleBlocks(src, dst, length, gen);
}

void scrambleChosenWords(BlockLevel level, char *data, std::size_t length, Generator &gen,
                         WordChoices &choices)
{
#if defined(QUIFFLE_HAS_BYTE_SHUFFLE)
    if (level == BlockLevel::countBits) {
        countBits::scrambleChosenWords(data, length, gen, choices);
        return;
    }
    if (level == BlockLevel::byteShuffle) {
        byteShuffle::scrambleChosenWords(data, length, gen, choices);
        return;
    }
#endif
    (void)level;
    baseline::scrambleChosenWords(data, length, gen, choices);
}

} // namespace detail

void scrambleBytesInPlace(char *data, std::size_t length, Generator &gen)
{
    detail::scrambleBlocks(detail::bestBlockLevel(), data, data, length, gen);
}

std::string ScrambleText(std::string_view text, Generator &gen)
{
    // Out of place: a wide store over the letters that the next word then reads
    // would wait for the store to land.
    std::string t(text);
    detail::scrambleBlocks(detail::bestBlockLevel(), text.data(), t.data(), text.size(), gen);
    return t;
}

} // namespace quiffle
