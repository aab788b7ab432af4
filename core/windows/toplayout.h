// Geometry of the two top bars and the panes' first split, as pure functions of
// widths, so that the window only applies the numbers.
#pragma once

namespace quiffle {

// Which edges of its bar a control keeps its distance to when the bar is resized.
enum class Anchors { LeftTop, TopRight, LeftTopRight };

struct BarControl
{
    int left = 0;
    int width = 0;
    Anchors anchors = Anchors::LeftTop;
};

// Moves or stretches a control for its anchors when its bar changes width.
void followAnchors(BarControl &control, int oldBarWidth, int newBarWidth);

// The source bar's rule: "Open..." and "Save As ..." stay at the left while there is
// room and travel with "Quiffle" when there is not; the caption alike.
void panelTopInRule(int barWidth, BarControl &open, BarControl &saveAs, const BarControl &quiffle,
                    BarControl &caption);

// The processed bar's rule: "Save As ..." keeps 5 pixels to the right edge but never
// stands left of 5.
void panelTopOutRule(int barWidth, BarControl &saveAs);

// The width of the left half at the first showing, from the client width of the
// panel that holds both halves and the splitter's width.
int initialLeftWidth(int clientWidth, int splitterWidth);

// The left edge that centres a control in a container: (container - control) div 2,
// truncated toward zero, negative when the control is wider.
int centredLeft(int containerWidth, int controlWidth);

} // namespace quiffle
