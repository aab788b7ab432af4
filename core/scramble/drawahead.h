// Draws of the shared generator worked out ahead, a block at a time. The seeds
// follow one another whatever each draw is for, so they can be found before the
// words that use them and no word waits on the generator's chain of multiplies.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiffle::detail {

// Seeds in a block: the one the block starts from, then those that follow it.
constexpr std::size_t drawsPerBlock = 4096;

// Writes `seed` and the `count` seeds that follow it to block[0..count].
void fillDraws(std::uint32_t *block, std::uint32_t seed, std::size_t count = drawsPerBlock);

// The seed `count` draws after `seed`, found in log time.
std::uint32_t seedAfterDraws(std::uint32_t seed, std::uint64_t count);

// A cursor over a block of drawsPerBlock + 1 seeds the caller owns. Kept in a
// local variable, it lives in registers: stores into the text cannot alias it.
class DrawAhead
{
public:
    // The first block may hold fewer draws: a short text needs no more than its length.
    DrawAhead(std::uint32_t *block, std::uint32_t seed, std::size_t first = drawsPerBlock)
        : block_(block)
    {
        restart(seed, first);
    }

    // RandomInt(n) of the next draw, leaving it to come.
    std::uint32_t peek(std::uint32_t n) const { return scaled(n, *next_); }
    // RandomInt(n) of the next draw.
    std::uint32_t take(std::uint32_t n) { return scaled(n, *next_++); }
    // RandomInt(n) of the draw `ahead` places after the next.
    std::uint32_t peekAt(std::size_t ahead, std::uint32_t n) const
    {
        return scaled(n, next_[ahead]);
    }
    void skip(std::size_t count) { next_ += count; }

    // Bit i is RandomInt(2) of the i-th draw to come, for the next 16 draws (the
    // sign bit of each seed).
    unsigned halves16() const
    {
#if defined(__SSE2__)
        unsigned bits = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(next_ + 4 * i));
            bits |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(v))) << (4 * i);
        }
        return bits;
#else
        unsigned bits = 0;
        for (int i = 0; i < 16; ++i)
            bits |= (next_[i] >> 31) << i;
        return bits;
#endif
    }

    // Makes sure at least `count` draws are ready (count <= drawsPerBlock).
    void reserve(std::size_t count)
    {
        if (static_cast<std::size_t>(end_ - next_) < count)
            restart(seed());
    }

    // The generator's seed once the draws taken so far have been made.
    std::uint32_t seed() const
    {
        return next_[-1];
    }

    // Moves past `count` draws that were made elsewhere and left the generator at
    // `seed`: within the block when they fit, so a long word drawn from its own
    // generator costs no block worked out again.
    void advance(std::uint64_t count, std::uint32_t seed)
    {
        if (count < static_cast<std::uint64_t>(end_ - next_))
            next_ += count;
        else
            restart(seed);
    }

    // Moves past the draws made elsewhere that left the generator at `seed`: to
    // where the block holds it (no seed comes twice in a block), or to a block
    // worked out from it.
    void follow(std::uint32_t seed)
    {
        for (const std::uint32_t *at = next_ - 1; at < end_; ++at) {
            if (*at == seed) {
                next_ = at + 1;
                return;
            }
        }
        restart(seed);
    }

    // Drops the draws to come and works out a block from `seed` on.
    void restart(std::uint32_t seed, std::size_t count = drawsPerBlock)
    {
        fillDraws(block_, seed, count);
        next_ = block_ + 1;
        end_ = next_ + count;
    }

private:
    static std::uint32_t scaled(std::uint32_t n, std::uint32_t seed)
    {
        return static_cast<std::uint32_t>((std::uint64_t{n} * seed) >> 32);
    }

    std::uint32_t *block_;
    const std::uint32_t *next_ = nullptr;
    const std::uint32_t *end_ = nullptr; // after the last draw worked out
};

} // namespace quiffle::detail
