/*
 * Covers the arithmetic that places text on a printed page: margins from the printer's resolution
 * and offsets, the line step, the split into pages and the width for laying text out on screen.
 * The page tests compare two routes to the same result, since walking the lines with advanceLine
 * must agree with pageCount and placeOfLine, which work from a line number or count. Most of them
 * share one 600 dpi page whose text runs from 400 to 6200.
 */
#include "core/windows/printpage.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The device values stand in the order resolution across and down, offset across and down, then
// page width and height. The expected ones are mx, my, left, top, right, bottom.
struct GeometryCase
{
    std::string name;
    PrinterDevice device;
    PageGeometry expected;
};

class PageGeometryTest : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(PageGeometryTest, MarginsAreHalfAnInchBeyondTheOffsets)
{
    const GeometryCase &c = GetParam();
    const PageGeometry g = computePageGeometry(c.device);
    EXPECT_EQ(g.mx, c.expected.mx);
    EXPECT_EQ(g.my, c.expected.my);
    EXPECT_EQ(g.left, c.expected.left);
    EXPECT_EQ(g.top, c.expected.top);
    EXPECT_EQ(g.right, c.expected.right);
    EXPECT_EQ(g.bottom, c.expected.bottom);
}

// At 600 dpi half an inch is 300, so left is 100 + 300 = 400 and right is 4800 - 400 = 4400. Odd
// resolutions round the half up: 203 gives 102 and 301 gives 151. The last rows keep the two
// directions apart, so swapping across and down shows up.
INSTANTIATE_TEST_SUITE_P(Printers, PageGeometryTest,
                         ::testing::Values(GeometryCase{"laser600dpi",
                                                        {600, 600, 100, 100, 4800, 6600},
                                                        {300, 300, 400, 400, 4400, 6200}},
                                           GeometryCase{"label203dpiRoundsHalfInchUp",
                                                        {203, 203, 0, 0, 1000, 1200},
                                                        {102, 102, 102, 102, 898, 1098}},
                                           GeometryCase{"pdfA4At1200dpi",
                                                        {1200, 1200, 167, 167, 9583, 13699},
                                                        {600, 600, 767, 767, 8816, 12932}},
                                           GeometryCase{"differentResolutionsAcrossAndDown",
                                                        {300, 301, 10, 20, 2400, 3300},
                                                        {150, 151, 160, 171, 2240, 3129}},
                                           GeometryCase{"noOffsets",
                                                        {72, 72, 0, 0, 595, 842},
                                                        {36, 36, 36, 36, 559, 806}}),
                         rowName);

struct StepCase
{
    const char *name;
    int h;
    int step;
};

class LineStepTest : public ::testing::TestWithParam<StepCase>
{
};

// Height 3 gives 3.6 and so 4, height 137 gives 164.4 and so 164. The product is a multiple of
// 0.2, so it never falls half-way between two whole numbers.
TEST_P(LineStepTest, IsTheNearestWholeNumberToOnePointTwoTimesTheHeight)
{
    EXPECT_EQ(lineStep(GetParam().h), GetParam().step);
}

INSTANTIATE_TEST_SUITE_P(Heights, LineStepTest,
                         ::testing::Values(StepCase{"height100", 100, 120},
                                           StepCase{"height1", 1, 1}, StepCase{"height2", 2, 2},
                                           StepCase{"height3", 3, 4}, StepCase{"height4", 4, 5},
                                           StepCase{"height0", 0, 0},
                                           StepCase{"height137", 137, 164},
                                           StepCase{"height1000000", 1000000, 1200000}),
                         rowName);

// The text area is 5800 high. Lines of height 100 stand 120 apart on it.
const PageGeometry laser = computePageGeometry({600, 600, 100, 100, 4800, 6600});

// The places a job gives its lines when it walks them one by one, as it prints.
std::vector<LinePlace> walk(long long lines, int h, const PageGeometry &page)
{
    std::vector<LinePlace> places;
    LinePlace at{0, page.top};
    for (long long i = 0; i < lines; ++i) {
        places.push_back(at);
        // The last argument tells advanceLine whether another line follows. The place it returns
        // after the last line is not stored, so it cannot add to the walked pages.
        const NextLine next = advanceLine(at.y, h, page, i + 1 < lines);
        at = {at.page + (next.newPage ? 1 : 0), next.y};
    }
    return places;
}

TEST(Pagination, LaserPageHoldsFortyEightLinesOfHeightOneHundred)
{
    // The last line on a page needs only its height, not a full step: 47 * 120 + 100 = 5740 fits
    // in 5800. Dividing 5800 by 120 gives 48 as well, with 40 left over.
    EXPECT_EQ(linesPerPage(100, laser), 48);
    const auto places = walk(49, 100, laser);
    EXPECT_EQ(places[47].page, 0);
    EXPECT_EQ(places[47].y, 6040); // ends at 6140, above 6200
    EXPECT_EQ(places[48].page, 1); // a 49th would end at 6260
    EXPECT_EQ(places[48].y, 400);
}

struct PagesCase
{
    std::string name;
    long long lines;
    long long pages;
};

class PageCountTest : public ::testing::TestWithParam<PagesCase>
{
};

// Page numbers start at 0, so the count is the last line's page plus one, and an empty walk must
// be caught before back() is called.
TEST_P(PageCountTest, WalkingTheLinesFillsThesePages)
{
    const PagesCase &c = GetParam();
    EXPECT_EQ(pageCount(c.lines, 100, laser), c.pages);
    const auto places = walk(c.lines, 100, laser);
    const long long walked = places.empty() ? 0 : places.back().page + 1;
    EXPECT_EQ(walked, c.pages);
    // Each line is looked up directly by its number and compared with the walk. ASSERT ends the
    // test at the first difference, which keeps the 14407-line row from flooding the output.
    for (long long i = 0; i < c.lines; ++i) {
        const LinePlace p = placeOfLine(i, 100, laser);
        ASSERT_EQ(p.page, places[i].page) << "line " << i;
        ASSERT_EQ(p.y, places[i].y) << "line " << i;
    }
}

// The counts sit on both sides of a page border at 48 lines per page: 48 and 96 must not open an
// empty page, while 49 must open a second one.
INSTANTIATE_TEST_SUITE_P(Texts, PageCountTest,
                         ::testing::Values(PagesCase{"noLinesNoPage", 0, 0},
                                           PagesCase{"oneLineOnePage", 1, 1},
                                           PagesCase{"exactlyFullPageNoEmptyPageAfter", 48, 1},
                                           PagesCase{"oneLineMoreStartsASecondPage", 49, 2},
                                           PagesCase{"twoFullPagesNoEmptyThird", 96, 2},
                                           PagesCase{"severalHundredPages", 48 * 300 + 7, 301}),
                         rowName);

TEST(Pagination, PageTooShortForALineStillTakesOneLineAtTheTop)
{
    // The margins of 300 leave the text 300 to 400, exactly one line of height 100. A second line
    // would start at 420, so three lines take pages 0, 1 and 2, each at the top.
    const PageGeometry tiny = computePageGeometry({600, 600, 0, 0, 4800, 700});
    EXPECT_EQ(linesPerPage(100, tiny), 1);
    const auto places = walk(3, 100, tiny);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(places[i].page, i);
        EXPECT_EQ(places[i].y, tiny.top);
    }
}

TEST(Pagination, ALineFitsOnlyWhenItEndsAtOrAboveTheBottom)
{
    // The 600 dpi laser page: text from 400 to 6200, 5800 pixels.
    const PageGeometry laser = computePageGeometry({600, 600, 100, 100, 4800, 6600});
    // The limit itself fits: 400 + 5800 = 6200. Zero and negative heights are refused, and for
    // 2147483647 the sum of top and height would overflow an int, yet the answer must still be
    // false.
    const struct
    {
        int h;
        bool fits;
    } rows[] = {
        {100, true},         {5800, true}, {5801, false},  {27300, false},
        {2147483647, false}, {0, false},   {-10479, false}}; // an overflowing 1638-point font
    for (const auto &row : rows)
        EXPECT_EQ(lineFitsPage(row.h, laser), row.fits) << "h = " << row.h;
    const PageGeometry tiny = computePageGeometry({600, 600, 0, 0, 4800, 700});
    EXPECT_TRUE(lineFitsPage(100, tiny)) << "exactly the room between its margins";
    EXPECT_FALSE(lineFitsPage(101, tiny));
}

// The two samples are the widths of the same text on screen and on the printer; their ratio turns
// printer pixels into screen pixels.
struct WidthCase
{
    std::string name;
    PageGeometry page;
    int screenSample;
    int printerSample;
    int width;
};

class LayoutWidthTest : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(LayoutWidthTest, IsThePrintedWidthInScreenPixelsRoundedDown)
{
    const WidthCase &c = GetParam();
    EXPECT_EQ(layoutWidth(c.page, c.screenSample, c.printerSample), c.width);
}

// The laser page has 4400 - 400 = 4000 pixels between its margins, so 4000 * 300 / 2400 = 500. The
// result is at least 1, both when right lies left of left (400 - 500) and when the printer sample
// is 0 and cannot be divided by.
INSTANTIATE_TEST_SUITE_P(
    Scales, LayoutWidthTest,
    ::testing::Values(WidthCase{"laserAtOneEighth", laser, 300, 2400, 500},
                      WidthCase{"fractionRoundsDown", laser, 301, 2400, 501}, // 501.67
                      WidthCase{"samePixelsOnBoth", laser, 100, 100, 4000},
                      WidthCase{"noRoomOnThePageStillOnePixel", {0, 0, 500, 0, 400, 0}, 1, 1, 1},
                      WidthCase{"emptyPrinterSampleStillOnePixel", laser, 300, 0, 1}),
    rowName);

} // namespace
