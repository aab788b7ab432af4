// Whole-file reads, and writes that replace a file atomically so that a failed save
// never leaves a truncated or empty file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quiffle {

enum class FileErrorKind {
    None,
    NotFound,     // reading: nothing exists at the path
    IsFolder,     // reading: the path names a folder
    CannotOpen,   // reading: the file exists but cannot be opened or read
    CannotCreate, // writing: the file cannot be created or replaced (folder missing
                  // or read-only, the path is a folder, the file is read-only ...)
    CannotWrite,  // writing: the file was created but not all of it could be written
                  // (the disk is full); the previous file is intact
};

struct FileError
{
    FileErrorKind kind = FileErrorKind::None;
    std::string reason; // the system's reason text, e.g. "No space left on device"

    bool ok() const { return kind == FileErrorKind::None; }
};

struct FileRead
{
    std::string bytes;
    FileError error;
};

// Reads the whole file. Only regular files are read (after following symbolic
// links): a pipe or a device could block or never end.
FileRead readWholeFile(const std::filesystem::path &path);

// Replaces the file at path with bytes: a temporary file in the same folder is
// written, checked and renamed over the target. A symbolic link is followed and its
// final target replaced; an existing target keeps its permission bits. On failure the
// previous file is untouched and no temporary file is left.
FileError writeFileAtomically(const std::filesystem::path &path, std::string_view bytes);

} // namespace quiffle
