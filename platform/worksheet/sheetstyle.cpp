#include "platform/worksheet/sheetstyle.h"

#include <algorithm>
#include <array>

#include <QFontMetricsF>

namespace quiffle {

namespace {

struct LayoutRow
{
    SheetLayout layout;
    qreal bodyPoints;
    qreal titlePoints;
    qreal footerPoints;
    int lineHeightPercent;
};

// Large print after the UK Association of Accessible Formats (18 points and more);
// dyslexia-friendly after the British Dyslexia Association's style guide (12 to 14
// points, lines 1.5 apart).
constexpr std::array<LayoutRow, 3> layouts{{
    {SheetLayout::normal, 12, 18, 8, 120},
    {SheetLayout::large, 18, 26, 8, 150},
    {SheetLayout::dyslexia, 14, 20, 8, 150},
}};

const LayoutRow &rowOf(SheetLayout layout)
{
    for (const LayoutRow &row : layouts)
        if (row.layout == layout)
            return row;
    return layouts.front();
}

// Every layout is set in the sans serif the program already uses, the dyslexia-
// friendly one too: the British Dyslexia Association recommends a plain sans serif
// such as Arial, whose metrics Liberation Sans shares; and Debian's OpenDyslexic
// comes only as CFF outlines, which Qt's PDF writer cannot embed (its pages and
// print jobs would show another face, at the wrong widths).
const QString sansFamily = QStringLiteral("Liberation Sans");

QFont face(qreal points, qreal pixelsPerPoint, bool bold = false)
{
    QFont font(sansFamily);
    if (pixelsPerPoint > 0)
        font.setPixelSize(std::max(1, qRound(points * pixelsPerPoint)));
    else
        font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

// The style guide's spacing: 35 % of the average letter's width added between letters,
// and 3.5 times that between words.
void widenSpacing(QFont &font)
{
    const qreal letter = 0.35 * QFontMetricsF(font).averageCharWidth();
    font.setLetterSpacing(QFont::AbsoluteSpacing, letter);
    font.setWordSpacing(3.5 * letter);
}

} // namespace

SheetStyle sheetStyle(SheetLayout layout, qreal pixelsPerPoint)
{
    const LayoutRow &row = rowOf(layout);
    SheetStyle style;
    style.body = face(row.bodyPoints, pixelsPerPoint);
    style.title = face(row.titlePoints, pixelsPerPoint, true);
    style.heading = face(row.bodyPoints * 1.15, pixelsPerPoint, true);
    style.footer = face(row.footerPoints, pixelsPerPoint);
    style.lineHeightPercent = row.lineHeightPercent;
    if (layout == SheetLayout::dyslexia)
        for (QFont *font : {&style.body, &style.title, &style.heading})
            widenSpacing(*font);
    return style;
}

} // namespace quiffle
