#include "core/scramble/clustershuffle.h"

#include <algorithm>
#include <cstring>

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

// scrambleLetters() notes where every this many letters start and walks the rest.
constexpr std::size_t samplesEvery = 16;
constexpr std::size_t drawBatch = 4096;

std::size_t sequenceLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    return b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
}

} // namespace

void ClusterShuffle::scramble(char *word, const std::uint32_t *ends, std::size_t count)
{
    const std::size_t length = ends[count - 1];
    if (length == count) {
        // Letters of one byte each: the byte shuffle makes the very same draws.
        scrambleWordInPlace(word, length);
        return;
    }
    if (count >= shortestForTrailingS && length - ends[count - 2] == 1 && word[length - 1] == 's' &&
        RandomInt(4) > 0)
        --count; // the "s" stays where it is, after the shuffled part
    if (count < shortestScrambled)
        return;

    const std::size_t m = count - 2;
    const std::size_t innerStart = ends[0];
    const std::size_t innerLength = ends[count - 2] - innerStart;
    original_.assign(word + innerStart, word + innerStart + innerLength);
    uniform_ = innerLength % m == 0 ? innerLength / m : 0;
    for (std::size_t i = 1; uniform_ != 0 && i <= m; ++i)
        if (ends[i] - ends[i - 1] != uniform_)
            uniform_ = 0;
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        drawOrder(m);
        if (placeInner(word, ends, m))
            break;
    }
}

// order_[k] is the inner letter drawn k-th: RandomInt(m), RandomInt(m - 1), ...,
// RandomInt(2), each an index among the letters not yet drawn.
void ClusterShuffle::drawOrder(std::size_t m)
{
    order_.resize(m);
    if (m <= 16) {
        // The indices as bytes of one register, taken out as the byte shuffle does.
        detail::Packed16 pool = 0;
        for (std::size_t i = 0; i < m; ++i)
            pool |= static_cast<detail::Packed16>(i) << (8 * i);
        std::size_t k = 0;
        for (std::size_t left = m; left >= 2; --left, ++k)
            order_[k] = static_cast<std::uint32_t>(
                detail::takeByte(pool, RandomInt(static_cast<std::uint32_t>(left))));
        order_[k] = static_cast<std::uint32_t>(pool & 0xFF);
        return;
    }
    if (m <= shiftLimit) {
        pool_.resize(m);
        for (std::size_t i = 0; i < m; ++i)
            pool_[i] = static_cast<std::uint32_t>(i);
        std::size_t left = m;
        for (std::size_t k = 0; left >= 2; ++k, --left) {
            const std::uint32_t r = RandomInt(static_cast<std::uint32_t>(left));
            order_[k] = pool_[r];
            std::memmove(&pool_[r], &pool_[r + 1], (left - r - 1) * sizeof pool_[0]);
        }
        order_[m - 1] = pool_[0];
        return;
    }
    longPool_.fill(m);
    for (std::size_t k = 0, left = m; k < m; ++k, --left) {
        const std::uint32_t rank = left >= 2 ? RandomInt(static_cast<std::uint32_t>(left)) : 0;
        order_[k] = static_cast<std::uint32_t>(longPool_.take(rank));
    }
}

// Writes the inner letters in the drawn order; true when that changed the word.
bool ClusterShuffle::placeInner(char *word, const std::uint32_t *ends, std::size_t m)
{
    const std::size_t innerStart = ends[0];
    char *out = word + innerStart;
    if (uniform_ == 2) { // Cyrillic, Greek, Hebrew, Arabic...: letters of two bytes
        for (std::size_t k = 0; k < m; ++k)
            std::memcpy(out + 2 * k, original_.data() + 2 * std::size_t{order_[k]}, 2);
        return std::memcmp(out, original_.data(), original_.size()) != 0;
    }
    if (uniform_ == 3) { // most of the basic plane's other scripts
        for (std::size_t k = 0; k < m; ++k)
            std::memcpy(out + 3 * k, original_.data() + 3 * std::size_t{order_[k]}, 3);
        return std::memcmp(out, original_.data(), original_.size()) != 0;
    }
    for (std::size_t k = 0; k < m; ++k) {
        const std::uint32_t letter = order_[k] + 1; // inner letters start at the second
        const std::size_t from = ends[letter - 1] - innerStart;
        const std::size_t size = ends[letter] - ends[letter - 1];
        std::memcpy(out, original_.data() + from, size);
        out += size;
    }
    return std::memcmp(word + innerStart, original_.data(), original_.size()) != 0;
}

void ClusterShuffle::scrambleLetters(char *word, std::size_t length, std::size_t count)
{
    if (length == count) {
        scrambleWordInPlace(word, length);
        return;
    }
    if (count >= shortestForTrailingS && word[length - 1] == 's' && RandomInt(4) > 0) {
        --count;
        --length;
    }
    if (count < shortestScrambled)
        return;
    std::size_t lastStart = length - 1;
    while ((static_cast<unsigned char>(word[lastStart]) & 0xC0) == 0x80)
        --lastStart;
    const std::size_t m = count - 2;
    const std::size_t innerStart = sequenceLength(word[0]);
    const std::size_t innerLength = lastStart - innerStart;
    original_.assign(word + innerStart, word + lastStart);
    uniform_ = innerLength % m == 0 ? innerLength / m : 0;
    samples_.clear();
    for (std::size_t at = 0, i = 0; at < innerLength; ++i) {
        const std::size_t size = sequenceLength(original_[at]);
        if (size != uniform_)
            uniform_ = 0;
        if (i % samplesEvery == 0)
            samples_.push_back(static_cast<std::uint32_t>(at));
        at += size;
    }
    if (uniform_ != 0)
        samples_ = {};
    // The draws of drawOrder() for any m: the tree takes the same letters.
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        longPool_.fill(m);
        char *out = word + innerStart;
        // Drawn a batch at a time, then copied: the pool's walks stay in the cache
        // instead of taking turns with reads all over the word.
        for (std::size_t k = 0, left = m; k < m;) {
            const std::size_t batch = std::min(m - k, drawBatch);
            order_.resize(batch);
            for (std::size_t b = 0; b < batch; ++b, --left) {
                const std::uint32_t rank =
                    left >= 2 ? RandomInt(static_cast<std::uint32_t>(left)) : 0;
                order_[b] = static_cast<std::uint32_t>(longPool_.take(rank));
            }
            for (const std::uint32_t index : order_) {
                const char *letter = original_.data() + letterAt(index);
                if (uniform_ == 2) { // sizes the compiler knows move in one load and store
                    std::memcpy(out, letter, 2);
                    out += 2;
                } else if (uniform_ == 3) {
                    std::memcpy(out, letter, 3);
                    out += 3;
                } else {
                    const std::size_t size = uniform_ != 0 ? uniform_ : sequenceLength(*letter);
                    std::memcpy(out, letter, size);
                    out += size;
                }
            }
            k += batch;
        }
        if (std::memcmp(word + innerStart, original_.data(), innerLength) != 0)
            break;
    }
}

// Where inner letter `index` starts in original_.
std::size_t ClusterShuffle::letterAt(std::size_t index) const
{
    if (uniform_ != 0)
        return index * uniform_;
    std::size_t at = samples_[index / samplesEvery];
    for (std::size_t i = index % samplesEvery; i > 0; --i)
        at += sequenceLength(original_[at]);
    return at;
}

} // namespace quiffle::unicode
