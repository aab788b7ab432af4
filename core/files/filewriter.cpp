// The durable file writer.
#include "core/files/filewriter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "core/files/extendedattributes.h"
#include "core/files/filelock.h"
#include "core/files/keptcopies.h"
#include "core/files/sparefolders.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view tempMarker = ".quiffle-";
// A complete copy of the previous text: a name of its own, so that a copy cut short
// (under the temporary name) is never taken for one.
constexpr std::string_view keptMarker = ".quiffle-previous-";
constexpr std::size_t tempSuffixLength = 6;
constexpr std::size_t copyChunk = 1 << 16;

// The named temporary file a termination signal's handler removes. A plain array,
// because the handler may only read memory and call unlink().
char pendingPath[PATH_MAX + NAME_MAX + 2];
volatile std::sig_atomic_t pendingSet = 0;

// Keeps termination signals out while a named temporary file and its record in
// pendingPath change together, and while a commit moves files into place.
class TerminationSignalsHeld
{
public:
    TerminationSignalsHeld()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&set, signal);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~TerminationSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationSignalsHeld(const TerminationSignalsHeld &) = delete;
    TerminationSignalsHeld &operator=(const TerminationSignalsHeld &) = delete;

private:
    sigset_t previous_;
};

void recordPending(const std::string &folder, const std::string &name)
{
    const std::string path = folder + "/" + name;
    if (pendingSet || path.size() >= sizeof pendingPath)
        return; // another writer's file is recorded; this one is removed when it fails
    std::memcpy(pendingPath, path.c_str(), path.size() + 1);
    pendingSet = 1;
}

void forgetPending(const std::string &folder, const std::string &name)
{
    if (pendingSet && folder + "/" + name == pendingPath)
        pendingSet = 0;
}

// Follows symbolic links one step at a time, reading each link. Only where /proc
// cannot name a file the kernel has opened through its links: the result is checked
// against that file.
fs::path readLinks(fs::path path)
{
    std::error_code ec;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, ec)); ++hop) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

// The name the kernel gives the file it opened (as /proc shows it); empty without /proc.
std::string kernelName(int fd)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    std::error_code ec;
    const fs::path named = fs::read_symlink(self, ec);
    return ec ? std::string() : named.native();
}

bool sameFile(const struct ::stat &a, const struct ::stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool nameHolds(const std::string &path, const struct ::stat &file)
{
    struct ::stat st = {};
    return !path.empty() && ::lstat(path.c_str(), &st) == 0 && sameFile(st, file);
}

std::string randomSuffix()
{
    static std::atomic<unsigned long long> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    unsigned long long mixed =
        (static_cast<unsigned long long>(ticks) + ++counter) * 0x9E3779B97F4A7C15ull;
    std::string text;
    for (std::size_t i = 0; i < tempSuffixLength; ++i, mixed >>= 6)
        text += "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_"[mixed & 63];
    return text;
}

// ".<name>.quiffle-XXXXXX", the name cut (at a whole UTF-8 character) so that the
// temporary name fits the file system's limit however long the target's name is.
std::string tempNameFor(const std::string &name, long nameMax, std::string_view marker = tempMarker)
{
    const std::size_t room =
        static_cast<std::size_t>(nameMax) - 1 - marker.size() - tempSuffixLength;
    const std::string_view kept = completeUtf8Prefix(std::string_view(name).substr(0, room));
    return "." + std::string(kept) + std::string(marker) + randomSuffix();
}

} // namespace

FileWriter::FileWriter(const fs::path &path, SystemCalls &calls,
                       std::chrono::milliseconds lockTimeout)
    : calls_(calls), lockTimeout_(lockTimeout)
{
    try {
        error_ = start(path);
    } catch (const std::bad_alloc &) {
        error_ = FileError{FileErrorKind::CannotCreate, "Not enough memory"};
    } catch (const std::exception &e) {
        error_ = FileError{FileErrorKind::CannotCreate, e.what()};
    }
    if (!error_.ok())
        closeAll();
}

FileWriter::~FileWriter()
{
    closeAll();
}

FileError FileWriter::failed(FileErrorKind kind, int error)
{
    return FileError{kind, systemReason(error)};
}

FileError FileWriter::start(const fs::path &path)
{
    if (path.empty())
        return FileError{FileErrorKind::CannotCreate, "The file name is empty"};
    fs::path target = path;
    if (FileError error = followLinks(target); !error.ok())
        return error;
    name_ = target.filename().native();
    if (name_.empty() || name_ == "." || name_ == "..")
        return failed(FileErrorKind::CannotCreate, EISDIR);
    fs::path folder = target.parent_path();
    // Absolute where it can be, for the names a message or a record gives; never
    // normalised, as "link/.." is not always where the text suggests.
    std::error_code ec;
    fs::path absolute =
        folder.empty() || folder == "." ? fs::current_path(ec) : fs::absolute(folder, ec);
    if (!ec)
        folder = std::move(absolute);
    if (FileError error = openFolder(folder.empty() ? fs::path(".") : folder); !error.ok())
        return error;
    if (FileError error = checkTarget(); !error.ok())
        return error;
    if (FileError error = openTemp(); !error.ok())
        return error;
    if (!inPlace_ && exists_) {
        if (FileError error = keepOwnerModeAndAttributes(); !error.ok())
            return error;
    }
    if (inPlace_) {
        target_ =
            calls_.openAt(folder_, name_.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
        if (target_ < 0) {
            // Another user's file we may write but not read: without its old text
            // there is no copy to fall back on should the write be cut short.
            const int error = errno;
            if (error == EACCES && ::faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) == 0)
                return FileError{FileErrorKind::CannotCreate,
                                 "cannot keep a copy of the old text: " + systemReason(error)};
            return failed(FileErrorKind::CannotCreate, error);
        }
    }
    return {};
}

// A symbolic link is followed as the kernel follows it for this user, never by
// reading it: the kernel applies the machine's protections (fs.protected_symlinks
// refuses another user's link in a sticky world-writable folder such as /tmp), and
// its refusal is the answer. The file it leads to is then found by its name.
FileError FileWriter::followLinks(fs::path &path)
{
    struct ::stat st = {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return {};
    int fd = calls_.openAt(AT_FDCWD, path.c_str(), O_PATH | O_CLOEXEC, 0);
    if (fd < 0 && errno == ENOENT) {
        // A link to a file not there yet: the kernel creates it where the link
        // leads, checking the link as it follows it. Removed again on failure.
        fd = calls_.openAt(AT_FDCWD, path.c_str(),
                           O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0)
            return failed(FileErrorKind::CannotCreate, errno);
        created_ = true;
    }
    // "Permission denied" alone would puzzle the owner of the file the link names.
    if (fd < 0 && errno == EACCES)
        return FileError{FileErrorKind::CannotCreate,
                         "cannot follow the symbolic link: " + systemReason(errno)};
    if (fd < 0)
        return failed(FileErrorKind::CannotCreate, errno);
    const bool held = ::fstat(fd, &followed_) == 0;
    const std::string named = held ? kernelName(fd) : std::string();
    calls_.close(fd);
    if (!held)
        return failed(FileErrorKind::CannotCreate, errno);
    if (created_ && (!S_ISREG(followed_.st_mode) || followed_.st_size != 0))
        created_ = false; // another file took the place meanwhile: not ours to remove
    linked_ = true;
    if (nameHolds(named, followed_)) {
        path = named;
        return {};
    }
    if (const fs::path read = readLinks(path); nameHolds(read.native(), followed_)) {
        path = read;
        return {};
    }
    return FileError{FileErrorKind::CannotCreate,
                     "cannot find the file the symbolic link leads to"};
}

FileError FileWriter::openFolder(const fs::path &folder)
{
    folderPath_ = folder.native();
    folder_ = calls_.openAt(AT_FDCWD, folderPath_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (folder_ < 0 && errno == EACCES) // a folder we may enter and write but not list
        folder_ = calls_.openAt(AT_FDCWD, folderPath_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC, 0);
    return folder_ < 0 ? failed(FileErrorKind::CannotCreate, errno) : FileError{};
}

// An existing target must be a regular file we may write: replacing it would
// otherwise silently overrule a read-only file or destroy a device or a pipe.
FileError FileWriter::checkTarget()
{
    if (::fstatat(folder_, name_.c_str(), &old_, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return failed(FileErrorKind::CannotCreate, errno);
        return linked_ ? FileError{FileErrorKind::CannotCreate,
                                   "The file was moved while it was being opened"}
                       : FileError{};
    }
    exists_ = true;
    // The file the links led to must be the one found by its name.
    if (linked_ && !sameFile(old_, followed_))
        return FileError{FileErrorKind::CannotCreate,
                         "The file was moved while it was being opened"};
    if (!S_ISREG(old_.st_mode))
        return FileError{FileErrorKind::CannotCreate, notRegularReason(old_.st_mode)};
    if (::faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(FileErrorKind::CannotCreate, errno);
    inPlace_ = old_.st_nlink > 1;
    return {};
}

FileError FileWriter::openTemp()
{
    // A new file gets the usual mode less the umask, which the kernel applies; an
    // existing file's mode is set once the owner is.
    if (openTempIn(folder_, folderPath_, exists_ ? 0600 : 0666))
        return {};
    const int error = errno;
    if (!exists_ || (error != EACCES && error != EPERM))
        return failed(FileErrorKind::CannotCreate, error);
    // A folder that takes no new file, holding a file we may write (as the shell's
    // ">" would): the file is written in place, its new text staged elsewhere.
    inPlace_ = true;
    for (const std::string &spare : spareFolders()) {
        if (!readySpareFolder(spare))
            continue;
        const int fd =
            calls_.openAt(AT_FDCWD, spare.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
        if (fd < 0)
            continue;
        if (openTempIn(fd, spare, 0600)) {
            stageFolder_ = fd;
            stageFolderPath_ = spare;
            return {};
        }
        calls_.close(fd);
    }
    return failed(FileErrorKind::CannotCreate, error);
}

bool FileWriter::openTempIn(int folder, const std::string &folderPath, mode_t mode)
{
    temp_ = calls_.openAt(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (temp_ >= 0)
        return true;
    // No unnamed files here (an older kernel or another file system): a named one.
    TerminationSignalsHeld held;
    temp_ = createNamed(folder, tempName_, O_RDWR, mode);
    if (temp_ < 0)
        return false;
    recordPending(folderPath, tempName_);
    return true;
}

int FileWriter::createNamed(int folder, std::string &name, int flags, mode_t mode)
{
    const long nameMax = ::fpathconf(folder, _PC_NAME_MAX);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = tempNameFor(name_, nameMax > 0 ? nameMax : NAME_MAX);
        const int fd =
            calls_.openAt(folder, name.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    name.clear();
    errno = EEXIST;
    return -1;
}

// The new copy takes the old file's owner, group, attributes and mode, or the file
// is written in place: only root may give a file away, others only to a group they
// are in, and some attributes (security labels) only a privileged process may set.
FileError FileWriter::keepOwnerModeAndAttributes()
{
    if (::fchown(temp_, old_.st_uid, old_.st_gid) != 0) {
        inPlace_ = true;
        return {};
    }
    int source = calls_.openAt(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (source < 0 && errno == EACCES) // a file we may write but not read
        source = calls_.openAt(folder_, name_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (source < 0)
        return failed(FileErrorKind::CannotCreate, errno);
    const bool carried = copyExtendedAttributes(calls_, source, temp_);
    calls_.close(source);
    if (!carried) {
        inPlace_ = true;
        return {};
    }
    // Last, as a change of owner clears set-id bits; with an ACL the group bits
    // are its mask, which the old mode holds.
    if (::fchmod(temp_, old_.st_mode & 07777) != 0)
        return failed(FileErrorKind::CannotCreate, errno);
    return {};
}

FileError FileWriter::write(std::string_view bytes)
{
    if (!error_.ok())
        return error_;
    while (!bytes.empty()) {
        const ssize_t n = calls_.write(temp_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            written_ += n;
        } else if (n == 0 || errno != EINTR) {
            error_ = failed(FileErrorKind::CannotWrite, n == 0 ? EIO : errno);
            closeAll();
            return error_;
        }
    }
    return {};
}

FileError FileWriter::commit()
{
    if (!error_.ok())
        return error_;
    FileError result;
    // Without this flush a power cut soon after the rename can leave an empty file.
    if (calls_.fsync(temp_) != 0) {
        result = failed(FileErrorKind::CannotWrite, errno);
    } else {
        TerminationSignalsHeld held;
        result = inPlace_ ? commitInPlace() : commitByRename();
    }
    // Makes the new name itself survive a power cut. A folder opened only to be
    // entered cannot be flushed (EBADF); nothing more can be done for it then.
    if (result.ok()) {
        created_ = false;
        removeNamedTemp();
        calls_.fsync(folder_);
    }
    closeAll();
    error_ =
        result.ok() ? FileError{FileErrorKind::CannotWrite, "The file is already written"} : result;
    return result;
}

FileError FileWriter::commitByRename()
{
    if (tempName_.empty()) {
        if (!exists_ && linkUnnamed(name_) == 0)
            return {};
        if (!exists_ && errno != EEXIST)
            return failed(FileErrorKind::CannotCreate, errno);
        // linkat() never replaces a file: the new contents take a temporary name
        // first, which the rename below consumes at once.
        for (int attempt = 0; tempName_.empty() && attempt < 100; ++attempt) {
            std::string name = tempNameFor(name_, NAME_MAX);
            if (linkUnnamed(name) == 0)
                tempName_ = name;
            else if (errno != EEXIST)
                return failed(FileErrorKind::CannotCreate, errno);
        }
        if (tempName_.empty())
            return failed(FileErrorKind::CannotCreate, EEXIST);
        recordPending(folderPath_, tempName_);
    }
    if (calls_.renameAt(folder_, tempName_.c_str(), folder_, name_.c_str()) != 0)
        return failed(FileErrorKind::CannotCreate, errno);
    forgetPending(folderPath_, tempName_);
    tempName_.clear();
    return {};
}

int FileWriter::linkUnnamed(const std::string &name)
{
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", temp_);
    if (calls_.linkAt(AT_FDCWD, self, folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    // Without /proc, only a privileged process can link an open file by itself.
    return calls_.linkAt(temp_, "", folder_, name.c_str(), AT_EMPTY_PATH);
}

FileError FileWriter::commitInPlace()
{
    if (FileError error = lockTarget(); !error.ok())
        return error;
    struct ::stat now = {};
    if (::fstat(target_, &now) != 0)
        return failed(FileErrorKind::CannotWrite, errno);
    Backup backup;
    if (!createBackup(backup))
        return failed(FileErrorKind::CannotCreate, errno);
    FileError error = copy(target_, backup.fd, now.st_size);
    if (error.ok() && calls_.fsync(backup.fd) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (error.ok())
        error = completeBackup(backup);
    if (!error.ok()) {
        discard(backup);
        return error;
    }
    // From here until the backup is removed, a crash leaves the previous text in it,
    // and the record tells the next start where it is.
    const KeptCopyRecord record(folderPath_ + "/" + name_, backup.folderPath + "/" + backup.name);
    error = copy(temp_, target_, written_);
    if (error.ok() && calls_.truncate(target_, written_) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (error.ok() && calls_.fsync(target_) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    if (!error.ok()) {
        const FileError restored = restoreFrom(backup, now.st_size);
        if (!restored.ok())
            error.reason += restored.reason;
    }
    discard(backup);
    return error;
}

// Another writer committing to the same file (through this or another of its links)
// goes first; the lock goes when the file is closed. A file system without such locks
// is written unlocked, as before.
FileError FileWriter::lockTarget()
{
    const auto deadline = std::chrono::steady_clock::now() + lockTimeout_;
    if (waitForLock([this] { return calls_.lockFile(target_); }, deadline) == LockWait::Busy)
        return FileError{FileErrorKind::CannotCreate, fileLockedReason};
    return {};
}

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

void FileWriter::removeNamedTemp()
{
    if (tempName_.empty())
        return;
    TerminationSignalsHeld held;
    calls_.unlinkAt(stageFolder(), tempName_.c_str());
    forgetPending(stageFolderPath(), tempName_);
    tempName_.clear();
}

// A file created through a link to nothing, and never written, goes again: a failed
// write leaves the link as it found it.
void FileWriter::removeCreated()
{
    if (!std::exchange(created_, false) || folder_ < 0)
        return;
    struct ::stat st = {};
    if (::fstatat(folder_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameFile(st, followed_) && st.st_size == 0)
        calls_.unlinkAt(folder_, name_.c_str());
}

void FileWriter::closeAll()
{
    removeNamedTemp();
    removeCreated();
    for (int *fd : {&temp_, &target_, &stageFolder_, &folder_}) {
        if (*fd >= 0)
            calls_.close(std::exchange(*fd, -1));
    }
}

FileError writeFileAtomically(const fs::path &path, std::string_view bytes, SystemCalls &calls)
{
    FileWriter writer(path, calls);
    if (FileError error = writer.write(bytes); !error.ok())
        return error;
    return writer.commit();
}

void removePendingTempFile()
{
    if (pendingSet)
        ::unlink(pendingPath);
}

} // namespace quiffle
