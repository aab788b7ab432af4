// A pane font as the settings file describes it: seven properties, the tables of
// named colours and character sets, and the rules of the font dialog's answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiffle {

enum class FontPitch { Default, Variable, Fixed };

enum FontStyleBit : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

inline constexpr std::int32_t clWindowText = static_cast<std::int32_t>(0x80000008u);
inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
// A face name is a fixed-size field on the platform the settings format comes from.
inline constexpr std::size_t maxFaceNameCharacters = 31;

// Size is not held: it follows from Height and the screen's pixels per inch.
struct Font
{
    std::uint8_t Charset = DEFAULT_CHARSET;
    std::int32_t Color = clWindowText;
    std::int32_t Height = -11;
    std::string Name = "MS Sans Serif"; // UTF-8
    FontPitch Pitch = FontPitch::Default;
    unsigned Style = 0; // FontStyleBit values

    bool operator==(const Font &) const = default;
};

// The font every new font object starts with at this resolution.
Font defaultFont(int pixelsPerInch);
// The font dialogs' font when the main window is created (fixed, whatever the screen).
Font dialogFontAtCreation();

// Points from a height and back, each rounded to the nearest integer (halves away
// from zero). nullopt when the result does not fit in 32 bits or ppi is not positive.
std::optional<std::int32_t> sizeFromHeight(std::int32_t height, int pixelsPerInch);
std::optional<std::int32_t> heightFromSize(std::int32_t size, int pixelsPerInch);

// Sets the face name: cut to 31 characters, never inside a character; an empty name
// leaves the name as it was.
void setFaceName(Font &font, std::string_view name);

// The named values a descriptor writes and reads; lookups ignore case.
std::optional<std::string_view> colorIdentifier(std::int32_t color);
std::optional<std::int32_t> colorFromIdentifier(std::string_view identifier);
std::optional<std::string_view> charsetIdentifier(std::uint8_t charset);
std::optional<std::uint8_t> charsetFromIdentifier(std::string_view identifier);

// What the user confirmed in a font dialog.
struct FontDialogAnswer
{
    std::string name;
    std::int32_t height = -11;
    int weight = 400; // 100 to 900; bold above 400
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool faceChanged = false;
    std::uint8_t charset = DEFAULT_CHARSET;
    bool scriptChanged = false;
    std::int32_t color = clWindowText;
    bool colorChanged = false;
};

// The dialog's font after the user confirmed: face, height and style always; the
// character set only when the face or the script changed; the colour only when it
// was changed; the pitch never.
Font confirmedFont(const Font &before, const FontDialogAnswer &answer);

} // namespace quiffle
