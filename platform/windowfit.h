// Keeps a top-level window within the screen it is on: at a large display scale
// the design size of a window can exceed the screen, which would put its title
// bar, menu and buttons out of reach.
#pragma once

class QWidget;

namespace quiffle {

// Shrinks the window to the free area of its screen where it does not fit (never
// below what its layout needs) and centres it there. The frame counts as far as
// the window system has told it; a window the same size as before keeps its size.
void fitToScreen(QWidget *window);

// Whether the window with its frame lies wholly within its screen's free area.
bool fitsOnScreen(const QWidget *window);

} // namespace quiffle
