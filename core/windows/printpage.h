// Page geometry and pagination of a print job, in printer pixels measured from the
// top-left corner of the printable area.
#pragma once

namespace quiffle {

// What the printer reports about its page.
struct PrinterDevice
{
    int dpiX = 0;
    int dpiY = 0;
    int offX = 0;  // the unprintable strip left of the printable area
    int offY = 0;  // and above it
    int pageW = 0; // the printable width
    int pageH = 0; // and height
};

// Where the text stands on every page: half an inch (rounded up) inside the
// printable area beyond the physical offset, on every side.
struct PageGeometry
{
    int mx = 0;
    int my = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

PageGeometry computePageGeometry(const PrinterDevice &device);

// Half an inch at this resolution, rounded up to a whole pixel.
int halfInch(int dpi);

// The advance from one line to the next: 1.2 times the line height, to the nearest
// whole pixel (1.2 h is a multiple of 0.2, so no tie arises).
int lineStep(int h);

// The width of the layout control in screen pixels: the printed width scaled by the
// ratio of a sample's width on screen to its width on the printer, rounded down.
// It is at least one pixel, also for a page with no room or a sample that measured
// nothing on the printer.
int layoutWidth(const PageGeometry &page, int screenSampleWidth, int printerSampleWidth);

// Whether a line of height h fits between the top and the bottom of the text. One
// that does not would print cut off, or as a blank page; a height of zero or less
// never fits.
bool lineFitsPage(int h, const PageGeometry &page);

// Where the line after the one standing at y goes.
struct NextLine
{
    int y = 0;
    bool newPage = false;
};

// The next line moves down one step; when its full height would end below the
// bottom and another line follows, it starts a new page at the top instead.
NextLine advanceLine(int y, int h, const PageGeometry &page, bool lineFollows);

// The place of one printed line.
struct LinePlace
{
    int page = 0; // counted from 0
    int y = 0;
};

// How many lines fit on a page, the first always included.
int linesPerPage(int h, const PageGeometry &page);

// The page and height of line i of a job with line height h (lines counted from 0).
LinePlace placeOfLine(long long i, int h, const PageGeometry &page);

// The number of pages a job of lineCount lines fills (none for no lines).
long long pageCount(long long lineCount, int h, const PageGeometry &page);

} // namespace quiffle
