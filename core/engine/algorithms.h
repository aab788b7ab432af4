// The names of the algorithms a seeded output comes from, each with its version: the
// same name, seed, options and input give the same bytes in every release. A change
// that alters any seeded output takes a new version of the name it changes (the key's
// header and --version say which were used).
#pragma once

#include <string>
#include <string_view>

#include "core/engine/recipe.h"

namespace quiffle::engine {

// "shuffle/1", "swap/1", "swap-start/1", "swap-end/1", "substitute/1".
std::string_view modeAlgorithm(ChangeMode mode);
// How words and letters are found: "ascii/1", or "unicode/1" (with ICU's data).
std::string_view lettersAlgorithm(LetterRule rule);
// The built-in kinds of kept spans and how they are found.
inline constexpr std::string_view keptSpansAlgorithm = "keep/1";

// The version of Unicode that ICU's data gives ("15.0").
std::string unicodeVersionText();

// The lines --version prints after the program's: every name above, and the versions
// of ICU and of Unicode.
std::string algorithmsText();

} // namespace quiffle::engine
