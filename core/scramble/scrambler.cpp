#include "core/scramble/scrambler.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/scramble/drawahead.h"
#include "core/scramble/letterpool.h"
#include "core/scramble/random.h"
#include "core/scramble/wordshuffle.h"

namespace quiffle {

namespace {

using detail::LetterPool;
using detail::mostAttempts;

// Up to this many inner letters, removing a drawn letter by shifting the rest is
// cheap; beyond it a Fenwick tree finds the r-th remaining letter in log time,
// so a word of millions of letters is not quadratic.
constexpr std::size_t shiftLimit = 256;

// One attempt for a medium word: draw letters out of a copy of the inner letters
// one at a time, appending each to `out`.
void drawByShifting(const char *inner, std::size_t m, char *out, Generator &gen)
{
    char pool[shiftLimit];
    std::memcpy(pool, inner, m);
    std::size_t left = m;
    for (std::size_t k = 0; left >= 2; ++k, --left) {
        const std::uint32_t r = gen.draw(static_cast<std::uint32_t>(left));
        out[k] = pool[r];
        std::memmove(pool + r, pool + r + 1, left - r - 1);
    }
    out[m - 1] = pool[0];
}

void drawByTree(const char *inner, std::size_t m, char *out, LetterPool &pool, Generator &gen)
{
    pool.fill(m);
    for (std::size_t k = 0, left = m; k < m; ++k, --left) {
        const std::uint32_t rank = left >= 2 ? gen.draw(static_cast<std::uint32_t>(left)) : 0;
        out[k] = inner[pool.take(rank)];
    }
}

// The generator itself as the source of a word's draws.
struct GeneratorDraws
{
    Generator &gen;
    std::uint32_t take(std::uint32_t n) { return gen.draw(n); }
};

} // namespace

namespace detail {

void scrambleWordAt(char *word, std::size_t length, std::size_t room, Generator &gen)
{
    if (length >= detail::shortestForTrailingS && word[length - 1] == 's' && gen.draw(4) > 0)
        --length; // the "s" stays where it is, after the shuffled part
    if (length < detail::shortestScrambled)
        return;

    const std::size_t m = length - 2;
    char *inner = word + 1;
    GeneratorDraws draws{gen};
    if (m <= 8)
        detail::shufflePacked<std::uint64_t>(inner, inner, m, room - 1, draws);
    else if (m <= 16)
        detail::shufflePacked<detail::Packed16>(inner, inner, m, room - 1, draws);
    else
        detail::shuffleLong(inner, m, gen);
}

void skipAlikeAttempts(std::size_t m, Generator &gen)
{
    gen.setSeed(seedAfterDraws(gen.seed(), std::uint64_t{mostAttempts} * (m - 1)));
}

std::uint64_t shuffleLong(char *inner, std::size_t m, Generator &gen)
{
    const std::uint64_t perAttempt = m - 1;
    if (lettersAlike(inner, m, 1)) {
        skipAlikeAttempts(m, gen);
        return perAttempt * mostAttempts;
    }
    std::vector<char> original(inner, inner + m);
    LetterPool pool;
    int attempt = 0;
    while (attempt < mostAttempts) {
        if (m <= shiftLimit)
            drawByShifting(original.data(), m, inner, gen);
        else
            drawByTree(original.data(), m, inner, pool, gen);
        ++attempt;
        if (std::memcmp(inner, original.data(), m) != 0)
            break;
    }
    return perAttempt * static_cast<std::uint64_t>(attempt);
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

void scrambleWordInPlace(char *word, std::size_t length, Generator &gen)
{
    detail::scrambleWordAt(word, length, length, gen);
}

std::string ScrambleWord(std::string_view word, Generator &gen)
{
    std::string result(word);
    if (!result.empty())
        scrambleWordInPlace(result.data(), result.size(), gen);
    return result;
}

} // namespace quiffle
