#include "files.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/fileidentity.h"
#include "core/files/filewriter.h"
#include "run.h"

namespace quiffle::cli {

namespace {

constexpr int terminationSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeTempAndDie(int signal)
{
    removePendingTempFile();
    // SA_RESETHAND restored the default action; the signal, blocked while this
    // handler runs, kills the process when it returns, so the parent sees why.
    raise(signal);
}

std::string errorText(int error)
{
    return std::strerror(error);
}

} // namespace

std::string quoteName(std::string_view name)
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

void installSignalHandlers()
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

void refuseInputAsOutput(const InputFile &input, const OutputFile &output)
{
    struct ::stat in, out;
    const int outFd = output.directDescriptor();
    if (outFd < 0 || fstat(outFd, &out) != 0 || !S_ISREG(out.st_mode) ||
        fstat(input.descriptor(), &in) != 0 || in.st_dev != out.st_dev || in.st_ino != out.st_ino)
        return;
    // The shell may have emptied the file first (">"), or the input be read to its
    // end already: nothing is read then, and nothing grows.
    const off_t offset = lseek(input.descriptor(), 0, SEEK_CUR);
    if (offset >= 0 && offset >= in.st_size)
        return;
    throw IoFailure{input.shownName() + ": input file is output file"};
}

namespace {

// A regular file open on fd, or nothing: a pipe, a terminal or a device is not replaced.
std::optional<FileIdentity> regularFileOn(int fd)
{
    struct ::stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return identityOfDescriptor(fd);
}

} // namespace

void refuseKeyOverInputOrOutput(const InputFile &input, const std::optional<std::string> &output,
                                const std::string &key)
{
    const std::optional<FileIdentity> target = identityOfPath(key);
    if (!target)
        return; // the key's own open reports a missing folder
    if (target == regularFileOn(input.descriptor()))
        throw IoFailure{"the key " + quoteName(key) + " is the input file; it would replace it"};
    const std::optional<FileIdentity> out =
        output && *output != "-" ? identityOfPath(*output) : regularFileOn(STDOUT_FILENO);
    if (target == out)
        throw IoFailure{"the key " + quoteName(key) + " is the output file; it would replace it"};
}

void openClosedStandardDescriptors()
{
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // open() takes the lowest free number: this one, as the lower ones are open.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (opened != fd) {
            // Without /dev/null no file can safely be opened.
            _exit(exitIoFailure);
        }
    }
}

InputFile::InputFile(const std::string &path)
{
    if (path == "-") {
        fd_ = STDIN_FILENO;
        shownName_ = "standard input";
    } else {
        shownName_ = quoteName(path);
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
    shownName_ = quoteName(*path);
    struct ::stat st;
    if (stat(path->c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        // Replacing a device or a FIFO by a renamed file would destroy it.
        fd_ = open(path->c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0)
            fail(errno);
        ownsFd_ = true;
        return;
    }
    writer_ = std::make_unique<FileWriter>(*path);
    if (!writer_->error().ok())
        fail(writer_->error().reason);
}

OutputFile::~OutputFile()
{
    if (ownsFd_ && fd_ >= 0)
        close(fd_);
}

void OutputFile::write(std::span<const char> bytes)
{
    if (writer_) {
        if (const FileError error = writer_->write({bytes.data(), bytes.size()}); !error.ok())
            fail(error.reason);
        return;
    }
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

void OutputFile::prepare()
{
    if (writer_) {
        if (const FileError error = writer_->prepare(); !error.ok())
            fail(error.reason);
    }
}

void OutputFile::commit()
{
    if (writer_) {
        if (const FileError error = writer_->commit(); !error.ok())
            fail(error.reason);
        return;
    }
    if (ownsFd_ && close(std::exchange(fd_, -1)) != 0)
        fail(errno);
}

bool OutputFile::isTerminal() const
{
    return !writer_ && isatty(fd_) != 0;
}

void OutputFile::fail(int error) const
{
    fail(errorText(error));
}

void OutputFile::fail(const std::string &reason) const
{
    throw IoFailure{"cannot write " + shownName_ + ": " + reason};
}

} // namespace quiffle::cli
