// The seed of one record's variant, derived from the run's seed: the same for every
// number of threads, however the input arrives and whatever the other records are.
#pragma once

#include <cstdint>

namespace quiffle::engine {

// The name of the derivation, for the key's header and --version.
inline constexpr const char *derivedSeedAlgorithm = "splitmix64/1";

namespace seedmix {
// SplitMix64's step: an increment by the golden ratio, then its finaliser.
constexpr std::uint64_t splitMix64(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace seedmix

// seed(run, r, v) = high 32 bits of s(s(s(run) xor r) xor v), with s SplitMix64's
// step, r the record's 0-based number and v the variant's 0-based number.
constexpr std::uint32_t derivedSeed(std::uint32_t runSeed, std::uint64_t record,
                                    std::uint64_t variant)
{
    using seedmix::splitMix64;
    return static_cast<std::uint32_t>(
        splitMix64(splitMix64(splitMix64(runSeed) ^ record) ^ variant) >> 32);
}

} // namespace quiffle::engine
