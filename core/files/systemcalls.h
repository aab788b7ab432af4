// The system calls the file writer makes, behind an interface so that a test can see
// which calls were made, in which order, and make any of them fail.
#pragma once

#include <cstddef>

#include <sys/types.h>

namespace quiffle {

class SystemCalls
{
public:
    virtual ~SystemCalls() = default;

    virtual int openAt(int folder, const char *path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void *data, std::size_t size);
    virtual ssize_t pwrite(int fd, const void *data, std::size_t size, off_t offset);
    virtual ssize_t pread(int fd, void *data, std::size_t size, off_t offset);
    virtual int truncate(int fd, off_t size);
    virtual int fsync(int fd);
    virtual int linkAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath,
                       int flags);
    virtual int renameAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath);
    virtual int unlinkAt(int folder, const char *path);
    virtual int close(int fd);
    // An advisory write lock on the whole file, held by this open file (an OFD lock,
    // so two writers in one process exclude each other too) until it is closed. Never
    // waits: -1 with EAGAIN or EACCES while another holds it.
    virtual int lockFile(int fd);
    virtual ssize_t listAttributes(int fd, char *names, std::size_t size);
    virtual ssize_t getAttribute(int fd, const char *name, void *value, std::size_t size);
    virtual int setAttribute(int fd, const char *name, const void *value, std::size_t size);
    virtual int removeAttribute(int fd, const char *name);
};

// The calls as the kernel answers them.
SystemCalls &realSystemCalls();

} // namespace quiffle
