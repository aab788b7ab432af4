#include "core/scramble/drawahead.h"

namespace quiffle::detail {

namespace {

constexpr std::uint32_t multiplier = 134775813u;
constexpr std::uint32_t increment = 1u;

// Independent chains, each jumping this many seeds at a time, so the compiler
// runs them side by side in vector registers with no chain waiting on another.
constexpr std::size_t lanes = 32;

struct Step
{
    std::uint32_t multiplier;
    std::uint32_t increment;
};

// The step of `count` seeds at once, from the steps of 1, 2, 4... seeds: a jump of
// billions costs a few dozen multiplies.
constexpr Step jump(std::uint64_t count)
{
    Step s{1u, 0u};
    for (Step power{multiplier, increment}; count != 0; count >>= 1) {
        if (count & 1)
            s = {s.multiplier * power.multiplier, s.increment * power.multiplier + power.increment};
        power = {power.multiplier * power.multiplier,
                 power.increment * power.multiplier + power.increment};
    }
    return s;
}

constexpr Step laneJump = jump(lanes);

} // namespace

void fillDraws(std::uint32_t *block, std::uint32_t seed, std::size_t count)
{
    block[0] = seed;
    for (std::size_t i = 1; i <= lanes && i <= count; ++i)
        block[i] = block[i - 1] * multiplier + increment;
    for (std::size_t i = lanes + 1; i <= count; ++i)
        block[i] = block[i - lanes] * laneJump.multiplier + laneJump.increment;
}

std::uint32_t seedAfterDraws(std::uint32_t seed, std::uint64_t count)
{
    const Step s = jump(count);
    return seed * s.multiplier + s.increment;
}

} // namespace quiffle::detail
