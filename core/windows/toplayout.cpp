/*
 * Computes where the controls of two bars stand and how wide the left pane starts. The two panel
 * rules correct positions for the current width and also set the anchors, which decide how
 * followAnchors moves a control at the next width change. All state lives in the BarControl values
 * the caller passes in.
 */
#include "core/windows/toplayout.h"

namespace quiffle {

namespace {

constexpr int buttonGap = 5;
constexpr int captionLeft = 8;

void setAnchors(BarControl &control, Anchors anchors)
{
    if (control.anchors != anchors)
        control.anchors = anchors;
}

} // namespace

void followAnchors(BarControl &control, int oldBarWidth, int newBarWidth)
{
    const int delta = newBarWidth - oldBarWidth;
    switch (control.anchors) {
    case Anchors::LeftTop:
        break;
    case Anchors::TopRight:
        control.left += delta;
        break;
    case Anchors::LeftTopRight:
        control.width += delta;
        break;
    }
}

// Each call takes at most one branch per group, and quiffle must already stand in its final place,
// since the buttons are measured against it.
void panelTopInRule(int barWidth, BarControl &open, BarControl &saveAs, const BarControl &quiffle,
                    BarControl &caption)
{
    if (open.left > buttonGap) {
        open.left = buttonGap;
        saveAs.left = open.left + open.width + buttonGap;
        setAnchors(open, Anchors::LeftTop);
        setAnchors(saveAs, Anchors::LeftTop);
    } else if (saveAs.left + saveAs.width + buttonGap > quiffle.left) {
        // The pair is packed leftwards from quiffle and may leave the bar: with widths 75 and 90
        // and quiffle at 150, saveAs goes to 55 and open to -25.
        saveAs.left = quiffle.left - (saveAs.width + buttonGap);
        open.left = saveAs.left - (open.width + buttonGap);
        setAnchors(open, Anchors::TopRight);
        setAnchors(saveAs, Anchors::TopRight);
    }

    if (caption.left > captionLeft) {
        caption.left = captionLeft;
        setAnchors(caption, Anchors::LeftTop);
    } else if (caption.left + caption.width + buttonGap > barWidth) {
        // The caption gives way to the bar's right edge, not to quiffle.
        caption.left = barWidth - (caption.width + buttonGap);
        setAnchors(caption, Anchors::TopRight);
    }
}

void panelTopOutRule(int barWidth, BarControl &saveAs)
{
    // The left limit is tested first, so it wins in a bar too narrow for both gaps.
    if (saveAs.left < buttonGap) {
        saveAs.left = buttonGap;
        setAnchors(saveAs, Anchors::LeftTop);
    } else if (saveAs.left + saveAs.width + buttonGap < barWidth) {
        saveAs.left = barWidth - (saveAs.width + buttonGap);
        setAnchors(saveAs, Anchors::TopRight);
    }
}

int initialLeftWidth(int clientWidth, int splitterWidth)
{
    int left = (clientWidth - splitterWidth - 2) / 2;
    const int right = clientWidth - splitterWidth - left;
    if (right < 2)
        left -= 4;
    // The halves end equal or the right one a pixel wider: client 805 and splitter 5 give 399,
    // then 400 against 400; client 806 gives 400 against 401.
    if (left < clientWidth - splitterWidth - left)
        left += 1;
    return left;
}

int centredLeft(int containerWidth, int controlWidth)
{
    // C++ division truncates toward zero, as the rule asks.
    return (containerWidth - controlWidth) / 2;
}

} // namespace quiffle
