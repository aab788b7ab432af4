// Comparing names the way the settings file and the stored font compare them: ASCII
// letters without regard to case, every other byte exactly.
#pragma once

#include <string_view>

namespace quiffle {

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace quiffle
