/*
 * Parses a field path in one pass from left to right, with a step for each key and for each "[]":
 * "messages[].content" becomes the key messages, an every-element step and the key content.
 */
#include "core/dataset/fieldpath.h"

namespace quiffle::dataset {

std::optional<FieldPath> parseFieldPath(std::string_view text)
{
    FieldPath path{std::string(text), {}};
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = text.find_first_of(".[]", at);
        const std::string_view key = text.substr(at, end - at);
        if (key.empty())
            return std::nullopt;
        path.steps.push_back({std::string(key), false});
        at = end;
        while (at < text.size() && text.substr(at, 2) == "[]") {
            path.steps.push_back({{}, true});
            at += 2;
        }
        // When no delimiter follows the key, at is npos rather than text.size(), so both ends are
        // tested.
        if (at == text.size() || end == std::string_view::npos)
            return path;
        if (text[at] != '.')
            return std::nullopt;
        ++at;
    }
    return std::nullopt;
}

} // namespace quiffle::dataset
