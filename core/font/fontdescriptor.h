// The font descriptor: the text form of a streamed font carrier, packed as comma
// text, in which the settings file keeps each pane's font.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/font/font.h"

namespace quiffle {

// The descriptor of a font, as the settings file stores it.
std::string FontToText(const Font &font);

struct FontReading
{
    std::optional<Font> font; // set when the descriptor was read
    std::string error;        // the reader's message otherwise
};

// Reads a descriptor into a carrier whose font starts as the default font at this
// resolution, so a property the text leaves out takes its default. Any text can be
// given: the time and memory taken grow in proportion to its length.
FontReading TextToFont(std::string_view text, int pixelsPerInch);

} // namespace quiffle
