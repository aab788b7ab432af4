// The process-wide random generator: a 32-bit linear congruential generator
// shared by the scrambler, the About box and the banner rotation.
#pragma once

#include <cstdint>

namespace quiffle {

namespace detail {
inline std::uint32_t randomSeed = 0;
}

// An integer from 0 to n - 1 (n >= 1); advances the shared seed once.
inline std::uint32_t RandomInt(std::uint32_t n)
{
    detail::randomSeed = detail::randomSeed * 134775813u + 1u;
    return static_cast<std::uint32_t>((std::uint64_t{n} * detail::randomSeed) >> 32);
}

// Seeds the generator from the time of day in UTC, in milliseconds since midnight.
void SeedRandom();

// The seed SeedRandom() derives from a time of day.
std::uint32_t clockSeed(int hour, int minute, int second, int millisecond);

std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);

} // namespace quiffle
