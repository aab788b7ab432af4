// The records of kept copies of a file's previous text.
#include "core/files/keptcopies.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/sparefolders.h"

namespace quiffle {

namespace {

constexpr std::string_view recordPrefix = "kept-copy-";
// A record being written: renamed to its own name once whole, and removed by a
// reader should its writer have died first.
constexpr std::string_view partialPrefix = ".kept-copy-";
// Two paths and their ends; anything longer is no record of ours.
constexpr std::size_t recordLimit = 2 * (std::size_t{PATH_MAX} + 1);

std::string recordName()
{
    static std::atomic<unsigned long long> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    unsigned long long mixed =
        (static_cast<unsigned long long>(ticks) + ++counter + static_cast<unsigned>(::getpid())) *
        0x9E3779B97F4A7C15ull;
    std::string name(recordPrefix);
    for (int i = 0; i < 8; ++i, mixed >>= 6)
        name += "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_"[mixed & 63];
    return name;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0)
            bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            return false;
    }
    return true;
}

std::string readAll(int fd)
{
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || bytes.size() > recordLimit)
            return bytes;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
}

// The file and the copy a record names; empty where the record is cut short (its
// writer died before finishing it) or is not one of ours.
KeptCopy recordOf(const std::string &bytes)
{
    const std::size_t first = bytes.find('\0');
    if (first == std::string::npos || first == 0 || bytes.size() < first + 3 ||
        bytes.back() != '\0' || bytes.find('\0', first + 1) != bytes.size() - 1)
        return {};
    return {bytes.substr(0, first), bytes.substr(first + 1, bytes.size() - first - 2)};
}

bool isRegularFile(const std::string &path)
{
    struct ::stat st = {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

KeptCopyRecord::KeptCopyRecord(const std::string &file, const std::string &copy)
{
    // Where the copies may go, the own state folder first: without it, the private
    // folder in /var/tmp.
    for (const std::string &folder : spareFolders()) {
        if (!readySpareFolder(folder))
            continue;
        folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder_ >= 0)
            break;
    }
    if (folder_ < 0)
        return;
    std::string partial;
    for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
        name_ = recordName();
        partial = "." + name_;
        fd_ = ::openat(folder_, partial.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       0600);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    // The lock goes with the file into its own name: no reader takes a live record.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0 && writeAll(fd_, file + '\0' + copy + '\0') &&
        ::fsync(fd_) == 0 && ::renameat(folder_, partial.c_str(), folder_, name_.c_str()) == 0) {
        ::fsync(folder_);
        return;
    }
    if (fd_ >= 0) {
        ::unlinkat(folder_, partial.c_str(), 0);
        ::close(std::exchange(fd_, -1));
    }
    ::close(std::exchange(folder_, -1));
}

KeptCopyRecord::~KeptCopyRecord()
{
    if (fd_ >= 0) {
        // Gone from the folder before the lock goes with the descriptor.
        ::unlinkat(folder_, name_.c_str(), 0);
        ::close(fd_);
    }
    if (folder_ >= 0)
        ::close(folder_);
}

namespace {

// Takes the records in one folder; only from a folder of the user's own that no one
// else may write, as a record names files to the user.
void takeFrom(const std::string &folder, std::vector<KeptCopy> &found)
{
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folderFd < 0)
        return;
    struct ::stat own = {};
    const bool trusted =
        ::fstat(folderFd, &own) == 0 && own.st_uid == ::geteuid() && (own.st_mode & 022) == 0;
    DIR *listing = trusted ? ::fdopendir(folderFd) : nullptr;
    if (!listing) {
        ::close(folderFd);
        return;
    }
    while (const dirent *entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        const bool partial = name.substr(0, partialPrefix.size()) == partialPrefix;
        if (!partial && name.substr(0, recordPrefix.size()) != recordPrefix)
            continue;
        const int fd = ::openat(folderFd, entry->d_name,
                                O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct ::stat st = {};
        // A record still locked belongs to a write at work in another process; a
        // partial one is the leftover of a writer that died, unless it is that
        // young that its writer may not have locked it yet.
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
            (partial && st.st_mtime > std::time(nullptr) - 60)) {
            ::close(fd);
            continue;
        }
        const KeptCopy kept = partial ? KeptCopy{} : recordOf(readAll(fd));
        ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
        if (!kept.copy.empty() && isRegularFile(kept.copy))
            found.push_back(kept);
    }
    ::closedir(listing);
}

} // namespace

std::vector<KeptCopy> takeKeptCopies()
{
    std::vector<KeptCopy> found;
    for (const std::string &folder : spareFolders())
        takeFrom(folder, found);
    return found;
}

} // namespace quiffle
