// Text that goes into a message or a comment line as one line: control characters
// (a path may hold line breaks, escapes, any byte but '/' and NUL) written as \xNN.
#pragma once

#include <string>
#include <string_view>

namespace quiffle {

std::string escapeControls(std::string_view text);

} // namespace quiffle
