// The file writer's system calls, passed straight to the kernel.
#include "core/files/systemcalls.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace quiffle {

// A relative path is looked up from folder, an absolute one ignores it. The mode counts only when
// the flags create a file, and the process's umask still trims it.
int SystemCalls::openAt(int folder, const char *path, int flags, mode_t mode)
{
    return ::openat(folder, path, flags, mode);
}

// One call may take fewer bytes than offered, and a signal can interrupt it with EINTR; neither is
// retried here, so the caller has to loop.
ssize_t SystemCalls::write(int fd, const void *data, std::size_t size)
{
    return ::write(fd, data, size);
}

// Leaves the descriptor's own offset where it was, so it does not disturb a sequence of write()
// calls.
ssize_t SystemCalls::pwrite(int fd, const void *data, std::size_t size, off_t offset)
{
    return ::pwrite(fd, data, size, offset);
}

ssize_t SystemCalls::pread(int fd, void *data, std::size_t size, off_t offset)
{
    return ::pread(fd, data, size, offset);
}

int SystemCalls::truncate(int fd, off_t size)
{
    return ::ftruncate(fd, size);
}

int SystemCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int SystemCalls::linkAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath,
                        int flags)
{
    return ::linkat(oldFolder, oldPath, newFolder, newPath, flags);
}

int SystemCalls::renameAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath)
{
    return ::renameat(oldFolder, oldPath, newFolder, newPath);
}

// The zero flags mean that a folder is refused, not removed.
int SystemCalls::unlinkAt(int folder, const char *path)
{
    return ::unlinkat(folder, path, 0);
}

int SystemCalls::close(int fd)
{
    return ::close(fd);
}

int SystemCalls::lockFile(int fd)
{
    struct ::flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET; // from the start to the end, however long the file grows
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}

ssize_t SystemCalls::listAttributes(int fd, char *names, std::size_t size)
{
    return ::flistxattr(fd, names, size);
}

ssize_t SystemCalls::getAttribute(int fd, const char *name, void *value, std::size_t size)
{
    return ::fgetxattr(fd, name, value, size);
}

// The zero flags let one call either create the attribute or replace its value.
int SystemCalls::setAttribute(int fd, const char *name, const void *value, std::size_t size)
{
    return ::fsetxattr(fd, name, value, size, 0);
}

int SystemCalls::removeAttribute(int fd, const char *name)
{
    return ::fremovexattr(fd, name);
}

// One object serves every caller; it holds no data of its own, and its first use constructs it
// safely even from several threads.
SystemCalls &realSystemCalls()
{
    static SystemCalls calls;
    return calls;
}

} // namespace quiffle
