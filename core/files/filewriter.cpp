// The durable file writer: the target found and checked, the new text taken, and the
// commit by one of the two paths (filewritertemp.cpp, filewriterinplace.cpp).
#include "core/files/filewriter.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "core/files/filewriterparts.h"
#include "core/text/englishtexts.h"

namespace quiffle {

namespace fs = std::filesystem;
using writerparts::TerminationSignalsHeld;

namespace {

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

} // namespace

FileWriter::FileWriter(const fs::path &path, SystemCalls &calls,
                       std::chrono::milliseconds lockTimeout)
    : calls_(calls), lockTimeout_(lockTimeout)
{
    try {
        error_ = start(path);
    } catch (const std::bad_alloc &) {
        error_ = FileError{FileErrorKind::CannotCreate, texts::notEnoughMemory};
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
        return FileError{FileErrorKind::CannotCreate, texts::emptyFileName};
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
                                 texts::withParts(texts::cannotKeepCopy, {systemReason(error)})};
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
                         texts::withParts(texts::cannotFollowLink, {systemReason(errno)})};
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
    return FileError{FileErrorKind::CannotCreate, texts::linkTargetLost};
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
        return linked_ ? FileError{FileErrorKind::CannotCreate, texts::fileMoved} : FileError{};
    }
    exists_ = true;
    // The file the links led to must be the one found by its name.
    if (linked_ && !sameFile(old_, followed_))
        return FileError{FileErrorKind::CannotCreate, texts::fileMoved};
    if (!S_ISREG(old_.st_mode))
        return FileError{FileErrorKind::CannotCreate, notRegularReason(old_.st_mode)};
    if (::faccessat(folder_, name_.c_str(), W_OK, AT_EACCESS) != 0)
        return failed(FileErrorKind::CannotCreate, errno);
    inPlace_ = old_.st_nlink > 1;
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

FileError FileWriter::prepare()
{
    if (!error_.ok() || prepared_)
        return error_;
    // Without this flush a power cut soon after the rename can leave an empty file.
    FileError error;
    if (calls_.fsync(temp_) != 0)
        error = failed(FileErrorKind::CannotWrite, errno);
    else if (inPlace_) {
        TerminationSignalsHeld held;
        error = prepareInPlace();
    }
    if (!error.ok()) {
        error_ = error;
        closeAll();
        return error_;
    }
    prepared_ = true;
    return {};
}

FileError FileWriter::commit()
{
    if (const FileError flushed = prepare(); !flushed.ok())
        return flushed;
    FileError result;
    {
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
    error_ = result.ok() ? FileError{FileErrorKind::CannotWrite, texts::alreadyWritten} : result;
    return result;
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
    if (backup_.fd >= 0) {
        discard(backup_);
        backup_ = {};
    }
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

} // namespace quiffle
