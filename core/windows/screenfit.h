// Where a window opens: its size shrunk to the screen's free area when the design
// size does not fit, and centred there, as pure arithmetic on rectangles.
#pragma once

namespace quiffle {

struct ScreenRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect &) const = default;
};

// The window frame's thickness around the client area (title bar at the top).
struct FrameMargins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ClientSize
{
    int width = 0;
    int height = 0;
};

// The client rectangle of a window that wants the client size `wanted`: each side
// shrunk so that the window with its frame fits `area` (never below `minimum`,
// the least the window's controls need), and the frame centred in `area` by the
// rule left = (area width - frame width) div 2. When even the minimum is larger
// than the area, the frame's top-left corner stays inside it, so that the title
// bar and the menu can always be reached.
ScreenRect fitAndCentre(ClientSize wanted, ClientSize minimum, FrameMargins frame, ScreenRect area);

} // namespace quiffle
