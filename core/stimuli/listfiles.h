// Reading a list's words and writing its files, as every file of the program is
// read and written: a regular file whole, a new file whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/result.h"

namespace quiffle::stimuli {

// A word list or lexicon larger than this is refused rather than read whole.
inline constexpr std::uintmax_t largestListBytes = 256u << 20;

// The input's bytes; "-" is standard input. A file larger than the lexicon's bound
// is refused. The message names the file and the system's reason.
engine::Result<std::string> readListFile(const std::string &path);

// "standard input" or the name in quotes.
std::string shownName(const std::string &path);

// Replaces the file with `bytes`: on failure it is as it was.
engine::Result<> saveFile(const std::string &path, std::string_view bytes);

} // namespace quiffle::stimuli
