// An advisory lock that running copies of the program take around a
// read-modify-write of a file they share, so that neither loses the other's change.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "core/files/fileerror.h"

namespace quiffle {

class FileLock
{
public:
    // Locks the file at path (created empty when missing, as a new file would be),
    // waiting at most timeout for another holder. The lock is on the file itself: a
    // holder that replaces the file by renaming a new one over it leaves a waiter
    // the old file, which it notices and leaves for the new one.
    FileLock(const std::filesystem::path &path, std::chrono::milliseconds timeout);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Failed only when another holder kept the lock past the timeout. A file that
    // cannot be opened at all is no failure of the lock: writing it will fail with
    // the real reason.
    const FileError &error() const { return error_; }

private:
    int fd_ = -1;
    FileError error_;
};

enum class LockWait {
    Held,        // the lock is taken
    Busy,        // another holder kept it past the deadline
    Unsupported, // the file system takes no such lock: go on without it
};

// Calls tryLock (a lock call that never waits, 0 when it took the lock) until it
// takes the lock, fails for another reason than another holder, or the deadline
// passes, pausing briefly between tries.
LockWait waitForLock(const std::function<int()> &tryLock,
                     std::chrono::steady_clock::time_point deadline);

} // namespace quiffle
