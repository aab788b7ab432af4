// The file writer's temporary file: the new text written beside the target (or in a
// spare folder), unnamed where the file system allows, and given the target's name by
// a rename.
#include "core/files/filewriter.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "core/files/filewriterparts.h"
#include "core/files/sparefolders.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

constexpr std::size_t tempSuffixLength = 6;

// The named temporary file a termination signal's handler removes. A plain array,
// because the handler may only read memory and call unlink().
char pendingPath[PATH_MAX + NAME_MAX + 2];
volatile std::sig_atomic_t pendingSet = 0;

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

} // namespace

namespace writerparts {

std::string tempNameFor(const std::string &name, long nameMax, std::string_view marker)
{
    const std::size_t room =
        static_cast<std::size_t>(nameMax) - 1 - marker.size() - tempSuffixLength;
    const std::string_view kept = completeUtf8Prefix(std::string_view(name).substr(0, room));
    return "." + std::string(kept) + std::string(marker) + randomSuffix();
}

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

} // namespace writerparts

using writerparts::forgetPending;
using writerparts::recordPending;
using writerparts::tempNameFor;
using writerparts::TerminationSignalsHeld;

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

void FileWriter::removeNamedTemp()
{
    if (tempName_.empty())
        return;
    TerminationSignalsHeld held;
    calls_.unlinkAt(stageFolder(), tempName_.c_str());
    forgetPending(stageFolderPath(), tempName_);
    tempName_.clear();
}

void removePendingTempFile()
{
    if (pendingSet)
        ::unlink(pendingPath);
}

} // namespace quiffle
