#include "scrambler.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "random.h"

namespace quiffle {

namespace {

constexpr std::size_t shortestScrambled = 4;
constexpr std::size_t shortestForTrailingS = 5;
constexpr int mostAttempts = 10;

// Up to this many inner letters, removing a drawn letter by shifting the rest is
// cheapest; beyond it a Fenwick tree finds the r-th remaining letter in log time,
// so a word of millions of letters is not quadratic.
constexpr std::size_t shiftLimit = 256;

// One attempt for a short word: draw letters out of `pool` (a copy of the inner
// letters) one at a time, appending each to `out`.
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

// The same draws for a long word. tree[i] counts the letters still in the pool
// among positions (i - lowbit(i), i], 1-based.
void drawByTree(const char *inner, std::size_t m, char *out, std::vector<std::uint32_t> &tree)
{
    tree.assign(m + 1, 0);
    for (std::size_t i = 1; i <= m; ++i) {
        tree[i] += 1;
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= m)
            tree[parent] += tree[i];
    }
    std::size_t topBit = 1;
    while (topBit * 2 <= m)
        topBit *= 2;
    for (std::size_t k = 0, left = m; k < m; ++k, --left) {
        std::uint32_t rank = left >= 2 ? RandomInt(static_cast<std::uint32_t>(left)) : 0;
        // Find the position of the remaining letter with `rank` letters before it.
        std::size_t pos = 0;
        for (std::size_t step = topBit; step != 0; step >>= 1) {
            if (pos + step <= m && tree[pos + step] <= rank) {
                pos += step;
                rank -= tree[pos];
            }
        }
        out[k] = inner[pos];
        for (std::size_t i = pos + 1; i <= m; i += i & (~i + 1))
            --tree[i];
    }
}

} // namespace

void ScrambleWordInPlace(char *word, std::size_t length)
{
    if (length >= shortestForTrailingS && word[length - 1] == 's' && RandomInt(4) > 0)
        --length; // the "s" stays where it is, after the shuffled part
    if (length < shortestScrambled)
        return;

    const std::size_t m = length - 2;
    char *inner = word + 1;
    char smallCopy[shiftLimit];
    std::vector<char> largeCopy;
    std::vector<std::uint32_t> tree;
    const char *original = inner;
    if (m <= shiftLimit) {
        std::memcpy(smallCopy, inner, m);
        original = smallCopy;
    } else {
        largeCopy.assign(inner, inner + m);
        original = largeCopy.data();
    }

    // Retry while the shuffle reproduced the word, at most ten times.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        if (m <= shiftLimit)
            drawByShifting(original, m, inner);
        else
            drawByTree(original, m, inner, tree);
        if (std::memcmp(inner, original, m) != 0)
            break;
    }
}

std::string ScrambleWord(std::string_view word)
{
    std::string result(word);
    if (!result.empty())
        ScrambleWordInPlace(result.data(), result.size());
    return result;
}

void ScrambleBytesInPlace(char *data, std::size_t length)
{
    std::size_t next = 0;
    while (next < length) {
        if (!IsLetter(data[next])) {
            ++next;
            continue;
        }
        std::size_t end = next + 1;
        while (end < length && IsLetter(data[end]))
            ++end;
        ScrambleWordInPlace(data + next, end - next);
        next = end;
    }
}

} // namespace quiffle
