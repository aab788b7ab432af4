// The random generator: a 32-bit linear congruential generator. A seeded run owns
// one, so nothing else (a banner's rotation, the About box) can take its draws; the
// one shared generator serves the About box, the banner rotation and runs without
// a seed of their own.
#pragma once

#include <cstdint>

namespace quiffle {

class Generator
{
public:
    explicit Generator(std::uint32_t seed = 0) : seed_(seed) {}

    // An integer from 0 to n - 1 (n >= 1); advances the seed once.
    std::uint32_t draw(std::uint32_t n)
    {
        seed_ = seed_ * 134775813u + 1u;
        return static_cast<std::uint32_t>((std::uint64_t{n} * seed_) >> 32);
    }

    std::uint32_t seed() const { return seed_; }
    void setSeed(std::uint32_t seed) { seed_ = seed; }

private:
    std::uint32_t seed_;
};

namespace detail {
inline Generator processGenerator;
}

// The seed of a second stream of draws beside a generator started from `seed`, so
// that what one kind of draw takes never shifts the other: the high half of
// SplitMix64's step over the seed and a constant that names the stream.
constexpr std::uint32_t secondStreamSeed(std::uint32_t seed)
{
    std::uint64_t z = (std::uint64_t{seed} ^ 0x5155494646ull) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

// The process-wide generator.
inline Generator &sharedGenerator()
{
    return detail::processGenerator;
}

// An integer from 0 to n - 1 (n >= 1) from the shared generator.
inline std::uint32_t RandomInt(std::uint32_t n)
{
    return detail::processGenerator.draw(n);
}

// Seeds the shared generator from the time of day in UTC, in milliseconds since
// midnight.
void SeedRandom();

// The seed SeedRandom() derives from a time of day.
std::uint32_t clockSeed(int hour, int minute, int second, int millisecond);

// The shared generator's seed.
std::uint32_t randomSeed();
void setRandomSeed(std::uint32_t seed);

} // namespace quiffle
