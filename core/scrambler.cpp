#include "scrambler.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "random.h"

namespace quiffle {

namespace {

constexpr std::size_t shortestScrambled = 4;
constexpr std::size_t shortestForTrailingS = 5;
constexpr int mostAttempts = 10;

// Up to this many inner letters, removing a drawn letter by shifting the rest is
// cheap; beyond it a Fenwick tree finds the r-th remaining letter in log time,
// so a word of millions of letters is not quadratic.
constexpr std::size_t shiftLimit = 256;

__extension__ typedef unsigned __int128 Packed16;

constexpr bool littleEndian = std::endian::native == std::endian::little;

template <class Packed> Packed lowBytesMask(std::size_t count)
{
    return count >= sizeof(Packed) ? ~Packed{0} : (Packed{1} << (8 * count)) - 1;
}

// Most words are short enough for their inner letters to sit in one register:
// a draw then takes a byte out of the pool and closes the gap with two shifts,
// with no branch and no call. `room` is how many bytes may be read and written
// from `inner`; with enough of it the letters move in one load and one store.
template <class Packed>
[[gnu::always_inline]] inline void drawPacked(char *inner, std::size_t m, std::size_t room)
{
    const bool wide = littleEndian && room >= sizeof(Packed);
    const Packed mask = lowBytesMask<Packed>(m);
    Packed stored = 0;
    if (wide) {
        std::memcpy(&stored, inner, sizeof stored);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            stored |= static_cast<Packed>(static_cast<unsigned char>(inner[i])) << (8 * i);
    }
    const Packed original = stored & mask;

    // Retry while the shuffle reproduced the word, at most ten times.
    Packed shuffled = original;
    for (int attempt = 0; attempt < mostAttempts && shuffled == original; ++attempt) {
        Packed pool = original;
        shuffled = 0;
        std::size_t k = 0;
        for (std::size_t left = m; left >= 2; --left, ++k) {
            const unsigned shift = 8 * RandomInt(static_cast<std::uint32_t>(left));
            const Packed above = pool >> shift;
            shuffled |= (above & 0xFF) << (8 * k);
            const Packed below = pool & ((Packed{1} << shift) - 1);
            pool = below | ((above >> 8) << shift);
        }
        shuffled |= (pool & 0xFF) << (8 * k);
    }

    if (wide) {
        const Packed merged = (stored & ~mask) | shuffled;
        std::memcpy(inner, &merged, sizeof merged);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            inner[i] = static_cast<char>(static_cast<unsigned char>(shuffled >> (8 * i)));
    }
}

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

void drawLong(char *inner, std::size_t m)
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

#if defined(__SSE2__)
// Bit i set when data[pos + i] is a letter: with bit 5 set it lies in 'a'..'z'
// (bytes from 0x80 up compare as negative and never match).
inline unsigned letterMask16(const char *data)
{
    const __m128i v =
        _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data)), _mm_set1_epi8(0x20));
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)),
                                          _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
    return static_cast<unsigned>(_mm_movemask_epi8(letters));
}
#endif

[[gnu::always_inline]] inline void scrambleWord(char *word, std::size_t length, std::size_t room)
{
    if (length >= shortestForTrailingS && word[length - 1] == 's' && RandomInt(4) > 0)
        --length; // the "s" stays where it is, after the shuffled part
    if (length < shortestScrambled)
        return;

    const std::size_t m = length - 2;
    char *inner = word + 1;
    if (m <= 8)
        drawPacked<std::uint64_t>(inner, m, room - 1);
    else if (m <= 16)
        drawPacked<Packed16>(inner, m, room - 1);
    else
        drawLong(inner, m);
}

} // namespace

namespace detail {

std::size_t WordEnd(const char *data, std::size_t pos, std::size_t length, std::size_t readable)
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
    while (pos < length && IsLetter(data[pos]))
        ++pos;
    return pos;
}

void ScrambleWordAt(char *word, std::size_t length, std::size_t room)
{
    scrambleWord(word, length, room);
}

} // namespace detail

void ScrambleWordInPlace(char *word, std::size_t length)
{
    detail::ScrambleWordAt(word, length, length);
}

std::string ScrambleWord(std::string_view word)
{
    std::string result(word);
    if (!result.empty())
        ScrambleWordInPlace(result.data(), result.size());
    return result;
}

namespace {

// Bit i set when data[i] is a letter, for the 64 bytes at `data`.
std::uint64_t letterMask64(const char *data, std::size_t available)
{
#if defined(__SSE2__)
    if (available >= 64) {
        return std::uint64_t{letterMask16(data)} | std::uint64_t{letterMask16(data + 16)} << 16 |
               std::uint64_t{letterMask16(data + 32)} << 32 |
               std::uint64_t{letterMask16(data + 48)} << 48;
    }
#endif
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < 64 && i < available; ++i)
        mask |= std::uint64_t{IsLetter(data[i])} << i;
    return mask;
}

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

void collectBits(std::uint64_t bits, std::size_t base, std::size_t *out, std::size_t &count)
{
    while (bits != 0) {
        out[count++] = base + static_cast<std::size_t>(std::countr_zero(bits));
        bits &= bits - 1;
    }
}

// Finds the words from `from` on until the table is full or the text ends, and
// returns where the scan stopped. `from` is never inside a word.
std::size_t findWords(const char *data, std::size_t from, std::size_t length, WordBounds &bounds)
{
    bounds.startCount = bounds.endCount = 0;
    std::uint64_t carry = 0;
    std::size_t pos = from;
    while (pos < length && bounds.startCount < WordBounds::capacity) {
        const std::uint64_t mask = letterMask64(data + pos, length - pos);
        const std::uint64_t before = mask << 1 | carry;
        collectBits(mask & ~before, pos, bounds.starts, bounds.startCount);
        collectBits(~mask & before, pos, bounds.ends, bounds.endCount);
        carry = mask >> 63;
        pos += 64;
    }
    if (pos >= length && bounds.endCount < bounds.startCount)
        bounds.ends[bounds.endCount++] = length; // the text ends inside a word
    return std::min(pos, length);
}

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
        kept += end - start >= shortestScrambled;
    }
    return kept;
}

} // namespace

void ScrambleBytesInPlace(char *data, std::size_t length)
{
    auto bounds = std::make_unique<WordBounds>();
    std::size_t from = 0;
    while (from < length) {
        const std::size_t scanned = findWords(data, from, length, *bounds);
        // A word still open where the scan stopped is found whole next time.
        from = bounds->endCount < bounds->startCount ? bounds->starts[bounds->endCount] : scanned;
        const std::size_t scrambled = keepScrambledWords(*bounds);
        for (std::size_t w = 0; w < scrambled; ++w) {
            const std::size_t start = bounds->starts[w];
            scrambleWord(data + start, bounds->ends[w] - start, length - start);
        }
    }
}

std::string ScrambleText(std::string_view text)
{
    std::string t(text);
    ScrambleBytesInPlace(t.data(), t.size());
    return t;
}

} // namespace quiffle
