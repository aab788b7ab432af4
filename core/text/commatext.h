// Comma text: a list of strings stored as one line, items separated by commas and
// quoted when they hold a space, a control character, a double quote or a comma.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

// Writes the list: a single empty item gives "\"\"", an empty list gives empty text.
std::string toCommaText(const std::vector<std::string> &items);

// Reads a list, also in the forms writing never produces: "a b" gives a and b,
// "\"ab\"cd" gives ab and cd, "a," gives a and an empty item while "a, " gives a.
// A quoted item without its closing quote takes the rest of the text less its last
// character. A NUL byte ends the text, as it did for the C string the format was
// designed around.
std::vector<std::string> fromCommaText(std::string_view text);

} // namespace quiffle
