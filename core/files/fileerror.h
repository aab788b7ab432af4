// How a file operation failed, with the system's reason for the user.
#pragma once

#include <string>

#include <sys/types.h>

#include "core/text/englishtexts.h"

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

// The system's text for an errno value; fallback when errno was not set.
std::string systemReason(int error, const char *fallback = texts::inputOutputError);

// Why something that is not a regular file is not read or replaced as one, e.g.
// "Is a named pipe (FIFO)".
std::string notRegularReason(mode_t mode);

} // namespace quiffle
