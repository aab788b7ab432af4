// The text form of a streamed component, read into a flat list of objects and
// property assignments. The reader uses no recursion and no nested values, so any
// nesting depth costs time and memory in proportion to the text alone.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quiffle {

enum class ValueKind { Identifier, Integer, Float, String, Set, List, Collection, Binary };

// A property's value as far as any property could take it. Values inside lists and
// collections are checked for form but not kept, except a list's strings.
struct PropertyValue
{
    ValueKind kind = ValueKind::Identifier;
    std::string text;             // identifier (may hold dots); string (UTF-8)
    std::int64_t integer = 0;     // valid when integerFits
    bool integerFits = false;     // a well-formed number within 64 bits
    std::vector<std::string> set; // set elements as written
    std::vector<std::string> listStrings;
    bool listHoldsOnlyStrings = true;
};

struct ObjectStart
{
    std::string className;
    std::string name;
    bool inherited = false;
};

struct ObjectEnd
{
};

struct PropertyAssignment
{
    std::string path; // identifiers joined by "."
    PropertyValue value;
};

using ObjectTextItem = std::variant<ObjectStart, PropertyAssignment, ObjectEnd>;

struct ObjectTextResult
{
    std::vector<ObjectTextItem> items; // empty on error
    std::string error;                 // "... on line N"; empty when read
};

// Reads one object (with its nested objects) from the text; what follows its last
// "end" beyond the next token is ignored.
ObjectTextResult readObjectText(std::string_view text);

} // namespace quiffle
