// The walk over the words of a text, written once and compiled once for each
// instruction level: blockpass.cpp includes this file inside a namespace per
// level (finding the words too, so that each level counts bits its own way),
// with QUIFFLE_WALK_BYTE_SHUFFLE defined where byte shuffles may be used,
// so a level's own instructions never leak into code that another level runs.
// No include guard, on purpose.

// Bit i set when data[i] is a letter, for the 64 bytes at `data`.
std::uint64_t letterMask64(const char *data, std::size_t available)
{
#if defined(__SSE2__)
    if (available >= 64) {
        return std::uint64_t{detail::letterMask16(data)} |
               std::uint64_t{detail::letterMask16(data + 16)} << 16 |
               std::uint64_t{detail::letterMask16(data + 32)} << 32 |
               std::uint64_t{detail::letterMask16(data + 48)} << 48;
    }
#endif
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < 64 && i < available; ++i)
        mask |= std::uint64_t{isLetter(data[i])} << i;
    return mask;
}

// Appends the positions of the set bits; returns the new count. The first 16 are
// written whether there are that many or not (the table has room past its end),
// so the usual block of 64 bytes costs no branch on how many words it holds. The
// count is a local, not a field the stores into `out` might alias.
std::size_t collectBits(std::uint64_t bits, std::size_t base, std::size_t *out, std::size_t count)
{
    const auto found = static_cast<std::size_t>(std::popcount(bits));
    std::size_t *at = out + count;
#pragma GCC unroll 16
    for (int i = 0; i < 16; ++i) {
        *at++ = base + static_cast<std::size_t>(std::countr_zero(bits));
        bits &= bits - 1;
    }
    while (bits != 0) {
        *at++ = base + static_cast<std::size_t>(std::countr_zero(bits));
        bits &= bits - 1;
    }
    return count + found;
}

// Finds the words from `from` on until the table is full or the text ends, and
// returns where the scan stopped. `from` is never inside a word.
std::size_t findWords(const char *data, std::size_t from, std::size_t length, WordBounds &bounds)
{
    std::size_t startCount = 0;
    std::size_t endCount = 0;
    std::uint64_t carry = 0;
    std::size_t pos = from;
    while (pos < length && startCount < WordBounds::capacity) {
        const std::uint64_t mask = letterMask64(data + pos, length - pos);
        const std::uint64_t before = mask << 1 | carry;
        startCount = collectBits(mask & ~before, pos, bounds.starts, startCount);
        endCount = collectBits(~mask & before, pos, bounds.ends, endCount);
        carry = mask >> 63;
        pos += 64;
    }
    if (pos >= length && endCount < startCount)
        bounds.ends[endCount++] = length; // the text ends inside a word
    bounds.startCount = startCount;
    bounds.endCount = endCount;
    return std::min(pos, length);
}

#if defined(QUIFFLE_WALK_BYTE_SHUFFLE)
// One attempt for up to `steps` inner letters (8 or 16) in one register, in a
// fixed number of byte shuffles. Step k takes the letter RandomInt(m - k) chose
// to the top and moves the rest down; from the last letter on the draws are
// RandomInt(1) and RandomInt(0), both 0, which carry the bytes after the word up
// in their order. So the top `steps` bytes end as the shuffled letters followed
// by the bytes that followed them, and one fixed rotation puts all in place.
template <std::size_t steps>
[[gnu::always_inline]] inline __m128i attemptInRegister(__m128i original, std::size_t m,
                                                        const DrawAhead &draws)
{
    __m128i pool = original;
#pragma GCC unroll 16
    for (std::size_t k = 0; k < steps; ++k) {
        const __m128i order = _mm_load_si128(reinterpret_cast<const __m128i *>(
            rotateTables.take[draws.peekAt(k, lettersLeft.left[m][k])]));
        pool = _mm_shuffle_epi8(pool, order);
    }
    if constexpr (steps == 8)
        pool = _mm_shuffle_epi32(pool, 0x4E); // swap the two halves
    return pool;
}

// Inner letters read from the 16 bytes at `from` and written with the bytes after
// them unchanged to the 16 bytes at `to`.
template <std::size_t steps>
[[gnu::always_inline]] inline void shuffleInRegister(const char *from, char *to, std::size_t m,
                                                     DrawAhead &draws)
{
    const __m128i original = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
    __m128i shuffled = attemptInRegister<steps>(original, m, draws);
    draws.skip(m - 1);
    for (int attempt = 1; attempt < detail::mostAttempts && sameBytes(shuffled, original);
         ++attempt) {
        shuffled = attemptInRegister<steps>(original, m, draws);
        draws.skip(m - 1);
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to), shuffled);
}
#endif

// One word of four letters or more at `start`, read from `src` and written to
// `dst`, which holds the same bytes or is `src` itself; `length` bytes from the
// text's start may be read in both.
[[gnu::always_inline]] inline void scrambleWordAhead(const char *src, char *dst, std::size_t start,
                                                     std::size_t end, std::size_t length,
                                                     DrawAhead &draws)
{
    draws.reserve(mostShortWordDraws);
    const bool trailingS = (end - start >= detail::shortestForTrailingS) & (src[end - 1] == 's');
    const bool setAside = trailingS & (draws.peek(4) != 0);
    draws.skip(trailingS);
    const std::size_t m = end - start - 2 - setAside;
    const char *from = src + start + 1;
    char *to = dst + start + 1;
    const std::size_t room = length - start - 1;
    if (m == 2) {
        swapPair(from, to, draws);
#if defined(QUIFFLE_WALK_BYTE_SHUFFLE)
    } else if (m <= 8 && room >= 16) {
        shuffleInRegister<8>(from, to, m, draws);
    } else if (m <= 16 && room >= 16) {
        shuffleInRegister<16>(from, to, m, draws);
#endif
    } else if (m <= 8) {
        detail::shufflePacked<std::uint64_t>(from, to, m, room, draws);
    } else if (m <= 16) {
        detail::shufflePacked<detail::Packed16>(from, to, m, room, draws);
    } else {
        Generator gen(draws.seed());
        const std::uint64_t made = detail::shuffleLong(to, m, gen);
        draws.advance(made, gen.seed());
    }
}

// The block pass from `src` into `dst` (a copy of it, or `src` itself).
void scrambleBlocks(const char *src, char *dst, std::size_t length, Generator &gen)
{
    // Left as they are: the scan writes each entry before it reads it, and a short
    // string should not pay for clearing tables sized for long texts.
    auto bounds = std::make_unique_for_overwrite<WordBounds>();
    auto block = std::make_unique_for_overwrite<std::uint32_t[]>(detail::drawsPerBlock + 1);
    // A text takes fewer draws than it has bytes; reserve() works out more if not.
    DrawAhead draws(block.get(), gen.seed(),
                    std::min(detail::drawsPerBlock, length + mostShortWordDraws));
    std::size_t from = 0;
    while (from < length) {
        const std::size_t scanned = findWords(src, from, length, *bounds);
        // A word still open where the scan stopped is found whole next time.
        from = bounds->endCount < bounds->startCount ? bounds->starts[bounds->endCount] : scanned;
        const std::size_t scrambled = keepScrambledWords(*bounds);
        for (std::size_t w = 0; w < scrambled; ++w)
            scrambleWordAhead(src, dst, bounds->starts[w], bounds->ends[w], length, draws);
    }
    gen.setSeed(draws.seed());
}
