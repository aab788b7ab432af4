// Whole-file reads, and (through the file writer) whole-file writes that never
// leave a truncated or empty file behind.
#pragma once

#include <cstddef>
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

struct FilePrefix
{
    std::string bytes;
    bool whole = true; // false: the file holds more than the limit, and bytes is cut there
    FileError error;
};

// Reads a regular file up to limit bytes. A pipe, a device or a folder is refused
// before it is opened, and again once it is open, so that one swapped in between
// never blocks the read. Without keepPrefix a file whose size is over the limit is
// not read at all (whole is false, bytes empty).
FilePrefix readFileUpTo(const std::filesystem::path &path, std::size_t limit,
                        bool keepPrefix = true);

} // namespace quiffle
