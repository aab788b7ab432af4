// The program's title and the form its failure messages take.
#pragma once

#include <string>
#include <string_view>

#include "core/text/englishtexts.h"

namespace quiffle {

inline constexpr std::string_view ApplicationTitle = texts::applicationTitle;

// A failure's message as the error report shows it: "." appended when the last
// character sorts after ".".
std::string withFinalStop(std::string_view message);

} // namespace quiffle
