// The advisory lock on a shared file.
#include "core/files/filelock.h"

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/englishtexts.h"

namespace quiffle {

namespace {

// Only a regular file (or none yet) is opened: opening a FIFO would wait for a
// writer, for ever, and a device might act on being opened. Anything else is left
// for the write, which refuses it with a clear reason.
int openForLocking(const std::filesystem::path &path)
{
    struct ::stat st = {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return -1;
    constexpr int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | flags, 0666);
    if (fd < 0 && errno == EACCES) // a file we may write but not read; flock() does not mind
        fd = ::open(path.c_str(), O_WRONLY | flags);
    // Something else may have taken the name since it was looked at.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))
        ::close(std::exchange(fd, -1));
    return fd;
}

// Whether the path still names the file fd holds.
bool stillNamed(int fd, const std::filesystem::path &path)
{
    struct ::stat held = {}, named = {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

LockWait waitForLock(const std::function<int()> &tryLock,
                     std::chrono::steady_clock::time_point deadline)
{
    std::chrono::milliseconds pause(1);
    while (tryLock() != 0) {
        if (errno != EWOULDBLOCK && errno != EACCES && errno != EINTR)
            return LockWait::Unsupported;
        if (std::chrono::steady_clock::now() >= deadline)
            return LockWait::Busy;
        // Short at first, as a holder keeps the lock for one write.
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
    return LockWait::Held;
}

FileLock::FileLock(const std::filesystem::path &path, std::chrono::milliseconds timeout)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        fd_ = openForLocking(path);
        if (fd_ < 0)
            return;
        const LockWait wait =
            waitForLock([this] { return ::flock(fd_, LOCK_EX | LOCK_NB); }, deadline);
        if (wait == LockWait::Held && stillNamed(fd_, path))
            return;
        ::close(std::exchange(fd_, -1));
        if (wait == LockWait::Unsupported)
            return; // a file system without locks: written unlocked, as before
        if (wait == LockWait::Busy || Clock::now() >= deadline) {
            error_ = FileError{FileErrorKind::CannotWrite, texts::fileLocked};
            return;
        }
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace quiffle
