/*
 * Pins the generator to exact values. A draw first advances the one global seed to seed *
 * 134775813 + 1 modulo 2^32, then scales the new seed to the bound with a 64-bit product shifted
 * right by 32, so tests set the seed before they draw.
 */
#include "core/scramble/random.h"

#include <gtest/gtest.h>

using namespace quiffle;

TEST(Random, FollowsTheCongruentialRecurrence)
{
    setRandomSeed(0);
    // seed 0 -> 1: floor(10 * 1 / 2^32) = 0
    EXPECT_EQ(RandomInt(10), 0u);
    EXPECT_EQ(randomSeed(), 1u);
    // seed 1 -> 134775814
    EXPECT_EQ(RandomInt(1000), static_cast<std::uint32_t>((1000ull * 134775814ull) >> 32));
    EXPECT_EQ(randomSeed(), 134775814u);
    // The product wraps modulo 2^32.
    setRandomSeed(0xFFFFFFFFu);
    RandomInt(1);
    EXPECT_EQ(randomSeed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(Random, StaysBelowItsBound)
{
    setRandomSeed(12345);
    for (std::uint32_t n : {1u, 2u, 3u, 7u, 100u, 0xFFFFFFFFu})
        for (int i = 0; i < 1000; ++i)
            EXPECT_LT(RandomInt(n), n);
}

TEST(Random, ClockSeedCountsMillisecondsOfTheDay)
{
    EXPECT_EQ(clockSeed(0, 0, 0, 0), 0u);
    // 3600000 + 120000 + 3000 + 4 = 3723004.
    EXPECT_EQ(clockSeed(1, 2, 3, 4), 3723004u);
    EXPECT_EQ(clockSeed(23, 59, 59, 999), 86399999u);
    SeedRandom();
    EXPECT_LT(randomSeed(), 86400000u);
}
