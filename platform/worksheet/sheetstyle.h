// The worksheet's three layouts: their faces, sizes and spacing. Sizes are in pixels
// of the sheet's own layout, so that the same layout is painted on any device.
#pragma once

#include <optional>
#include <string_view>

#include <QFont>

namespace quiffle {

enum class SheetLayout {
    normal,
    large,    // large print: at least 18 points, lines 1.5 apart
    dyslexia, // a clear face, wide letter and word spacing, left-aligned, no italics
};

// "normal", "large", "dyslexia": quiffle-cli's --layout values.
std::string_view sheetLayoutName(SheetLayout layout);
std::optional<SheetLayout> sheetLayoutNamed(std::string_view name);

struct SheetStyle
{
    QFont body;
    QFont title;
    QFont heading;
    QFont footer;
    int lineHeightPercent = 100; // the distance of lines, in percent of the font's
};

// The style of a layout whose pixels are `pixelsPerPoint` to a point; 0 gives sizes
// in points instead, for a document that is written out rather than painted.
SheetStyle sheetStyle(SheetLayout layout, qreal pixelsPerPoint);

} // namespace quiffle
