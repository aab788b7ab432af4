#include "files.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace quiffle::cli {

namespace {

// The temporary file to remove when a termination signal arrives; empty when none.
// A plain array, because the signal handler may only read memory and call unlink().
char pendingTempPath[PATH_MAX + 1];

constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTempAndDie(int signal)
{
    if (pendingTempPath[0] != '\0')
        unlink(pendingTempPath);
    // SA_RESETHAND restored the default action; the signal, blocked while this
    // handler runs, kills the process when it returns, so the parent sees why.
    raise(signal);
}

// Keeps termination signals out while the temporary file's name and existence
// change together.
class TerminationSignalsBlocked
{
public:
    TerminationSignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : terminationSignals)
            sigaddset(&set, signal);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~TerminationSignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
    TerminationSignalsBlocked(const TerminationSignalsBlocked &) = delete;
    TerminationSignalsBlocked &operator=(const TerminationSignalsBlocked &) = delete;

private:
    sigset_t previous_;
};

std::string errorText(int error)
{
    return std::strerror(error);
}

// The folder part of a path with its final '/', or "" for a bare name.
std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links in the last component, so the file they lead to is the one
// replaced and the links stay links. A dangling link leads to the file to create.
std::string followLinks(const std::string &path)
{
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct ::stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::vector<char> text(static_cast<std::size_t>(st.st_size) + PATH_MAX + 1);
        const ssize_t length = readlink(current.c_str(), text.data(), text.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= text.size())
            return current; // let opening it report what is wrong
        const std::string link(text.data(), static_cast<std::size_t>(length));
        current = link.front() == '/' ? link : folderOf(current) + link;
    }
    errno = ELOOP;
    return {};
}

mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

std::string QuoteName(std::string_view name)
{
    std::string quoted = "'";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", u);
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

void InstallSignalHandlers()
{
    for (int signal : terminationSignals) {
        struct sigaction previous;
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN)
            continue; // a shell that started us in the background wants it ignored
        struct sigaction action = {};
        action.sa_handler = removeTempAndDie;
        action.sa_flags = SA_RESETHAND;
        sigfillset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    // A closed pipe and an exceeded file-size limit become write errors (EPIPE,
    // EFBIG) that the program handles, instead of signals that kill it.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

InputFile::InputFile(const std::string &path)
{
    if (path == "-") {
        fd_ = STDIN_FILENO;
        shownName_ = "standard input";
    } else {
        shownName_ = QuoteName(path);
        fd_ = open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            throw IoFailure{"cannot open " + shownName_ + ": " + errorText(errno)};
        ownsFd_ = true;
    }
    struct ::stat st;
    if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        size_ = static_cast<std::uint64_t>(st.st_size);
        posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
}

InputFile::~InputFile()
{
    if (ownsFd_)
        close(fd_);
}

std::size_t InputFile::read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw IoFailure{"cannot read " + shownName_ + ": " + errorText(errno)};
    }
}

OutputFile::OutputFile(const std::optional<std::string> &path)
{
    if (!path || *path == "-") {
        fd_ = STDOUT_FILENO;
        shownName_ = "standard output";
        return;
    }
    shownName_ = QuoteName(*path);
    const std::string target = followLinks(*path);
    if (target.empty())
        fail(errno);
    struct ::stat st;
    if (stat(target.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode)) {
            // A file the user may not write stays protected, as with "> OUT", even
            // though the folder would let it be replaced.
            if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
                fail(errno);
            openAtomic(target, &st);
            return;
        }
        // Replacing a device or a FIFO by a renamed file would destroy it.
        fd_ = open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            fail(errno);
        ownsFd_ = true;
    } else if (errno == ENOENT) {
        openAtomic(target, nullptr);
    } else {
        fail(errno);
    }
}

void OutputFile::openAtomic(const std::string &target, const struct ::stat *existing)
{
    if (target.back() == '/')
        fail(EISDIR);
    const std::size_t nameStart = target.rfind('/') + 1; // 0 when there is no '/'
    std::string temp = folderOf(target) + "." + target.substr(nameStart) + ".quiffle-XXXXXX";
    if (temp.size() > PATH_MAX)
        fail(ENAMETOOLONG);
    {
        TerminationSignalsBlocked blocked;
        fd_ = mkostemp(temp.data(), O_CLOEXEC);
        if (fd_ < 0)
            fail(errno);
        ownsFd_ = true;
        tempPath_ = temp;
        std::memcpy(pendingTempPath, temp.c_str(), temp.size() + 1);
    }
    target_ = target;
    mode_t mode = 0666 & ~currentUmask();
    if (existing) {
        mode = existing->st_mode & 07777;
        if (fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
            // Only root may give a file away; others keep their own ownership.
        }
    }
    if (fchmod(fd_, mode) != 0)
        fail(errno);
}

OutputFile::~OutputFile()
{
    if (ownsFd_ && fd_ >= 0)
        close(fd_);
    if (!tempPath_.empty()) {
        TerminationSignalsBlocked blocked;
        unlink(tempPath_.c_str());
        pendingTempPath[0] = '\0';
    }
}

void OutputFile::write(std::span<const char> bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        } else if (n == 0) {
            fail(EIO);
        } else if (errno == EPIPE) {
            throw OutputClosed{};
        } else if (errno != EINTR) {
            fail(errno);
        }
    }
}

void OutputFile::commit()
{
    if (target_.empty()) {
        if (ownsFd_ && close(std::exchange(fd_, -1)) != 0)
            fail(errno);
        return;
    }
    // Without fsync a crash soon after the rename could leave OUT empty.
    if (fsync(fd_) != 0 || close(std::exchange(fd_, -1)) != 0)
        fail(errno);
    {
        TerminationSignalsBlocked blocked;
        if (rename(tempPath_.c_str(), target_.c_str()) != 0)
            fail(errno);
        tempPath_.clear();
        pendingTempPath[0] = '\0';
    }
    // Best effort: makes the rename itself survive a crash.
    const std::string folder = folderOf(target_);
    const int folderFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
}

bool OutputFile::isTerminal() const
{
    return isatty(fd_) != 0;
}

void OutputFile::fail(int error) const
{
    throw IoFailure{"cannot write " + shownName_ + ": " + errorText(error)};
}

} // namespace quiffle::cli
