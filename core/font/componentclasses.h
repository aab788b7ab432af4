// The classes a font descriptor may name, with their published properties in the
// order the component reader looks them up, and the registry of class names.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace quiffle {

enum class Kind {
    Integer,    // 32-bit, within the property's range
    Cursor,     // an integer or a cursor identifier
    Color,      // an integer or a colour identifier
    Charset,    // 0 to 255 or a character-set identifier
    FontHeight, // sets the font's height
    FontSize,   // sets the font's height from points
    FaceName,   // sets the font's face name
    Pitch,      // sets the font's pitch
    FontStyle,  // sets the font's style
    Text,       // any string
    ComponentName,
    Enumeration, // one of the property's names
    Boolean,
    Set,        // elements from the property's names
    Object,     // reached only through a path
    StringList, // a list of strings
};

struct ClassInfo;

struct Property
{
    std::string_view name;
    Kind kind;
    std::span<const std::string_view> names{}; // for enumerations and sets
    const ClassInfo *object = nullptr;         // for object properties
    std::int64_t least = std::numeric_limits<std::int32_t>::min();
    std::int64_t most = std::numeric_limits<std::int32_t>::max();
};

struct ClassInfo
{
    std::string_view name;
    std::span<const Property> published;
    // Properties the class streams itself rather than publishing them.
    std::span<const Property> defined;
    std::span<const Property> morePublished{};
};

// The font carrier: the class of a descriptor's first object, whatever it names.
extern const ClassInfo carrierClass;

// A published property of the class, by name in any case; nullptr when none.
const Property *findPublished(const ClassInfo &cls, std::string_view name);
// A property the class streams itself; nullptr when none.
const Property *findDefined(const ClassInfo &cls, std::string_view name);
// A class registered by name when the program starts; nullptr when none.
const ClassInfo *registeredClass(std::string_view name);
std::optional<std::int32_t> cursorFromIdentifier(std::string_view identifier);

} // namespace quiffle
