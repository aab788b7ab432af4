/*
 * Pins down the two forms in which a percentage of progress is shown: a whole gauge position and a
 * text with at most two decimals. They round ties differently: the gauge goes to the even number,
 * so 2.5 gives 2 and 37.5 gives 38, while the text goes up, so 0.125 gives 0.13. Tables cover
 * ordinary values, and a parameterised suite then drives the gauge alone with values beyond its
 * ends, the infinities and NaN.
 */
#include "core/progress.h"

#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace quiffle;

TEST(GaugePosition, RoundsTiesToEven)
{
    const struct
    {
        double p;
        int gauge;
    } rows[] = {
        {0, 0},     {0.125, 0}, {2.5, 2},    {12.5, 12}, {25, 25},   {37.5, 38},
        {62.5, 62}, {75, 75},   {99.5, 100}, {99.4, 99}, {100, 100},
    };
    for (const auto &row : rows)
        EXPECT_EQ(GaugePosition(row.p), row.gauge) << row.p;
}

TEST(PercentText, UsesPatternWithUpToTwoDecimals)
{
    const struct
    {
        double p;
        const char *text;
    } rows[] = {
        {25, "25"},           {37.5, "37.5"},  {100.0 / 3, "33.33"},
        {200.0 / 3, "66.67"}, {0.125, "0.13"}, {0.004, "0"},
        {99.996, "100"},      {100, "100"},    {0, "0"},
        {12.5, "12.5"},       {0.1, "0.1"},    {62.5, "62.5"},
        {0.005, "0.01"},      {1.005, "1"},    {2.675, "2.67"},
        {99.99, "99.99"},     {1e-9, "0"},     {50.049999999, "50.05"},
    };
    // The double itself is rounded, not its decimal spelling: 2.675 and 1.005 are stored slightly
    // below the tie and go down, 0.005 slightly above and goes up. Trailing zeros are dropped, so
    // 99.996 gives "100".
    for (const auto &row : rows)
        EXPECT_EQ(FormatPercent(row.p, "."), row.text) << row.p;
}

TEST(PercentText, WritesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatPercent(37.5, ","), "37,5");
    EXPECT_EQ(FormatPercent(100, ","), "100");
    // The separator may be several bytes long. The expected text is split so that "33" is not read
    // as part of the \xab escape.
    EXPECT_EQ(FormatPercent(100.0 / 3, "\xd9\xab"), "33\xd9\xab"
                                                    "33");
}

TEST(PercentText, TiesOfTextPositionsRoundUp)
{
    // Positions whose percentage lies exactly half-way between two hundredths.
    EXPECT_EQ(FormatPercent(1 * 100.0 / 800, "."), "0.13");
    EXPECT_EQ(FormatPercent(3 * 100.0 / 800, "."), "0.38");
    // Exactly 0.625, which binary holds without error. Rounding half to even would give 0.62.
    EXPECT_EQ(FormatPercent(5 * 100.0 / 800, "."), "0.63");
    // 0.0125, which is nearer to 0.01 than to 0.02.
    EXPECT_EQ(FormatPercent(1 * 100.0 / 8000, "."), "0.01");
    EXPECT_EQ(FormatPercent(799 * 100.0 / 800, "."), "99.88");
}

namespace {

struct ClampRow
{
    const char *name;
    double p;
    int gauge;
};

// GoogleTest finds this by argument lookup; without it a failing row would be printed as raw
// bytes.
void PrintTo(const ClampRow &row, std::ostream *out)
{
    *out << row.name;
}

std::string clampRowName(const ::testing::TestParamInfo<ClampRow> &info)
{
    return info.param.name;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

// Values far outside 0..100 have no int to round to; the gauge stays at its ends.
class GaugeClamp : public ::testing::TestWithParam<ClampRow>
{
};

TEST_P(GaugeClamp, HoldsTheGaugeWithinItsRange)
{
    EXPECT_EQ(GaugePosition(GetParam().p), GetParam().gauge);
}

// NaN compares false with both ends of the range, so it needs a row of its own. 5e-324 is the
// smallest positive double.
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
                         clampRowName);
