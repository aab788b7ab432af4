// Access keys for the captions of one menu level.
#pragma once

#include <string>
#include <vector>

namespace quiffle {

// Gives each caption (UTF-8) of one menu level an access key: the first letter or
// digit, of any alphabet, that no earlier caption has taken (compared without case).
// Returns the captions in the "&" convention: "&" before the access key, "&&" for a
// literal "&". An empty caption (a separator) stays empty.
std::vector<std::string> assignAccessKeys(const std::vector<std::string> &captions);

} // namespace quiffle
