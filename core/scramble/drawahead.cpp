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

constexpr Step jump(std::size_t count)
{
    Step s{1u, 0u};
    for (std::size_t i = 0; i < count; ++i)
        s = {s.multiplier * multiplier, s.increment * multiplier + increment};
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

} // namespace quiffle::detail
