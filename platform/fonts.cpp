#include "fonts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStringList>
#include <QWidget>

namespace quiffle {

namespace {

// The largest face the dialog offers (1638 points at 96 pixels per inch); a stored
// height beyond it is still kept, only drawn at this size.
constexpr int maxPixelSize = 2184;

int clampedPixels(long long pixels)
{
    return static_cast<int>(std::clamp<long long>(pixels, 1, maxPixelSize));
}

// The character height that gives a cell (ascent plus descent) of this many pixels.
int pixelsForCellHeight(QFont font, int cell)
{
    font.setPixelSize(clampedPixels(cell));
    const int measured = QFontMetrics(font).height();
    if (measured <= 0)
        return clampedPixels(cell);
    return clampedPixels(std::llround(double(cell) * font.pixelSize() / measured));
}

struct SystemColour
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Windows system colour indices to the desktop palette's roles.
constexpr std::array<SystemColour, 31> systemColours{{
    {QPalette::Active, QPalette::Button},          // scroll bar
    {QPalette::Active, QPalette::Dark},            // desktop background
    {QPalette::Active, QPalette::Highlight},       // active caption
    {QPalette::Inactive, QPalette::Highlight},     // inactive caption
    {QPalette::Active, QPalette::Window},          // menu
    {QPalette::Active, QPalette::Base},            // window
    {QPalette::Active, QPalette::Shadow},          // window frame
    {QPalette::Active, QPalette::WindowText},      // menu text
    {QPalette::Active, QPalette::Text},            // window text
    {QPalette::Active, QPalette::HighlightedText}, // caption text
    {QPalette::Active, QPalette::Button},          // active border
    {QPalette::Inactive, QPalette::Button},        // inactive border
    {QPalette::Active, QPalette::Dark},            // application workspace
    {QPalette::Active, QPalette::Highlight},       // highlight
    {QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {QPalette::Active, QPalette::Button},          // button face
    {QPalette::Active, QPalette::Dark},            // button shadow
    {QPalette::Disabled, QPalette::Text},          // grey text
    {QPalette::Active, QPalette::ButtonText},      // button text
    {QPalette::Inactive, QPalette::WindowText},    // inactive caption text
    {QPalette::Active, QPalette::Light},           // button highlight
    {QPalette::Active, QPalette::Shadow},          // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 3D light
    {QPalette::Active, QPalette::ToolTipText},     // info text
    {QPalette::Active, QPalette::ToolTipBase},     // info background
    {QPalette::Active, QPalette::Text},            // (unused index)
    {QPalette::Active, QPalette::Link},            // hot light
    {QPalette::Active, QPalette::Highlight},       // gradient active caption
    {QPalette::Inactive, QPalette::Highlight},     // gradient inactive caption
    {QPalette::Active, QPalette::Highlight},       // menu highlight
    {QPalette::Active, QPalette::Window},          // menu bar
}};

} // namespace

void registerFontSubstitutes()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(
        QStringLiteral("Courier New"),
        QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

int screenPixelsPerInch()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int ppi = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 0;
    return ppi > 0 ? ppi : 96;
}

QFont toQFont(const Font &font)
{
    QFont q(QString::fromStdString(font.Name));
    if (font.Pitch == FontPitch::Fixed) {
        q.setFixedPitch(true);
        q.setStyleHint(QFont::TypeWriter);
    } else if (font.Pitch == FontPitch::Variable) {
        q.setFixedPitch(false);
    }
    q.setBold(font.Style & fsBold);
    q.setItalic(font.Style & fsItalic);
    q.setUnderline(font.Style & fsUnderline);
    q.setStrikeOut(font.Style & fsStrikeOut);
    // Height 0 asks for the face's usual size: Qt's default stays.
    if (font.Height < 0)
        q.setPixelSize(clampedPixels(-static_cast<long long>(font.Height)));
    else if (font.Height > 0)
        q.setPixelSize(pixelsForCellHeight(q, font.Height));
    return q;
}

QColor textColor(std::int32_t color, const QPalette &palette)
{
    const auto value = static_cast<std::uint32_t>(color);
    const std::uint32_t kind = value >> 24;
    if (kind == 0x80) {
        const std::uint32_t index = value & 0xFFFFFF;
        if (index < systemColours.size())
            return palette.color(systemColours[index].group, systemColours[index].role);
    } else if (kind <= 0x02) {
        // Palette-relative forms draw as their RGB part.
        return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
    }
    return palette.color(QPalette::Active, QPalette::Text);
}

void applyPaneFont(QWidget *pane, const Font &font)
{
    pane->setFont(toQFont(font));
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Text, textColor(font.Color, QApplication::palette(pane)));
    pane->setPalette(palette);
}

} // namespace quiffle
