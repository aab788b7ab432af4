// What a stopped scrambling run leaves to show.
#pragma once

#include <cstddef>
#include <string_view>

namespace quiffle {

// What a scrambling run over sourceSize bytes leaves to show: a stop can fall inside
// a multi-byte character or between the CR and the LF of a line break, and the
// whole characters and line breaks before it are what remains.
std::string_view shownRunResult(std::string_view result, std::size_t sourceSize);

} // namespace quiffle
