#include "core/scramble/scrambler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/scramble/random.h"
#include "core/scramble/wordshuffle.h"

namespace quiffle {

namespace {

using detail::mostAttempts;

// Up to this many inner letters, removing a drawn letter by shifting the rest is
// cheap; beyond it a Fenwick tree finds the r-th remaining letter in log time,
// so a word of millions of letters is not quadratic.
constexpr std::size_t shiftLimit = 256;

// One attempt for a medium word: draw letters out of a copy of the inner letters
// one at a time, appending each to `out`.
void drawByShifting(const char *inner, std::size_t m, char *out)
{
    char pool[shiftLimit];
    std::memcpy(pool, inner, m);
    std::size_t left = m;
    for (std::size_t k = 0; left >= 2; ++k, --left) {
        const std::uint32_t r = RandomInt(static_cast<std::uint32_t>(left));
        out[k] = pool[r];
        std::memmove(pool + r, pool + r + 1, left - r - 1);
    }
    out[m - 1] = pool[0];
}

// The same draws for a long word. The letters still in the pool are the set bits
// of `present`, 64 to a block; tree is a Fenwick tree over the blocks' counts
// (tree[i] counts the letters in blocks (i - lowbit(i), i], 1-based). Finding the
// r-th remaining letter walks the small tree, then the bits of one block, so a
// word of millions of letters stays in the cache and is not quadratic.
struct LetterPool
{
    std::vector<std::uint64_t> present;
    std::vector<std::uint32_t> tree;
    std::size_t topBit = 0;

    void fill(std::size_t m)
    {
        const std::size_t blocks = (m + 63) / 64;
        present.assign(blocks, ~std::uint64_t{0});
        if (m % 64 != 0)
            present.back() = (std::uint64_t{1} << (m % 64)) - 1;
        tree.assign(blocks + 1, 0);
        for (std::size_t i = 1; i <= blocks; ++i) {
            tree[i] += static_cast<std::uint32_t>(std::popcount(present[i - 1]));
            const std::size_t parent = i + (i & (~i + 1));
            if (parent <= blocks)
                tree[parent] += tree[i];
        }
        topBit = std::bit_floor(blocks);
    }

    // Removes the letter with `rank` remaining letters before it; returns its position.
    std::size_t take(std::uint32_t rank)
    {
        const std::size_t blocks = present.size();
        std::size_t block = 0;
        for (std::size_t step = topBit; step != 0; step >>= 1) {
            if (block + step <= blocks && tree[block + step] <= rank) {
                block += step;
                rank -= tree[block];
            }
        }
        std::uint64_t bits = present[block];
        for (; rank != 0; --rank)
            bits &= bits - 1; // drop the lowest remaining letters before the one wanted
        const unsigned bit = static_cast<unsigned>(std::countr_zero(bits));
        present[block] &= ~(std::uint64_t{1} << bit);
        for (std::size_t i = block + 1; i <= blocks; i += i & (~i + 1))
            --tree[i];
        return block * 64 + bit;
    }
};

void drawByTree(const char *inner, std::size_t m, char *out, LetterPool &pool)
{
    pool.fill(m);
    for (std::size_t k = 0, left = m; k < m; ++k, --left) {
        const std::uint32_t rank = left >= 2 ? RandomInt(static_cast<std::uint32_t>(left)) : 0;
        out[k] = inner[pool.take(rank)];
    }
}

// The generator itself as the source of a word's draws.
struct GeneratorDraws
{
    std::uint32_t take(std::uint32_t n) { return RandomInt(n); }
};

} // namespace

namespace detail {

void scrambleWordAt(char *word, std::size_t length, std::size_t room)
{
    if (length >= detail::shortestForTrailingS && word[length - 1] == 's' && RandomInt(4) > 0)
        --length; // the "s" stays where it is, after the shuffled part
    if (length < detail::shortestScrambled)
        return;

    const std::size_t m = length - 2;
    char *inner = word + 1;
    GeneratorDraws draws;
    if (m <= 8)
        detail::shufflePacked<std::uint64_t>(inner, inner, m, room - 1, draws);
    else if (m <= 16)
        detail::shufflePacked<detail::Packed16>(inner, inner, m, room - 1, draws);
    else
        detail::shuffleLong(inner, m);
}

void shuffleLong(char *inner, std::size_t m)
{
    std::vector<char> original(inner, inner + m);
    LetterPool pool;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (m <= shiftLimit)
            drawByShifting(original.data(), m, inner);
        else
            drawByTree(original.data(), m, inner, pool);
        if (std::memcmp(inner, original.data(), m) != 0)
            break;
    }
}

std::size_t wordEnd(const char *data, std::size_t pos, std::size_t length, std::size_t readable)
{
#if defined(__SSE2__)
    while (pos + 16 <= readable) {
        const unsigned others = ~letterMask16(data + pos) & 0xFFFFu;
        if (others != 0)
            return std::min(length, pos + static_cast<std::size_t>(std::countr_zero(others)));
        pos += 16;
        if (pos >= length)
            return length;
    }
#else
    (void)readable;
#endif
    while (pos < length && isLetter(data[pos]))
        ++pos;
    return pos;
}

} // namespace detail

void scrambleWordInPlace(char *word, std::size_t length)
{
    detail::scrambleWordAt(word, length, length);
}

std::string ScrambleWord(std::string_view word)
{
    std::string result(word);
    if (!result.empty())
        scrambleWordInPlace(result.data(), result.size());
    return result;
}

} // namespace quiffle
