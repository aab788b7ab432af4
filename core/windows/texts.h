// Texts and small text rules the whole program shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

inline constexpr std::string_view ApplicationTitle = "FLARB quiffle program";

// A failure's message as the error report shows it: "." appended when the last
// character sorts after ".".
std::string withFinalStop(std::string_view message);

// Gives each caption of one menu level an access key: the first letter or digit of
// the caption that no earlier caption has taken (compared without case). Returns
// the captions in the "&" convention: "&" before the access key, "&&" for a
// literal "&". An empty caption (a separator) stays empty.
std::vector<std::string> assignAccessKeys(const std::vector<std::string> &captions);

// What a scrambling run over sourceSize bytes leaves to show: a stop can fall inside
// a multi-byte character or between the CR and the LF of a line break, and the
// whole characters and line breaks before it are what remains.
std::string_view shownRunResult(std::string_view result, std::size_t sourceSize);

} // namespace quiffle
