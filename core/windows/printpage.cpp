#include "core/windows/printpage.h"

#include <algorithm>
#include <cmath>

namespace quiffle {

int halfInch(int dpi)
{
    return dpi / 2 + (dpi % 2 > 0 ? 1 : 0); // rounded up, 101.5 giving 102
}

PageGeometry computePageGeometry(const PrinterDevice &device)
{
    PageGeometry g;
    g.mx = halfInch(device.dpiX);
    g.my = halfInch(device.dpiY);
    g.left = device.offX + g.mx;
    g.top = device.offY + g.my;
    g.right = device.pageW - device.offX - g.mx;
    g.bottom = device.pageH - device.offY - g.my;
    return g;
}

int lineStep(int h)
{
    // 1.2 h in tenths, rounded to the nearest whole; halves cannot occur.
    const long long tenths = 12LL * h;
    const long long rounded = tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
    return static_cast<int>(rounded);
}

int layoutWidth(const PageGeometry &page, int screenSampleWidth, int printerSampleWidth)
{
    constexpr double widest = 1 << 24;
    if (printerSampleWidth <= 0)
        return 1;
    const double ratio = static_cast<double>(screenSampleWidth) / printerSampleWidth;
    const double width = std::floor((static_cast<double>(page.right) - page.left) * ratio);
    return static_cast<int>(std::clamp(width, 1.0, widest));
}

bool lineFitsPage(int h, const PageGeometry &page)
{
    // A height of zero or less is what the font system gives for a font too large
    // for its own arithmetic (about 1600 points at 1200 dpi): its glyphs would land
    // above the page.
    return h > 0 && static_cast<long long>(page.top) + h <= page.bottom;
}

NextLine advanceLine(int y, int h, const PageGeometry &page, bool lineFollows)
{
    const int next = y + lineStep(h);
    if (next + h > page.bottom && lineFollows)
        return {page.top, true};
    return {next, false};
}

int linesPerPage(int h, const PageGeometry &page)
{
    const int step = lineStep(h);
    if (step <= 0)
        return 1 << 30; // lines that take no room never fill a page
    // Line n (from 0) stands at top + n step and must end at or above bottom.
    const long long room = static_cast<long long>(page.bottom) - h - page.top;
    const long long more = room < 0 ? 0 : room / step;
    return static_cast<int>(std::min<long long>(1 + more, 1 << 30));
}

LinePlace placeOfLine(long long i, int h, const PageGeometry &page)
{
    const int perPage = linesPerPage(h, page);
    return {static_cast<int>(i / perPage), page.top + static_cast<int>(i % perPage) * lineStep(h)};
}

long long pageCount(long long lineCount, int h, const PageGeometry &page)
{
    if (lineCount <= 0)
        return 0;
    const int perPage = linesPerPage(h, page);
    return (lineCount + perPage - 1) / perPage;
}

} // namespace quiffle
