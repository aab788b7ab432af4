// Writing a font as descriptor lines packed in comma text, and reading it back.
#include "core/font/fontdescriptor.h"

#include <vector>

#include "core/font/componentreader.h"
#include "core/font/objecttext.h"
#include "core/text/commatext.h"
#include "core/text/utf16text.h"

namespace quiffle {

namespace {

// Runs of printable characters other than the apostrophe stand between
// apostrophes; every other character is its UTF-16 code after "#".
std::string stringValue(std::string_view text)
{
    std::string out;
    bool inRun = false;
    for (const char16_t unit : utf16Units(text)) {
        const bool plain = unit >= 0x20 && unit <= 0x7F && unit != '\'';
        // An apostrophe is written only where a run begins or ends, so It's becomes 'It'#39's'.
        if (plain != inRun) {
            out += '\'';
            inRun = plain;
        }
        if (plain)
            out += static_cast<char>(unit);
        else
            out += "#" + std::to_string(static_cast<unsigned>(unit));
    }
    // Closes a run that reaches the end of the text.
    if (inRun)
        out += '\'';
    return out.empty() ? "''" : out;
}

// The names stand in bit order, so style 5 gives [fsBold, fsUnderline] and 0 gives []. Bits above
// the fourth are not written.
std::string styleValue(unsigned style)
{
    static const char *const names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    std::string out = "[";
    for (unsigned bit = 0; bit < 4; ++bit) {
        if (!(style & (1u << bit)))
            continue;
        if (out.size() > 1)
            out += ", ";
        out += names[bit];
    }
    return out + "]";
}

} // namespace

std::string FontToText(const Font &font)
{
    // Values without an identifier are written as plain numbers, which the reader accepts as well.
    const auto charset = charsetIdentifier(font.Charset);
    const auto color = colorIdentifier(font.Color);
    std::vector<std::string> lines{
        "object TFontWrapper",
        "  Font.Charset = " + (charset ? std::string(*charset) : std::to_string(font.Charset)),
        "  Font.Color = " + (color ? std::string(*color) : std::to_string(font.Color)),
        "  Font.Height = " + std::to_string(font.Height),
        "  Font.Name = " + stringValue(font.Name),
    };
    // The default pitch is left out; reading starts from a default font, so it comes back
    // unchanged.
    if (font.Pitch != FontPitch::Default)
        lines.push_back(std::string("  Font.Pitch = ") +
                        (font.Pitch == FontPitch::Fixed ? "fpFixed" : "fpVariable"));
    lines.push_back("  Font.Style = " + styleValue(font.Style));
    lines.push_back("end");
    return toCommaText(lines);
}

FontReading TextToFont(std::string_view text, int pixelsPerInch)
{
    // Each unpacked element becomes a line of its own, so the line number in a parse error counts
    // the elements of the comma text.
    std::string joined;
    for (const std::string &line : fromCommaText(text)) {
        joined += line;
        joined += "\r\n";
    }
    const ObjectTextResult parsed = readObjectText(joined);
    if (!parsed.error.empty())
        return {std::nullopt, parsed.error};
    // Properties are applied only once the whole object has parsed, so a syntax error is reported
    // ahead of any bad property value.
    CarrierReading carrier = readCarrier(parsed.items, defaultFont(pixelsPerInch), pixelsPerInch);
    if (!carrier.error.empty())
        return {std::nullopt, carrier.error};
    return {carrier.font, {}};
}

} // namespace quiffle
