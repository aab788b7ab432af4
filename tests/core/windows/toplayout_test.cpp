/*
 * Checks the positions of buttons, captions and panes as a window changes width. SourceBar replays
 * the sequence of a resize: controls first follow their anchors from the old width to the new one,
 * then the rule for the bar corrects them. Because each step starts from the positions the last
 * one left, the tests go through chains of widths, narrow and wide again. The last two tests check
 * plain integer arithmetic for the split and for centring.
 */
#include "core/windows/toplayout.h"

#include <gtest/gtest.h>

using namespace quiffle;

namespace {

// The source bar as the window builds it, resized step by step like a drag.
struct SourceBar
{
    int width = 0;
    BarControl open{5, 75, Anchors::LeftTop};
    BarControl saveAs{85, 75, Anchors::LeftTop};
    BarControl quiffle{0, 75, Anchors::TopRight};
    BarControl caption{8, 56, Anchors::LeftTop};

    // Quiffle is 75 wide and keeps 5 free on its right, hence w - 80.
    explicit SourceBar(int w) : width(w) { quiffle.left = w - 80; }

    void resize(int w)
    {
        // followAnchors needs both the old and the new width, so width may change only after the
        // loop. The rule comes last, because it places the pair against the position that Quiffle
        // has just taken.
        for (BarControl *c : {&open, &saveAs, &quiffle, &caption})
            followAnchors(*c, width, w);
        width = w;
        panelTopInRule(width, open, saveAs, quiffle, caption);
    }
};

} // namespace

TEST(SourceBarRule, ButtonsStayLeftWhileThereIsRoom)
{
    SourceBar bar(340);
    // This is the narrowest width with room: Save As ends at 160 and Quiffle starts at 245 - 80 =
    // 165, which leaves the gap of 5.
    bar.resize(245);
    EXPECT_EQ(bar.open.left, 5);
    EXPECT_EQ(bar.saveAs.left, 85);
    EXPECT_EQ(bar.quiffle.left, 165);
}

TEST(SourceBarRule, ButtonsTravelWithQuiffleWhenNarrowAndReturn)
{
    SourceBar bar(340);
    // Steps of 7 cross the point where the anchors change in the middle of a drag, so errors would
    // add up over the steps.
    for (int w = 340; w >= 200; w -= 7)
        bar.resize(w);
    bar.resize(200);
    // The buttons stand 80 apart, measured from Quiffle: 200 - 80 = 120, then 40 and -40.
    EXPECT_EQ(bar.quiffle.left, 120);
    EXPECT_EQ(bar.saveAs.left, 40);
    EXPECT_EQ(bar.open.left, -40);
    EXPECT_EQ(bar.open.anchors, Anchors::TopRight);
    // Past the left edge, still keeping the gaps.
    bar.resize(100);
    EXPECT_EQ(bar.open.left, -140);
    EXPECT_EQ(bar.saveAs.left, -60);
    // Widening brings the pair back to 5 and 85 once Open would stand right of 5.
    bar.resize(244);
    EXPECT_EQ(bar.open.left, 4);
    bar.resize(260);
    EXPECT_EQ(bar.open.left, 5);
    EXPECT_EQ(bar.saveAs.left, 85);
    EXPECT_EQ(bar.open.anchors, Anchors::LeftTop);
    bar.resize(400);
    EXPECT_EQ(bar.open.left, 5);
}

TEST(SourceBarRule, CaptionFollowsTheRightEdgeBelowItsWidth)
{
    SourceBar bar(300);
    // The caption is 56 wide and keeps 5 on its right, so its left is the smaller of 8 and w - 61.
    // Both are 8 at width 69; at 60 it is -1.
    bar.resize(69);
    EXPECT_EQ(bar.caption.left, 8);
    bar.resize(60);
    EXPECT_EQ(bar.caption.left, -1);
    EXPECT_EQ(bar.caption.anchors, Anchors::TopRight);
    bar.resize(50);
    EXPECT_EQ(bar.caption.left, -11);
    bar.resize(300);
    EXPECT_EQ(bar.caption.left, 8);
    EXPECT_EQ(bar.caption.anchors, Anchors::LeftTop);
}

TEST(ProcessedBarRule, SaveAsKeepsRightMarginButNeverPassesFive)
{
    BarControl saveAs{0, 75, Anchors::TopRight};
    int width = 300;
    saveAs.left = width - 80;
    // Below 85 the button is held at 5 or more, and what that adds must not be carried along.
    // Going from 40 to 90 has to give exactly 10 again, so adding the change in width to the held
    // position is not enough.
    for (int w : {250, 120, 85, 60, 10, 0, 40, 90, 300}) {
        followAnchors(saveAs, width, w);
        width = w;
        panelTopOutRule(width, saveAs);
        EXPECT_GE(saveAs.left, 5) << "width " << w;
        if (w >= 85) {
            EXPECT_EQ(saveAs.left, w - 80) << "width " << w;
        }
    }
}

TEST(InitialSplit, LeftHalfIsHalfOfTheRestPlusOne)
{
    // Integer division drops the half: 683 gives 673 / 2 = 336 and so 337, while 684 gives 338.
    // Width 0 gives -10 / 2 + 1 = -4, and less 4 that is -8.
    EXPECT_EQ(initialLeftWidth(683, 8), (683 - 10) / 2 + 1);
    EXPECT_EQ(initialLeftWidth(684, 8), (684 - 10) / 2 + 1);
    // No room at all: the right half would be narrower than 2, the left gives 4 back.
    EXPECT_EQ(initialLeftWidth(0, 8), -8);
}

TEST(Centring, LeftEdgeTruncatesTowardZero)
{
    // For 72 and 75 the difference is -3, and half of it truncates to -1; rounding down would give
    // -2. A shift instead of a division would therefore break the negative rows.
    const struct
    {
        int container, control, left;
    } rows[] = {
        {321, 75, 123}, {298, 75, 111}, {299, 75, 112}, {73, 75, -1},
        {72, 75, -1},   {70, 75, -2},   {75, 75, 0},    {321, 322, 0},
    };
    for (const auto &r : rows)
        EXPECT_EQ(centredLeft(r.container, r.control), r.left)
            << r.control << " in " << r.container;
}
