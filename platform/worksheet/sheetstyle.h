// The worksheet's three layouts: their faces, sizes and spacing. Sizes are in pixels
// of the sheet's own layout, so that the same layout is painted on any device.
#pragma once

#include <QFont>

#include "core/worksheet/worksheet.h"

namespace quiffle {

using SheetLayout = worksheet::Layout;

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
