// The file writer's path in place: the file itself overwritten with the new text,
// under a lock and with a copy of its previous text kept meanwhile
// (filewriterbackup.cpp), for a file whose links, owner or access a new copy could
// not keep.
#include "core/files/filewriter.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>

#include <sys/stat.h>
#include <unistd.h>

#include "core/files/filelock.h"
#include "core/files/keptcopies.h"
#include "core/text/englishtexts.h"

namespace quiffle {

namespace {

constexpr std::size_t copyChunk = 1 << 16;

} // namespace

// The turn on the file and the copy of its previous text, whole on disk, before any
// byte of the file changes: what needs room on the disk is done by prepare().
FileError FileWriter::prepareInPlace()
{
    if (FileError error = lockTarget(); !error.ok())
        return error;
    struct ::stat now = {};
    if (::fstat(target_, &now) != 0)
        return failed(FileErrorKind::CannotWrite, errno);
    Backup &backup = backup_;
    if (!createBackup(backup))
        return failed(FileErrorKind::CannotCreate, errno);
    FileError error = copy(target_, backup.fd, now.st_size);
    if (error.ok() && calls_.fsync(backup.fd) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (error.ok())
        error = completeBackup(backup);
    if (!error.ok()) {
        discard(backup);
        backup = {};
        return error;
    }
    oldSize_ = now.st_size;
    return {};
}

FileError FileWriter::commitInPlace()
{
    Backup &backup = backup_;
    const off_t oldSize = oldSize_;
    // From here until the backup is removed, a crash leaves the previous text in it,
    // and the record tells the next start where it is.
    const KeptCopyRecord record(folderPath_ + "/" + name_, backup.folderPath + "/" + backup.name);
    FileError error = copy(temp_, target_, written_);
    if (error.ok() && calls_.truncate(target_, written_) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (error.ok() && calls_.fsync(target_) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (!error.ok()) {
        const FileError restored = restoreFrom(backup, oldSize);
        if (!restored.ok())
            error.reason += restored.reason;
    }
    discard(backup);
    backup = {};
    return error;
}

// Another writer committing to the same file (through this or another of its links)
// goes first; the lock goes when the file is closed. A file system without such locks
// is written unlocked, as before.
FileError FileWriter::lockTarget()
{
    const auto deadline = std::chrono::steady_clock::now() + lockTimeout_;
    if (waitForLock([this] { return calls_.lockFile(target_); }, deadline) == LockWait::Busy)
        return FileError{FileErrorKind::CannotCreate, texts::fileLocked};
    return {};
}

FileError FileWriter::copy(int from, int to, off_t size)
{
    if (size == 0)
        return {};
    std::string buffer(copyChunk, '\0');
    for (off_t offset = 0; offset < size;) {
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<off_t>(static_cast<off_t>(buffer.size()), size - offset));
        const ssize_t got = calls_.pread(from, buffer.data(), wanted, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return failed(FileErrorKind::CannotWrite, got == 0 ? EIO : errno);
        for (ssize_t done = 0; done < got;) {
            const ssize_t n = calls_.pwrite(to, buffer.data() + done,
                                            static_cast<std::size_t>(got - done), offset + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return failed(FileErrorKind::CannotWrite, n == 0 ? EIO : errno);
            done += n;
        }
        offset += got;
    }
    return {};
}

} // namespace quiffle
