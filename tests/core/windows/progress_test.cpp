/*
 * Tests how a percentage held as a double becomes a whole gauge position and a short decimal text.
 * The text takes two steps: percentHundredths rounds to an integer number of hundredths, then
 * formatHundredths writes that integer with a given separator, so no rounding is left for the
 * writing. The gauge and the text round differently, the gauge sending ties to the even number and
 * the text sending them up.
 */
#include "core/windows/progress.h"

#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

TEST(GaugePosition, RoundsTiesToEven)
{
    // A tie goes to the even neighbour: 2.5 gives 2 and 62.5 gives 62, but 37.5 gives 38 and 99.5
    // gives 100. Rounding half up would fail on 2.5, 12.5 and 62.5.
    const struct
    {
        double p;
        int gauge;
    } rows[] = {
        {0, 0},     {0.125, 0}, {2.5, 2},    {12.5, 12}, {25, 25},   {37.5, 38},
        {62.5, 62}, {75, 75},   {99.5, 100}, {99.4, 99}, {100, 100},
    };
    for (const auto &row : rows)
        EXPECT_EQ(gaugePosition(row.p), row.gauge) << row.p;
}

namespace {

struct Rounding
{
    const char *name;
    double p;
    std::int64_t hundredths;
};

class PercentRounding : public ::testing::TestWithParam<Rounding>
{
};

struct Written
{
    const char *name;
    std::int64_t hundredths;
    const char *separator;
    const char *text;
};

class PercentText : public ::testing::TestWithParam<Written>
{
};

struct ClampRow
{
    const char *name;
    double p;
    int gauge;
};

constexpr double infinity = std::numeric_limits<double>::infinity();

// Values far outside 0..100 have no int to round to; the gauge stays at its ends.
class GaugeClamp : public ::testing::TestWithParam<ClampRow>
{
};

TEST_P(GaugeClamp, HoldsTheGaugeWithinItsRange)
{
    EXPECT_EQ(gaugePosition(GetParam().p), GetParam().gauge);
}

// Converting a double outside the range of int is undefined in C++, so 3e9, 1e300 and the
// infinities have to be limited before the conversion. NaN compares false with everything, so a
// plain pair of range checks would let it through; it must come out as 0.
INSTANTIATE_TEST_SUITE_P(Rows, GaugeClamp,
                         ::testing::Values(ClampRow{"JustPastTheTopShowsFull", 100.4, 100},
                                           ClampRow{"FarPastTheTopShowsFull", 1e300, 100},
                                           ClampRow{"PastTheRangeOfIntShowsFull", 3e9, 100},
                                           ClampRow{"InfinityShowsFull", infinity, 100},
                                           ClampRow{"JustBelowZeroShowsEmpty", -0.4, 0},
                                           ClampRow{"FarBelowZeroShowsEmpty", -1e300, 0},
                                           ClampRow{"BelowTheRangeOfIntShowsEmpty", -3e9, 0},
                                           ClampRow{"MinusInfinityShowsEmpty", -infinity, 0},
                                           ClampRow{"NotANumberShowsEmpty",
                                                    std::numeric_limits<double>::quiet_NaN(), 0},
                                           ClampRow{"NegativeZeroShowsEmpty", -0.0, 0},
                                           ClampRow{"SmallestPositiveShowsEmpty", 5e-324, 0}),
                         rowName);
} // namespace

TEST_P(PercentRounding, RoundsToHundredthsOnTheDecimalDigits)
{
    EXPECT_EQ(percentHundredths(GetParam().p), GetParam().hundredths) << GetParam().p;
}

// The double nearest to 2.675 lies slightly below it, so 267 is right. Multiplying by 100 first
// would round to exactly 267.5 and lead to 268, so the decision has to rest on the value itself.
// In the other direction, 50.049999999 is 5004.9999999 hundredths and gives 5005.
INSTANTIATE_TEST_SUITE_P(
    Percentages, PercentRounding,
    ::testing::Values(Rounding{"whole", 25, 2500}, Rounding{"one_decimal", 37.5, 3750},
                      Rounding{"a_third", 100.0 / 3, 3333}, Rounding{"two_thirds", 200.0 / 3, 6667},
                      Rounding{"third_decimal_five_rounds_up", 0.125, 13},
                      Rounding{"below_half_a_hundredth", 0.004, 0},
                      Rounding{"just_below_one_hundred", 99.996, 10000},
                      Rounding{"one_hundred", 100, 10000}, Rounding{"zero", 0, 0},
                      Rounding{"a_tenth", 0.1, 10}, Rounding{"half_a_hundredth", 0.005, 1},
                      Rounding{"binary_value_just_below_a_tie", 1.005, 100},
                      Rounding{"binary_value_just_below_a_tie_again", 2.675, 267},
                      Rounding{"almost_one_hundred", 99.99, 9999}, Rounding{"tiny", 1e-9, 0},
                      Rounding{"just_below_a_hundredth", 50.049999999, 5005},
                      // Positions whose percentage lies exactly half-way between two
                      // hundredths round up.
                      Rounding{"tie_one_in_eight_hundred", 1 * 100.0 / 800, 13},
                      Rounding{"tie_three_in_eight_hundred", 3 * 100.0 / 800, 38},
                      Rounding{"tie_five_in_eight_hundred", 5 * 100.0 / 800, 63},
                      Rounding{"tie_one_in_eight_thousand", 1 * 100.0 / 8000, 1},
                      Rounding{"tie_near_the_end", 799 * 100.0 / 800, 9988}),
    rowName);

// The whole part is the count divided by 100 and the decimals are the remainder: 3750 gives 37 and
// 50, and the trailing zero goes, leaving "37.5".
TEST_P(PercentText, UsesThePatternWithUpToTwoDecimals)
{
    EXPECT_EQ(formatHundredths(GetParam().hundredths, GetParam().separator), GetParam().text);
}

// A remainder below 10 needs its leading zero, so 1 is "0.01", and a zero remainder drops the
// separator too. The sign covers the whole number: -150 is "-1.5". The separator is a string
// because it may take several bytes. That expected text is split into two literals because a hex
// escape would otherwise swallow the digits 33 after it.
INSTANTIATE_TEST_SUITE_P(
    Hundredths, PercentText,
    ::testing::Values(Written{"whole_without_separator", 2500, ".", "25"},
                      Written{"one_decimal_without_trailing_zero", 3750, ".", "37.5"},
                      Written{"two_decimals", 3333, ".", "33.33"},
                      Written{"below_one_keeps_the_zero", 13, ".", "0.13"},
                      Written{"leading_zero_decimal", 1, ".", "0.01"}, Written{"zero", 0, ".", "0"},
                      Written{"one_hundred", 10000, ".", "100"},
                      Written{"no_thousands_separator", 123456, ".", "1234.56"},
                      Written{"comma_separator", 3750, ",", "37,5"},
                      Written{"separator_only_with_a_fraction", 10000, ",", "100"},
                      Written{"multi_byte_separator", 3333, "\xd9\xab",
                              "33\xd9\xab"
                              "33"},
                      Written{"negative", -150, ".", "-1.5"}),
    rowName);
