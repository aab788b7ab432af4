/*
 * Verifies where a window's client area lands when it is fitted into a screen area and centred
 * with its frame. Each row gives the wanted and minimum client sizes, the frame margins and the
 * area, and names the resulting client rectangle. PrintTo stands in the namespace of ScreenRect
 * because GoogleTest finds it by argument-dependent lookup.
 */
#include "core/windows/screenfit.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace quiffle {

// A rectangle in a failure message as position and size, not as bytes.
void PrintTo(const ScreenRect &r, std::ostream *out)
{
    *out << r.left << "," << r.top << " " << r.width << "x" << r.height;
}

} // namespace quiffle

namespace {

struct FitRow
{
    const char *name;
    ClientSize wanted;
    ClientSize minimum;
    FrameMargins frame;
    ScreenRect area;
    ScreenRect client; // where the client area ends up
};

constexpr ClientSize design{693, 679};
constexpr ClientSize small{300, 200};
// The frame takes 1 at each side, 20 above and 5 below, so the design size needs 695 by 704 on
// screen.
constexpr FrameMargins openboxFrame{1, 20, 1, 5};

} // namespace

class FitAndCentreRows : public ::testing::TestWithParam<FitRow>
{
};

TEST_P(FitAndCentreRows, PlacesTheClientArea)
{
    const FitRow &row = GetParam();
    EXPECT_EQ(fitAndCentre(row.wanted, row.minimum, row.frame, row.area), row.client);
}

// Down the large screen: (1024 - 704) / 2 = 160, plus 20 for the title bar gives 180. Shrinking
// takes the frame off the area: 640 - 2 = 638 and 512 - 25 = 487. The area's own origin is added
// last: 30 + 48 + 20 = 98 beside the panel. A minimum too large for the area stays at its top left
// corner, 10 + 1 and 10 + 20, instead of being centred to a negative offset.
INSTANTIATE_TEST_SUITE_P(
    Rows, FitAndCentreRows,
    ::testing::Values(
        // (1280 - 695) div 2 = 292 for the frame, the client 1 further in.
        FitRow{"LargeScreenKeepsTheDesignSize",
               design,
               small,
               openboxFrame,
               {0, 0, 1280, 1024},
               {293, 180, 693, 679}},
        FitRow{"ScaleTwoOn1280x1024ShrinksToTheArea",
               design,
               small,
               openboxFrame,
               {0, 0, 640, 512},
               {1, 20, 638, 487}},
        FitRow{"OnlyTheSideThatDoesNotFitShrinks",
               design,
               small,
               openboxFrame,
               {0, 0, 1024, 600},
               {165, 20, 693, 575}},
        FitRow{"AreaBesideAPanelAndOnASecondScreen",
               design,
               small,
               openboxFrame,
               {1330, 30, 600, 800},
               {1331, 98, 598, 679}},
        FitRow{
            "OddRemainderIsTruncated", {50, 50}, {10, 10}, {}, {0, 0, 101, 101}, {25, 25, 50, 50}},
        FitRow{"UnknownFrameCountsAsNone", design, small, {}, {0, 0, 640, 512}, {0, 0, 640, 512}},
        FitRow{"MinimumLargerThanTheAreaKeepsTheTitleBarOnScreen",
               design,
               {700, 600},
               openboxFrame,
               {10, 10, 640, 512},
               {11, 30, 700, 600}}),
    rowName);
