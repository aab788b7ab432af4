#include "core/letters/clustershuffle.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/wordshuffle.h"

namespace quiffle::unicode {

namespace {

constexpr std::size_t shortestScrambled = 4;
constexpr std::size_t shortestForTrailingS = 5;
constexpr int mostAttempts = 10;

// Up to this many inner letters, taking a drawn letter out of the pool by shifting
// the rest is cheap; beyond it a Fenwick tree finds it, so a word of millions of
// letters is not quadratic.
constexpr std::size_t shiftLimit = 256;

// scrambleLong() notes where every this many letters start and walks the rest.
constexpr std::size_t samplesEvery = 16;
constexpr std::size_t drawBatch = 4096;

// A word's copy up to this size is kept for the next word.
constexpr std::size_t keptCopyBytes = 1 << 20;

std::size_t sequenceLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

// The letters of a word found from their lead bytes: one code point each.
struct LeadBytes
{
    std::size_t size(const char *text, std::size_t at) const { return sequenceLength(text[at]); }
    std::size_t startBefore(const char *text, std::size_t end) const
    {
        std::size_t start = end - 1;
        while ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
            --start;
        return start;
    }
    LeadBytes from(std::size_t) const { return *this; }
};

// The clusters of a word found from their marks.
struct MarkedClusters
{
    ClusterMarks marks;

    std::size_t size(const char *, std::size_t at) const { return marks.endAfter(at) - at; }
    std::size_t startBefore(const char *, std::size_t end) const { return marks.startBefore(end); }
    // The same clusters, counted from `offset` into the word.
    MarkedClusters from(std::size_t offset) const
    {
        return {{marks.bits, marks.firstBit + offset}};
    }
};

} // namespace

const std::vector<std::uint32_t> &ClusterShuffle::order() const
{
    if (keyedLetters_ != 0) {
        // Each place takes the first letter not yet placed that has its key.
        order_.resize(keyedLetters_);
        std::uint32_t placed = 0; // a bit per inner letter
        for (std::size_t k = 0; k < keyedLetters_; ++k) {
            std::uint32_t j = 0;
            while ((placed >> j & 1u) != 0 || keys_[j] != shuffledKeys_[k])
                ++j;
            placed |= std::uint32_t{1} << j;
            order_[k] = j;
        }
        keyedLetters_ = 0;
    }
    return order_;
}

void ClusterShuffle::scramble(char *word, const std::uint32_t *ends, std::size_t count,
                              std::size_t room)
{
    keyedLetters_ = 0;
    const std::size_t length = ends[count - 1];
    if (length == count) {
        // Letters of one byte each: the byte shuffle makes the very same draws.
        detail::scrambleWordAt(word, length, std::max(room, length), *gen_);
        return;
    }
    if (count >= shortestForTrailingS && length - ends[count - 2] == 1 && word[length - 1] == 's' &&
        gen_->draw(4) > 0)
        --count; // the "s" stays where it is, after the shuffled part
    if (count < shortestScrambled)
        return;

    const std::size_t m = count - 2;
    const std::size_t innerStart = ends[0];
    const std::size_t innerLength = ends[count - 2] - innerStart;
    if (innerLength == 2 * m && m <= 16 && room >= innerStart + (m <= 8 ? 16 : 32) &&
        shuffleTwoByteInRegister(word + innerStart, m))
        return;
    if (m <= 16 && innerLength == 2 * m && shuffleKeyed<2>(word + innerStart, m))
        return;
    if (m <= 16 && innerLength == 3 * m && shuffleKeyed<3>(word + innerStart, m))
        return;
    original_.assign(word + innerStart, word + innerStart + innerLength);
    uniform_ = innerLength % m == 0 ? innerLength / m : 0;
    for (std::size_t i = 1; uniform_ != 0 && i <= m; ++i)
        if (ends[i] - ends[i - 1] != uniform_)
            uniform_ = 0;
    if (m >= detail::fewestLookedAtForAlike && uniform_ != 0 &&
        detail::lettersAlike(original_.data(), innerLength, uniform_)) {
        detail::skipAlikeAttempts(m, *gen_);
        return;
    }
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        drawOrder(m);
        if (placeInner(word, ends, m))
            break;
    }
}

namespace {

struct KeyedDraws
{
    Generator &gen;
    std::uint32_t take(std::uint32_t n) { return gen.draw(n); }
};

} // namespace

// Inner letters of `size` bytes each, one code point each, all of one block of 256
// code points (Cyrillic, Arabic, Devanagari...): the low byte of a letter's code
// point tells it from the others, so the byte shuffle over those bytes makes the
// same draws, retries on the same orders (a letter changed for an alike one is no
// change), and gives the order in which to write the letters back. False, with
// nothing drawn, for letters of other sizes or of more than one block.
template <std::size_t size> bool ClusterShuffle::shuffleKeyed(char *inner, std::size_t m)
{
    static_assert(size == 2 || size == 3);
    unsigned char *keys = keys_.data();
    unsigned char *shuffled = shuffledKeys_.data();
    const auto *bytes = reinterpret_cast<const unsigned char *>(inner);
    // The bits of a code point above its low byte, as the letter's bytes hold them,
    // and the bits that must be set as they are in the first letter: its lead byte's
    // kind and every byte after the lead a continuation byte.
    const auto blockOf = [](const unsigned char *letter) -> unsigned {
        if constexpr (size == 2)
            return (letter[0] & 0xFCu) | (letter[1] & 0xC0u) << 8;
        else
            return (letter[0] << 16) | (letter[1] & 0xFCu) << 8 | (letter[2] & 0xC0u);
    };
    const unsigned block = blockOf(bytes);
    constexpr unsigned wellFormed = size == 2 ? 0x80C0u : 0xE08080u;
    constexpr unsigned wellFormedMask = size == 2 ? 0xC0E0u : 0xF0C0C0u;
    unsigned differs = (block & wellFormedMask) ^ wellFormed;
    // The keys gathered in registers and stored whole, so that the shuffle's load of
    // them is served from that store, not from many of single bytes.
    const auto gather = [&](std::size_t from, std::size_t to) {
        std::uint64_t packed = 0;
        for (std::size_t k = from; k < to; ++k) {
            const unsigned char *letter = bytes + size * k;
            differs |= blockOf(letter) ^ block;
            const std::uint64_t key = (letter[size - 2] & 0x03u) << 6 | (letter[size - 1] & 0x3Fu);
            packed |= key << (8 * (k - from));
        }
        return packed;
    };
    const std::uint64_t low = gather(0, std::min<std::size_t>(m, 8));
    const std::uint64_t high = m > 8 ? gather(8, m) : 0;
    if (differs != 0)
        return false;
    std::memcpy(keys, &low, 8);
    std::memcpy(keys + 8, &high, 8);
    KeyedDraws draws{*gen_};
    if (m <= 8)
        detail::shufflePacked<std::uint64_t>(reinterpret_cast<const char *>(keys),
                                             reinterpret_cast<char *>(shuffled), m, keys_.size(),
                                             draws);
    else
        detail::shufflePacked<detail::Packed16>(reinterpret_cast<const char *>(keys),
                                                reinterpret_cast<char *>(shuffled), m, keys_.size(),
                                                draws);
    keyedLetters_ = m;
    // Every letter written back, changed or not: no branch to guess.
    for (std::size_t k = 0; k < m; ++k) {
        char *letter = inner + size * k;
        const unsigned key = shuffled[k];
        letter[size - 2] = static_cast<char>((letter[size - 2] & 0xFCu) | (key >> 6));
        letter[size - 1] = static_cast<char>(0x80u | (key & 0x3Fu));
    }
    return true;
}

#if defined(__SSE2__)
namespace {

// The low bytes of the code points of eight letters of two bytes, a letter to each
// 16-bit lane (its lead byte low, its continuation byte high), in 16-bit lanes.
__m128i lowBytesOfLetters(__m128i letters)
{
    return _mm_or_si128(_mm_slli_epi16(_mm_and_si128(letters, _mm_set1_epi16(0x0003)), 6),
                        _mm_and_si128(_mm_srli_epi16(letters, 8), _mm_set1_epi16(0x003F)));
}

// The letters of the block of `letters` whose low bytes are `keys` (16-bit lanes)
// in the lanes below `count`, and `letters` as they were in the others.
__m128i placeLetters(__m128i letters, __m128i keys, std::size_t count)
{
    const __m128i placed = _mm_or_si128(
        _mm_or_si128(_mm_and_si128(letters, _mm_set1_epi16(0x00FC)), _mm_srli_epi16(keys, 6)),
        _mm_slli_epi16(
            _mm_or_si128(_mm_and_si128(keys, _mm_set1_epi16(0x003F)), _mm_set1_epi16(0x0080)), 8));
    const __m128i inWord = _mm_cmpgt_epi16(_mm_set1_epi16(static_cast<short>(count)),
                                           _mm_set_epi16(7, 6, 5, 4, 3, 2, 1, 0));
    return _mm_or_si128(_mm_and_si128(inWord, placed), _mm_andnot_si128(inWord, letters));
}

} // namespace
#endif

// shuffleKeyed<2>() for up to 16 inner letters with 16 bytes (32 past eight letters)
// to read and write back from `inner`: the keys are made, the letters checked and
// written back in registers, with no loop over the letters but the draws'.
bool ClusterShuffle::shuffleTwoByteInRegister(char *inner, std::size_t m)
{
#if defined(__SSE2__)
    const auto lead = static_cast<unsigned char>(inner[0]);
    const auto trail = static_cast<unsigned char>(inner[1]);
    if ((lead & 0xE0u) != 0xC0u || (trail & 0xC0u) != 0x80u)
        return false;
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(inner));
    const __m128i high =
        m > 8 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(inner + 16)) : low;
    const __m128i blockBits = _mm_set1_epi16(static_cast<short>(0xC0FC));
    const __m128i firstBlock =
        _mm_set1_epi16(static_cast<short>((trail & 0xC0u) << 8 | (lead & 0xFCu)));
    const std::uint64_t same =
        static_cast<std::uint64_t>(static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(low, blockBits), firstBlock)))) |
        std::uint64_t{static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(high, blockBits), firstBlock)))}
            << 16;
    const std::uint64_t needed = (std::uint64_t{1} << (2 * m)) - 1;
    if ((same & needed) != needed)
        return false;
    const __m128i keyBytes = _mm_packus_epi16(lowBytesOfLetters(low), lowBytesOfLetters(high));
    const auto keysLow = static_cast<std::uint64_t>(_mm_cvtsi128_si64(keyBytes));
    const auto keysHigh =
        static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(keyBytes, keyBytes)));
    // The byte shuffle's draws over the keys, in 64 bits up to eight letters.
    std::uint64_t shuffledLow = 0;
    std::uint64_t shuffledHigh = 0;
    const auto shuffle = [this, m](auto original) {
        auto shuffled = original;
        for (int attempt = 0; attempt < mostAttempts && shuffled == original; ++attempt) {
            auto pool = original;
            shuffled = 0;
            std::size_t k = 0;
            for (std::size_t left = m; left >= 2; --left, ++k)
                shuffled |= detail::takeByte(pool, gen_->draw(static_cast<std::uint32_t>(left)))
                            << (8 * k);
            shuffled |= (pool & 0xFF) << (8 * k);
        }
        return shuffled;
    };
    std::uint64_t originalLow = keysLow;
    std::uint64_t originalHigh = 0;
    if (m <= 8) {
        originalLow = keysLow & detail::lowBytesMask<std::uint64_t>(m);
        shuffledLow = shuffle(originalLow);
    } else {
        originalHigh = keysHigh & detail::lowBytesMask<std::uint64_t>(m - 8);
        const detail::Packed16 shuffled =
            shuffle(detail::Packed16{originalHigh} << 64 | detail::Packed16{originalLow});
        shuffledLow = static_cast<std::uint64_t>(shuffled);
        shuffledHigh = static_cast<std::uint64_t>(shuffled >> 64);
    }
    std::memcpy(keys_.data(), &originalLow, 8);
    std::memcpy(keys_.data() + 8, &originalHigh, 8);
    std::memcpy(shuffledKeys_.data(), &shuffledLow, 8);
    std::memcpy(shuffledKeys_.data() + 8, &shuffledHigh, 8);
    keyedLetters_ = m;
    const __m128i newKeys =
        _mm_set_epi64x(static_cast<long long>(shuffledHigh), static_cast<long long>(shuffledLow));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(inner),
                     placeLetters(low, _mm_unpacklo_epi8(newKeys, _mm_setzero_si128()),
                                  std::min<std::size_t>(m, 8)));
    if (m > 8)
        _mm_storeu_si128(
            reinterpret_cast<__m128i *>(inner + 16),
            placeLetters(high, _mm_unpackhi_epi8(newKeys, _mm_setzero_si128()), m - 8));
    return true;
#else
    (void)inner;
    (void)m;
    return false;
#endif
}

// The indices as bytes of one register, taken out as the byte shuffle does; most
// words fit in 64 bits, whose shifts cost one instruction.
template <class Packed> void ClusterShuffle::drawPacked(std::size_t m)
{
    Packed pool = 0;
    for (std::size_t i = 0; i < m; ++i)
        pool |= static_cast<Packed>(i) << (8 * i);
    std::size_t k = 0;
    for (std::size_t left = m; left >= 2; --left, ++k)
        order_[k] = static_cast<std::uint32_t>(
            detail::takeByte(pool, gen_->draw(static_cast<std::uint32_t>(left))));
    order_[k] = static_cast<std::uint32_t>(pool & 0xFF);
}

// order_[k] is the inner letter drawn k-th: draw(m), draw(m - 1), ...,
// draw(2), each an index among the letters not yet drawn.
void ClusterShuffle::drawOrder(std::size_t m)
{
    order_.resize(m);
    if (m <= 8) {
        drawPacked<std::uint64_t>(m);
        return;
    }
    if (m <= 16) {
        drawPacked<detail::Packed16>(m);
        return;
    }
    if (m <= shiftLimit) {
        pool_.resize(m);
        for (std::size_t i = 0; i < m; ++i)
            pool_[i] = static_cast<std::uint32_t>(i);
        std::size_t left = m;
        for (std::size_t k = 0; left >= 2; ++k, --left) {
            const std::uint32_t r = gen_->draw(static_cast<std::uint32_t>(left));
            order_[k] = pool_[r];
            std::memmove(&pool_[r], &pool_[r + 1], (left - r - 1) * sizeof pool_[0]);
        }
        order_[m - 1] = pool_[0];
        return;
    }
    longPool_.fill(m);
    for (std::size_t k = 0, left = m; k < m; ++k, --left) {
        const std::uint32_t rank = left >= 2 ? gen_->draw(static_cast<std::uint32_t>(left)) : 0;
        order_[k] = static_cast<std::uint32_t>(longPool_.take(rank));
    }
}

// Letters of `size` bytes each, placed and compared with the original as they go:
// a word is a few letters, shorter than a call to compare them all afterwards.
template <std::size_t size> bool ClusterShuffle::placeUniform(char *out, std::size_t m)
{
    const char *original = original_.data();
    bool changed = false;
    for (std::size_t k = 0; k < m; ++k) {
        char letter[size];
        std::memcpy(letter, original + size * std::size_t{order_[k]}, size);
        changed |= std::memcmp(letter, original + size * k, size) != 0;
        std::memcpy(out + size * k, letter, size);
    }
    return changed;
}

// Writes the inner letters in the drawn order; true when that changed the word.
bool ClusterShuffle::placeInner(char *word, const std::uint32_t *ends, std::size_t m)
{
    const std::size_t innerStart = ends[0];
    char *out = word + innerStart;
    if (uniform_ == 2) // Cyrillic, Greek, Hebrew, Arabic...: letters of two bytes
        return placeUniform<2>(out, m);
    if (uniform_ == 3) // most of the basic plane's other scripts
        return placeUniform<3>(out, m);
    for (std::size_t k = 0; k < m; ++k) {
        const std::uint32_t letter = order_[k] + 1; // inner letters start at the second
        const std::size_t from = ends[letter - 1] - innerStart;
        const std::size_t size = ends[letter] - ends[letter - 1];
        std::memcpy(out, original_.data() + from, size);
        out += size;
    }
    return std::memcmp(word + innerStart, original_.data(), original_.size()) != 0;
}

std::size_t ClusterMarks::endAfter(std::size_t at) const
{
    const std::size_t bit = firstBit + at;
    std::size_t block = bit / 64;
    const std::uint64_t rest = bits[block] >> (bit % 64);
    if (rest != 0)
        return at + static_cast<std::size_t>(std::countr_zero(rest)) + 1;
    while (bits[++block] == 0) {
    }
    return block * 64 + static_cast<std::size_t>(std::countr_zero(bits[block])) - firstBit + 1;
}

std::size_t ClusterMarks::startBefore(std::size_t end) const
{
    // The last mark before the one of the byte end - 1, among the word's own.
    for (std::size_t bit = firstBit + end - 1; bit > firstBit;) {
        const std::size_t block = (bit - 1) / 64;
        std::uint64_t candidates = bits[block];
        if (const std::size_t below = bit - block * 64; below < 64)
            candidates &= (std::uint64_t{1} << below) - 1;
        if (block * 64 < firstBit)
            candidates &= ~((std::uint64_t{1} << (firstBit - block * 64)) - 1);
        if (candidates != 0)
            return block * 64 + 63 - static_cast<std::size_t>(std::countl_zero(candidates)) -
                   firstBit + 1;
        bit = block * 64;
    }
    return 0;
}

void ClusterShuffle::scrambleLetters(char *word, std::size_t length, std::size_t count)
{
    keyedLetters_ = 0;
    scrambleLong(word, length, count, LeadBytes{});
}

void ClusterShuffle::scrambleMarked(char *word, std::size_t length, std::size_t count,
                                    ClusterMarks marks)
{
    keyedLetters_ = 0;
    scrambleLong(word, length, count, MarkedClusters{marks});
}

// The shuffle of scramble() for a word too long to list its letters' ends: `letters`
// finds each letter's size and, from the end, where the last starts.
template <class Letters>
void ClusterShuffle::scrambleLong(char *word, std::size_t length, std::size_t count,
                                  const Letters &letters)
{
    if (length == count) {
        scrambleWordInPlace(word, length, *gen_);
        return;
    }
    std::size_t lastStart = letters.startBefore(word, length);
    if (count >= shortestForTrailingS && length - lastStart == 1 && word[lastStart] == 's' &&
        gen_->draw(4) > 0) {
        --count;
        length = lastStart;
        lastStart = letters.startBefore(word, length);
    }
    if (count < shortestScrambled)
        return;
    const std::size_t m = count - 2;
    const std::size_t innerStart = letters.size(word, 0);
    const std::size_t innerLength = lastStart - innerStart;
    const Letters inner = letters.from(innerStart);
    original_.assign(word + innerStart, word + lastStart);
    uniform_ = innerLength % m == 0 ? innerLength / m : 0;
    samples_.clear();
    samples_.reserve(m / samplesEvery + 1);
    for (std::size_t at = 0, i = 0; at < innerLength; ++i) {
        const std::size_t size = inner.size(original_.data(), at);
        if (size != uniform_)
            uniform_ = 0;
        if (i % samplesEvery == 0)
            samples_.push_back(static_cast<std::uint32_t>(at));
        at += size;
    }
    if (uniform_ != 0)
        samples_ = {};
    if (uniform_ != 0 && detail::lettersAlike(original_.data(), innerLength, uniform_))
        detail::skipAlikeAttempts(m, *gen_);
    else
        placeLongAttempts(word + innerStart, m, inner);
    // The copies of a word of millions of letters are given back, so memory shrinks
    // after it as the stream's buffer does.
    if (original_.size() > keptCopyBytes) {
        original_ = {};
        samples_ = {};
        longPool_ = {};
    }
}

// The attempts of scrambleLong() for m inner letters, written at `out`.
template <class Letters>
void ClusterShuffle::placeLongAttempts(char *out, std::size_t m, const Letters &inner)
{
    const std::size_t innerLength = original_.size();
    // The draws of drawOrder() for any m: the tree takes the same letters.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        longPool_.fill(m);
        char *to = out;
        // Drawn a batch at a time, then copied: the pool's walks stay in the cache
        // instead of taking turns with reads all over the word.
        for (std::size_t k = 0, left = m; k < m;) {
            const std::size_t batch = std::min(m - k, drawBatch);
            order_.resize(batch);
            for (std::size_t b = 0; b < batch; ++b, --left) {
                const std::uint32_t rank =
                    left >= 2 ? gen_->draw(static_cast<std::uint32_t>(left)) : 0;
                order_[b] = static_cast<std::uint32_t>(longPool_.take(rank));
            }
            for (const std::uint32_t index : order_) {
                const std::size_t at = letterAt(index, inner);
                const char *letter = original_.data() + at;
                if (uniform_ == 2) { // sizes the compiler knows move in one load and store
                    std::memcpy(to, letter, 2);
                    to += 2;
                } else if (uniform_ == 3) {
                    std::memcpy(to, letter, 3);
                    to += 3;
                } else {
                    const std::size_t size =
                        uniform_ != 0 ? uniform_ : inner.size(original_.data(), at);
                    std::memcpy(to, letter, size);
                    to += size;
                }
            }
            k += batch;
        }
        if (std::memcmp(out, original_.data(), innerLength) != 0)
            break;
    }
}

// Where inner letter `index` starts in original_.
template <class Letters>
std::size_t ClusterShuffle::letterAt(std::size_t index, const Letters &inner) const
{
    if (uniform_ != 0)
        return index * uniform_;
    std::size_t at = samples_[index / samplesEvery];
    for (std::size_t i = index % samplesEvery; i > 0; --i)
        at += inner.size(original_.data(), at);
    return at;
}

} // namespace quiffle::unicode
