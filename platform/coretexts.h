// Core keeps its texts in English, the catalogues' source; they reach the user in
// the user's language through here.
#pragma once

#include <string>
#include <string_view>

#include <QString>

namespace quiffle {

// A text of core in the user's language: a text of its own, or one core composed
// from one of its patterns ("Class TFoo not found"), whose parts are looked up in
// turn. Anything else (a file name, the system's own reason) comes back as it is.
QString coreText(std::string_view english);
QString coreText(const std::string &english);
QString coreText(const char *english);

} // namespace quiffle
