// Fitting a window into the screen's free area.
#include "core/windows/screenfit.h"

#include <algorithm>

namespace quiffle {

namespace {

// One axis: the client's extent and the frame's leading edge.
struct Span
{
    int start = 0;
    int extent = 0;
};

Span fitSpan(int wanted, int minimum, int before, int after, int areaStart, int areaExtent)
{
    const int room = areaExtent - before - after;
    const int extent = std::max(std::min(wanted, room), minimum);
    const int frameExtent = before + extent + after;
    const int frameStart = areaStart + std::max((areaExtent - frameExtent) / 2, 0);
    return {frameStart + before, extent};
}

} // namespace

ScreenRect fitAndCentre(ClientSize wanted, ClientSize minimum, FrameMargins frame, ScreenRect area)
{
    const Span x =
        fitSpan(wanted.width, minimum.width, frame.left, frame.right, area.left, area.width);
    const Span y =
        fitSpan(wanted.height, minimum.height, frame.top, frame.bottom, area.top, area.height);
    return {x.start, y.start, x.extent, y.extent};
}

} // namespace quiffle
