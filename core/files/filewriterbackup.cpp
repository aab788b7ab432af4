// The copy of a file's previous text that a write in place keeps until the new text
// is on disk, and the restore from it when the write fails half-way.
#include "core/files/filewriter.h"

#include <cerrno>
#include <climits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/filewriterparts.h"
#include "core/files/sparefolders.h"

namespace quiffle {

using writerparts::keptMarker;
using writerparts::tempNameFor;

// The copy, whole and on disk, takes the name of a complete copy; the name itself
// is flushed before the file is touched. A folder opened only to be entered cannot be
// flushed (EBADF); the copy itself is.
FileError FileWriter::completeBackup(Backup &backup)
{
    const long nameMax = ::fpathconf(backup.folder, _PC_NAME_MAX);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = tempNameFor(name_, nameMax > 0 ? nameMax : NAME_MAX, keptMarker);
        struct ::stat st = {};
        if (::fstatat(backup.folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        if (calls_.renameAt(backup.folder, backup.name.c_str(), backup.folder, name.c_str()) != 0)
            return failed(FileErrorKind::CannotCreate, errno);
        backup.name = std::move(name);
        if (calls_.fsync(backup.folder) != 0 && errno != EBADF)
            return failed(FileErrorKind::CannotWrite, errno);
        return {};
    }
    return failed(FileErrorKind::CannotCreate, EEXIST);
}

// Beside the file, where the user looks first; in a spare folder where the file's
// own folder takes no new file.
bool FileWriter::createBackup(Backup &backup)
{
    backup.fd = createNamed(folder_, backup.name, O_RDWR, 0600);
    if (backup.fd >= 0) {
        backup.folder = folder_;
        backup.folderPath = folderPath_;
        return true;
    }
    const int error = errno;
    if (error != EACCES && error != EPERM && error != EROFS)
        return false;
    for (const std::string &spare : spareFolders()) {
        if (!readySpareFolder(spare))
            continue;
        const int folder =
            calls_.openAt(AT_FDCWD, spare.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (folder < 0)
            continue;
        backup.fd = createNamed(folder, backup.name, O_RDWR, 0600);
        if (backup.fd >= 0) {
            backup = Backup{backup.fd, folder, true, spare, backup.name};
            return true;
        }
        calls_.close(folder);
    }
    errno = error;
    return false;
}

// Closes the backup, and removes it unless a failed restore left it the only copy
// of the previous text (its name then empty).
void FileWriter::discard(Backup &backup)
{
    calls_.close(std::exchange(backup.fd, -1));
    if (!backup.name.empty())
        calls_.unlinkAt(backup.folder, backup.name.c_str());
    if (backup.ownsFolder) {
        calls_.fsync(backup.folder);
        calls_.close(backup.folder);
    }
}

FileError FileWriter::restoreFrom(Backup &backup, off_t size)
{
    FileError error = copy(backup.fd, target_, size);
    if (error.ok() && (calls_.truncate(target_, size) != 0 || calls_.fsync(target_) != 0))
        error = failed(FileErrorKind::CannotWrite, errno);
    if (error.ok())
        return {};
    const std::string kept = backup.folderPath + "/" + std::exchange(backup.name, {});
    return FileError{FileErrorKind::CannotWrite, "; the previous text is kept in " + kept};
}

} // namespace quiffle
