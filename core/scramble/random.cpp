/*
 * Seeds the process-wide generator from the UTC clock or from a caller's value, and reads its seed
 * back.
 */
#include "core/scramble/random.h"

#include <chrono>

namespace quiffle {

std::uint32_t clockSeed(int hour, int minute, int second, int millisecond)
{
    return static_cast<std::uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
}

void SeedRandom()
{
    using namespace std::chrono;
    const auto now = system_clock::now().time_since_epoch();
    // The remainder is the time since UTC midnight, at most 86399999 ms, so the cast below loses
    // nothing.
    const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
    detail::processGenerator.setSeed(static_cast<std::uint32_t>(msOfDay));
}

std::uint32_t randomSeed()
{
    return detail::processGenerator.seed();
}

void setRandomSeed(std::uint32_t seed)
{
    detail::processGenerator.setSeed(seed);
}

} // namespace quiffle
