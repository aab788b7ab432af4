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

// The options' walk: each word found as above, then changed as `choices` decide,
// with the draws the letter-at-a-time changer would make for it.

// Drops the complete words of fewer than `shortest` letters, as keepScrambledWords().
std::size_t keepWordsOfAtLeast(WordBounds &bounds, std::size_t shortest)
{
    std::size_t kept = 0;
    for (std::size_t w = 0; w < bounds.endCount; ++w) {
        const std::size_t start = bounds.starts[w];
        const std::size_t end = bounds.ends[w];
        bounds.starts[kept] = start;
        bounds.ends[kept] = end;
        kept += end - start >= shortest;
    }
    return kept;
}

#if defined(QUIFFLE_WALK_BYTE_SHUFFLE)
// Whether the list refuses the word whose letters after the first are `inner`, as
// they were just stored: read from the register, since a load of the word from
// memory would wait for the store.
inline bool refusedInRegister(const char *word, std::size_t count, __m128i inner,
                              const detail::WordChoices &choices)
{
    if (count > 16)
        return choices.refusedReadingAhead(word, count);
    const __m128i whole = _mm_or_si128(_mm_slli_si128(inner, 1),
                                       _mm_cvtsi32_si128(static_cast<unsigned char>(word[0])));
    const auto low = static_cast<std::uint64_t>(_mm_cvtsi128_si64(whole));
    const auto high =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(whole, whole)));
    return choices.refusedChunks(low, high, count);
}

// Every inner letter may move, a word of the list refused: the rule's attempts in
// one register over the m inner letters, as they stand, the bytes after them carried.
// Here and below the 17 bytes from the word's start may be read.
void shuffleInnerInRegister(char *word, std::size_t count, std::size_t m, __m128i letters,
                            detail::WordChoices &choices, DrawAhead &draws)
{
    if (m == 2) {
        char &first = word[1];
        char &second = word[2];
        const unsigned ones = draws.halves16() & ((1u << detail::mostAttempts) - 1);
        if (first == second || ones == 0) {
            draws.skip(detail::mostAttempts);
            return;
        }
        std::swap(first, second);
        if (choices.refusedReadingAhead(word, count)) {
            std::swap(first, second);
            draws.skip(detail::mostAttempts);
            return;
        }
        draws.skip(static_cast<std::size_t>(std::countr_zero(ones)) + 1);
        return;
    }
    for (int attempt = 0; attempt < detail::mostAttempts; ++attempt) {
        const __m128i shuffled = m <= 8 ? attemptInRegister<8>(letters, m, draws)
                                        : attemptInRegister<16>(letters, m, draws);
        draws.skip(m - 1);
        if (sameBytes(shuffled, letters))
            continue;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(word + 1), shuffled);
        if (!refusedInRegister(word, count, shuffled, choices))
            return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(word + 1), letters);
}

// WordChanger::shuffle() in one register: the letters that may move gathered to its low bytes by
// one byte shuffle, shuffled there as the rule's are, and spread back by another.
// The 16 bytes after the word's first letter must be readable and stay as they are.
void shuffleMovableInRegister(char *word, std::size_t count, std::size_t n,
                              detail::WordChoices &choices, DrawAhead &draws)
{
    const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i *>(word + 1));
    if (choices.everyLetterMoves()) {
        shuffleInnerInRegister(word, count, n - 2, letters, choices, draws);
        return;
    }
    // The inner letters that may move, found by their two halves: bit h of the entry
    // for the low half is set when the letter of high half h may move.
    const __m128i lowHalves = _mm_and_si128(letters, _mm_set1_epi8(0x0F));
    const __m128i highHalves = _mm_and_si128(_mm_srli_epi16(letters, 4), _mm_set1_epi8(0x0F));
    const __m128i highBits = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i found = _mm_and_si128(_mm_shuffle_epi8(choices.movableByLowHalf(), lowHalves),
                                        _mm_shuffle_epi8(highBits, highHalves));
    const __m128i inner =
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(firstBytesMarks + 16 - (n - 2)));
    const __m128i moving = _mm_andnot_si128(_mm_cmpeq_epi8(found, _mm_setzero_si128()), inner);
    const auto movingBits = static_cast<unsigned>(_mm_movemask_epi8(moving));
    const auto k = static_cast<std::size_t>(std::popcount(movingBits));
    if (k < 2)
        return;
    if (k == 2) {
        // Each attempt one RandomInt(2), the pair swapped at the first 1, as swapPair()
        // reads it; a swap the list refuses is what every later attempt would give.
        char &first = word[1 + std::countr_zero(movingBits)];
        char &second = word[1 + (31 - std::countl_zero(movingBits))];
        const unsigned ones = draws.halves16() & ((1u << detail::mostAttempts) - 1);
        if (first == second || ones == 0) {
            draws.skip(detail::mostAttempts);
            return;
        }
        std::swap(first, second);
        if (choices.refusedReadingAhead(word, count)) {
            std::swap(first, second);
            draws.skip(detail::mostAttempts);
            return;
        }
        draws.skip(static_cast<std::size_t>(std::countr_zero(ones)) + 1);
        return;
    }
    // Where each moving letter goes among the gathered (how many move before it) and
    // which letter each gathered one is. The bytes gathered after the k-th are read
    // from any place: an attempt carries them in their order.
    __m128i before = _mm_and_si128(moving, _mm_set1_epi8(1));
    before = _mm_add_epi8(before, _mm_slli_si128(before, 1));
    before = _mm_add_epi8(before, _mm_slli_si128(before, 2));
    before = _mm_add_epi8(before, _mm_slli_si128(before, 4));
    before = _mm_add_epi8(before, _mm_slli_si128(before, 8));
    before = _mm_sub_epi8(before, _mm_and_si128(moving, _mm_set1_epi8(1)));
    const __m128i spreadOrder =
        _mm_or_si128(_mm_and_si128(moving, before), _mm_andnot_si128(moving, _mm_set1_epi8(-128)));
    const unsigned lowMoving = movingBits & 0xFF;
    const std::uint64_t lowPlaces = setBitTables.setBits[lowMoving];
    const std::uint64_t highPlaces = setBitTables.setBits[movingBits >> 8] + 0x0808080808080808u;
    const auto lowCount = static_cast<unsigned>(std::popcount(lowMoving));
    const detail::Packed16 gathered = detail::Packed16{lowPlaces} | detail::Packed16{highPlaces}
                                                                        << (8 * lowCount);
    const __m128i gatherOrder =
        _mm_set_epi64x(static_cast<long long>(static_cast<std::uint64_t>(gathered >> 64)),
                       static_cast<long long>(static_cast<std::uint64_t>(gathered)));
    const __m128i packed = _mm_shuffle_epi8(letters, gatherOrder);
    const __m128i staying = _mm_andnot_si128(moving, _mm_set1_epi8(-1));
    for (int attempt = 0; attempt < detail::mostAttempts; ++attempt) {
        const __m128i shuffled = k <= 8 ? attemptInRegister<8>(packed, k, draws)
                                        : attemptInRegister<16>(packed, k, draws);
        draws.skip(k - 1);
        if (sameBytes(shuffled, packed))
            continue;
        const __m128i placed =
            _mm_or_si128(_mm_and_si128(letters, staying), _mm_shuffle_epi8(shuffled, spreadOrder));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(word + 1), placed);
        if (!refusedInRegister(word, count, placed, choices))
            return;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i *>(word + 1), letters);
}
#endif

// The rule's shuffle over the inner letters that may move, each attempt refused
// while it gives the word back or a word of the list, as WordChanger::shuffle().
// At most 18 letters, so at most 16 move.
void shuffleMovable(char *word, std::size_t count, std::size_t room, detail::WordChoices &choices,
                    DrawAhead &draws)
{
    std::size_t n = count;
    if (n >= detail::shortestForTrailingS && word[count - 1] == 's' && draws.take(4) > 0)
        --n;
    if (n < detail::shortestScrambled)
        return;
#if defined(QUIFFLE_WALK_BYTE_SHUFFLE)
    if (room >= 17) {
        shuffleMovableInRegister(word, count, n, choices, draws);
        return;
    }
#else
    (void)room;
#endif
    unsigned char places[16];
    std::size_t k = 0;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        places[k] = static_cast<unsigned char>(i);
        k += choices.mayMove(word[i]);
    }
    if (k < 2)
        return;
    detail::Packed16 original = 0;
    for (std::size_t j = 0; j < k; ++j)
        original |= static_cast<detail::Packed16>(static_cast<unsigned char>(word[places[j]]))
                    << (8 * j);
    const auto scatter = [&](detail::Packed16 letters) {
        for (std::size_t j = 0; j < k; ++j)
            word[places[j]] = static_cast<char>(static_cast<unsigned char>(letters >> (8 * j)));
    };
    for (int attempt = 0; attempt < detail::mostAttempts; ++attempt) {
        detail::Packed16 pool = original;
        detail::Packed16 shuffled = 0;
        std::size_t j = 0;
        for (std::size_t left = k; left >= 2; --left, ++j)
            shuffled |= detail::takeByte(pool, draws.take(static_cast<std::uint32_t>(left)))
                        << (8 * j);
        shuffled |= (pool & 0xFF) << (8 * j);
        if (shuffled == original)
            continue;
        scatter(shuffled);
        if (!choices.refused(word, count))
            return;
    }
    scatter(original);
}

// Two letters `distance` apart traded, a pair drawn from those that may move and
// differ, one the list refuses not drawn again, as WordChanger::swapPair().
void swapDrawnPair(char *word, std::size_t count, detail::WordChoices &choices, DrawAhead &draws)
{
    const std::size_t distance = choices.distance();
    unsigned char pairs[64];
    std::size_t found = 0;
    for (std::size_t i = 1; i + distance + 1 < count; ++i) {
        const std::size_t j = i + distance;
        pairs[found] = static_cast<unsigned char>(i);
        // Without a branch: which letters may move follows no pattern.
        found += static_cast<unsigned>(choices.mayMove(word[i])) &
                 static_cast<unsigned>(choices.mayMove(word[j])) &
                 static_cast<unsigned>(word[i] != word[j]);
    }
    for (int attempt = 0; attempt < detail::mostAttempts && found != 0; ++attempt) {
        const std::size_t pick = found == 1 ? 0 : draws.take(static_cast<std::uint32_t>(found));
        const std::size_t i = pairs[pick];
        std::swap(word[i], word[i + distance]);
        if (!choices.refused(word, count))
            return;
        std::swap(word[i], word[i + distance]);
        std::copy(pairs + pick + 1, pairs + found, pairs + pick);
        --found;
    }
}

// The two letters from `first` traded, as WordChanger::swapOuter().
void swapNeighbours(char *word, std::size_t count, std::size_t first,
                    const detail::WordChoices &choices)
{
    char &a = word[first];
    char &b = word[first + 1];
    if (!choices.mayMove(a) || !choices.mayMove(b) || a == b)
        return;
    std::swap(a, b);
    if (choices.refused(word, count))
        std::swap(a, b);
}

// One word of at least choices.shortest() letters.
[[gnu::always_inline]] inline void changeChosenWord(char *data, std::size_t start, std::size_t end,
                                                    std::size_t length,
                                                    detail::WordChoices &choices, DrawAhead &draws,
                                                    Generator &gen)
{
    char *word = data + start;
    const std::size_t count = end - start;
    if (choices.keeps() && choices.kept(word, count))
        return;
    if (!choices.walkChanges(count)) {
        gen.setSeed(draws.seed());
        choices.changeSlowly(word, count);
        draws.follow(gen.seed());
        return;
    }
    draws.reserve(2 + detail::mostAttempts * 15);
    if (choices.sharePercent() < 100 && draws.take(100) >= choices.sharePercent())
        return;
    // With a share to draw, words too short for the mode come this far.
    switch (choices.mode()) {
    case ChangeMode::shuffle:
        if (choices.ruleShuffle()) {
            if (count >= detail::shortestScrambled)
                scrambleWordAhead(data, data, start, end, length, draws);
        } else {
            shuffleMovable(word, count, length - start, choices, draws);
        }
        break;
    case ChangeMode::swap:
        swapDrawnPair(word, count, choices, draws);
        break;
    case ChangeMode::swapStart:
        if (count >= 2)
            swapNeighbours(word, count, 0, choices);
        break;
    case ChangeMode::swapEnd:
        if (count >= 2)
            swapNeighbours(word, count, count - 2, choices);
        break;
    case ChangeMode::substitute:
        break; // never walked
    }
}

void scrambleChosenWords(char *data, std::size_t length, Generator &gen,
                         detail::WordChoices &choices)
{
    auto bounds = std::make_unique_for_overwrite<WordBounds>();
    auto block = std::make_unique_for_overwrite<std::uint32_t[]>(detail::drawsPerBlock + 1);
    DrawAhead draws(block.get(), gen.seed(),
                    std::min(detail::drawsPerBlock, length + mostShortWordDraws));
    std::string original;
    const std::size_t shortest = choices.shortest();
    std::size_t from = 0;
    while (from < length) {
        const std::size_t scanned = findWords(data, from, length, *bounds);
        from = bounds->endCount < bounds->startCount ? bounds->starts[bounds->endCount] : scanned;
        const std::size_t chosen = keepWordsOfAtLeast(*bounds, shortest);
        for (std::size_t w = 0; w < chosen; ++w) {
            const std::size_t start = bounds->starts[w];
            const std::size_t end = bounds->ends[w];
            if (!choices.reports()) {
                changeChosenWord(data, start, end, length, choices, draws, gen);
                continue;
            }
#if defined(__SSE2__)
            if (end - start <= 16 && length - start >= 16) {
                // A short word kept in a register: compared without a call.
                const __m128i before =
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + start));
                changeChosenWord(data, start, end, length, choices, draws, gen);
                const __m128i after =
                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + start));
                const unsigned word = (1u << (end - start)) - 1;
                if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(before, after))) &
                     word) != word) {
                    alignas(16) char saved[16];
                    _mm_store_si128(reinterpret_cast<__m128i *>(saved), before);
                    choices.changed(data + start, end - start, saved);
                }
                continue;
            }
#endif
            original.assign(data + start, end - start);
            changeChosenWord(data, start, end, length, choices, draws, gen);
            if (std::memcmp(data + start, original.data(), end - start) != 0)
                choices.changed(data + start, end - start, original.data());
        }
    }
    gen.setSeed(draws.seed());
}
