// The path of a string in a JSON record, as --field names it: keys joined by dots,
// each followed by any number of "[]" for every element of an array
// ("messages[].content", "turns[]", "meta.tags[][]").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle::dataset {

struct PathStep
{
    std::string key; // the member's name; empty for "[]"
    bool everyElement = false;
    bool operator==(const PathStep &) const = default;
};

struct FieldPath
{
    std::string text;
    std::vector<PathStep> steps;
};

// None when the text is not such a path (an empty key, a stray bracket).
std::optional<FieldPath> parseFieldPath(std::string_view text);

} // namespace quiffle::dataset
