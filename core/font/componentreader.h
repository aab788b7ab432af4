// Reading a streamed font carrier from its parsed text form: properties looked up by
// name in each class's table, nested objects created through the class registry.
#pragma once

#include <string>
#include <vector>

#include "core/font/font.h"
#include "core/font/objecttext.h"

namespace quiffle {

struct CarrierReading
{
    Font font;         // the carrier's font after every property line
    std::string error; // "Error reading ...", or the registry's complaint
};

// Reads the items into a new carrier whose font starts as startFont.
CarrierReading readCarrier(const std::vector<ObjectTextItem> &items, const Font &startFont,
                           int pixelsPerInch);

} // namespace quiffle
