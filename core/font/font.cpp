// The pane font's value, its named colours and character sets, and the dialog rules.
#include "core/font/font.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/text/asciicase.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

// Converts font values between their forms: heights and point sizes, colour and character-set
// numbers and their identifiers, and the answer of a font dialog. Both tables are scanned from the
// top, by value or by identifier, and the first match wins. The two size conversions share one
// rounding helper and then flip the sign, so a positive size pairs with a negative height.
// Descriptor and dialog face names are cut to length by the same function.
template <class T> struct Named
{
    std::string_view identifier;
    T value;
};

// Sets the top bit over the index, which makes the result negative as a signed number; sys(0x08)
// equals clWindowText.
constexpr std::int32_t sys(unsigned index)
{
    return static_cast<std::int32_t>(0x80000000u + index);
}

// In lookup order: a value held by two names is written as the first.
constexpr std::array<Named<std::int32_t>, 49> colors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clActiveBorder", sys(0x0A)},
    {"clActiveCaption", sys(0x02)},
    {"clAppWorkSpace", sys(0x0C)},
    {"clBackground", sys(0x01)},
    {"clBtnFace", sys(0x0F)},
    {"clBtnHighlight", sys(0x14)},
    {"clBtnShadow", sys(0x10)},
    {"clBtnText", sys(0x12)},
    {"clCaptionText", sys(0x09)},
    {"clDefault", 0x20000000},
    {"clGradientActiveCaption", sys(0x1B)},
    {"clGradientInactiveCaption", sys(0x1C)},
    {"clGrayText", sys(0x11)},
    {"clHighlight", sys(0x0D)},
    {"clHighlightText", sys(0x0E)},
    {"clInactiveBorder", sys(0x0B)},
    {"clInactiveCaption", sys(0x03)},
    {"clInactiveCaptionText", sys(0x13)},
    {"clInfoBk", sys(0x18)},
    {"clInfoText", sys(0x17)},
    {"clMenu", sys(0x04)},
    {"clMenuText", sys(0x07)},
    {"clNone", 0x1FFFFFFF},
    {"clScrollBar", sys(0x00)},
    {"cl3DDkShadow", sys(0x15)},
    {"cl3DLight", sys(0x16)},
    {"clWindow", sys(0x05)},
    {"clWindowFrame", sys(0x06)},
    {"clWindowText", sys(0x08)},
}};

// No value occurs twice, so a listed number maps to one name and back. A number outside the table,
// such as 3, has no name.
constexpr std::array<Named<std::uint8_t>, 18> charsets{{
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

// The returned view points at a string literal in the table, so it stays valid for the whole run.
template <class T, std::size_t N>
std::optional<std::string_view> identifierOf(const std::array<Named<T>, N> &table, T value)
{
    for (const auto &row : table)
        if (row.value == value)
            return row.identifier;
    return std::nullopt;
}

template <class T, std::size_t N>
std::optional<T> valueOf(const std::array<Named<T>, N> &table, std::string_view identifier)
{
    for (const auto &row : table)
        if (equalsIgnoringCase(row.identifier, identifier))
            return row.value;
    return std::nullopt;
}

// a * b / c rounded to the nearest integer, halves away from zero.
std::optional<std::int32_t> scaled(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Keeps a zero or negative resolution from reaching the division.
    if (c <= 0)
        return std::nullopt;
    // Taken in 64 bits, as a height of 100,000,000 times 72 already exceeds 32 bits.
    const std::int64_t product = a * b;
    // Rounding the magnitude and restoring the sign afterwards sends halves away from zero on both
    // sides. For 8 * 96 / 72 this is (768 * 2 + 72) / 144 = 11.
    const std::int64_t magnitude = ((product < 0 ? -product : product) * 2 + c) / (2 * c);
    const std::int64_t result = product < 0 ? -magnitude : magnitude;
    if (result < std::numeric_limits<std::int32_t>::min() ||
        result > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(result);
}

} // namespace

Font defaultFont(int pixelsPerInch)
{
    Font font;
    // Gives -11 at 96 pixels per inch and -13 at 120; a resolution that is not positive falls back
    // to -11.
    font.Height = heightFromSize(8, pixelsPerInch).value_or(-11);
    return font;
}

Font dialogFontAtCreation()
{
    return Font{};
}

std::optional<std::int32_t> sizeFromHeight(std::int32_t height, int pixelsPerInch)
{
    const auto size = scaled(height, 72, pixelsPerInch);
    // The smallest 32-bit number has no positive counterpart, so negating it below would overflow.
    if (!size || *size == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return -*size;
}

// Going to points and back need not restore a height: at 96 pixels per inch, -14 becomes size 11,
// which becomes -15.
std::optional<std::int32_t> heightFromSize(std::int32_t size, int pixelsPerInch)
{
    const auto height = scaled(size, pixelsPerInch, 72);
    if (!height || *height == std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return -*height;
}

void setFaceName(Font &font, std::string_view name)
{
    if (name.empty())
        return;
    // Counts characters while stepping by bytes, so 31 two-byte characters keep all 62 bytes. A
    // character cut short at the end of the name can push end past the size, hence the min below.
    std::size_t end = 0;
    for (std::size_t count = 0; end < name.size() && count < maxFaceNameCharacters; ++count)
        end += utf8LengthFromLead(static_cast<unsigned char>(name[end]));
    font.Name.assign(name.substr(0, std::min(end, name.size())));
}

std::optional<std::string_view> colorIdentifier(std::int32_t color)
{
    return identifierOf(colors, color);
}

std::optional<std::int32_t> colorFromIdentifier(std::string_view identifier)
{
    return valueOf(colors, identifier);
}

std::optional<std::string_view> charsetIdentifier(std::uint8_t charset)
{
    return identifierOf(charsets, charset);
}

std::optional<std::uint8_t> charsetFromIdentifier(std::string_view identifier)
{
    return valueOf(charsets, identifier);
}

Font confirmedFont(const Font &before, const FontDialogAnswer &answer)
{
    Font font = before;
    // An empty name in the answer keeps the face the font had before.
    setFaceName(font, answer.name);
    font.Height = answer.height;
    // The style is rebuilt from the answer alone, so no earlier bit survives. Weight 400 is not
    // bold and 401 is; 700 with underline gives 1 | 4 = 5.
    font.Style = (answer.weight > 400 ? fsBold : 0u) | (answer.italic ? fsItalic : 0u) |
                 (answer.underline ? fsUnderline : 0u) | (answer.strikeOut ? fsStrikeOut : 0u);
    if (answer.faceChanged || answer.scriptChanged)
        font.Charset = answer.charset;
    if (answer.colorChanged)
        font.Color = answer.color;
    return font;
}

} // namespace quiffle
