// Whole-file reads, and (through the file writer) whole-file writes that never
// leave a truncated or empty file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/files/fileerror.h"

namespace quiffle {

struct FileRead
{
    std::string bytes;
    FileError error;
};

// Reads the whole file. Only regular files are read (after following symbolic
// links): a pipe or a device could block or never end.
FileRead readWholeFile(const std::filesystem::path &path);

} // namespace quiffle
