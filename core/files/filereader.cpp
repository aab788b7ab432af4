// Whole-file reads.
#include "core/files/filereader.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <new>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/englishtexts.h"

namespace quiffle {

namespace fs = std::filesystem;

namespace {

FileError failure(FileErrorKind kind, std::string reason)
{
    return FileError{kind, std::move(reason)};
}

// Reads in two steps: one read of the size the file system reports, then chunks until the end. A
// file whose size is given as 0 or cannot be found goes wholly through the chunks.
FileRead readOpenedFile(std::ifstream &in, const fs::path &path)
{
    FileRead result;
    std::error_code ec;
    const std::uintmax_t expected = fs::file_size(path, ec);
    if (!ec && expected > 0) {
        result.bytes.resize(expected);
        in.read(result.bytes.data(), static_cast<std::streamsize>(expected));
        // Keeps only what came: a file that shrank from 100 to 60 bytes must not end in 40 zero
        // bytes.
        result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // The file may have grown since its size was taken.
    char chunk[1 << 16];
    // The last read is usually short and fails while gcount() is above zero, so both are tested:
    // with 70000 bytes left, 65536 are appended, then 4464.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        result.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    // The end of the file sets other flags; bad() means a true read error, and the bytes gathered
    // so far are dropped.
    if (in.bad())
        return FileRead{{},
                        failure(FileErrorKind::CannotOpen, systemReason(errno, texts::readError))};
    return result;
}

FilePrefix prefixFailure(FileErrorKind kind, std::string reason)
{
    // whole is true on a failure, so that false means only a file over the limit.
    return FilePrefix{{}, true, failure(kind, std::move(reason))};
}

// Why a file of this mode is not read; nothing for a regular file.
std::optional<FilePrefix> refusal(const struct ::stat &st)
{
    if (S_ISREG(st.st_mode))
        return std::nullopt;
    if (S_ISDIR(st.st_mode))
        return prefixFailure(FileErrorKind::IsFolder, systemReason(EISDIR, ""));
    return prefixFailure(FileErrorKind::CannotOpen, notRegularReason(st.st_mode));
}

// Closes the descriptor on the way out, exceptions included. Copying is barred, since two owners
// would close the same number twice.
class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// One byte past the limit is asked for, to tell a file of exactly limit bytes from
// a longer one; a file may grow while it is read, so its size is only a hint (room
// for one byte past it lets the read that finds the end need no more memory).
FilePrefix readPrefix(int fd, std::size_t sizeHint, std::size_t limit)
{
    FilePrefix result;
    const std::size_t wanted = limit + 1;
    // At least 65536 bytes, but never past wanted: a hint of 10 with a limit of 100 gives 101.
    result.bytes.resize(std::min(std::max<std::size_t>(sizeHint + 1, 1 << 16), wanted));
    std::size_t got = 0;
    while (got < wanted) {
        // A full buffer must grow before the read: a count of zero would return 0 and pass for the
        // end of the file.
        if (got == result.bytes.size())
            result.bytes.resize(std::min(wanted, result.bytes.size() * 2));
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return prefixFailure(FileErrorKind::CannotOpen, systemReason(errno, texts::readError));
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // With a limit of 5, a 5-byte file ends with got at 5 and is whole; a longer one stops at 6,
    // is not whole and is cut to 5.
    result.whole = got <= limit;
    result.bytes.resize(std::min(got, limit));
    return result;
}

} // namespace

FilePrefix readFileUpTo(const fs::path &path, std::size_t limit, bool keepPrefix)
{
    try {
        struct ::stat st = {};
        if (::stat(path.c_str(), &st) != 0)
            return prefixFailure(errno == ENOENT || errno == ENOTDIR ? FileErrorKind::NotFound
                                                                     : FileErrorKind::CannotOpen,
                                 systemReason(errno));
        if (auto refused = refusal(st))
            return std::move(*refused);
        // Without O_NONBLOCK a pipe put in the file's place since the check would
        // block the open until a writer came.
        const Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (fd.get() < 0)
            return prefixFailure(FileErrorKind::CannotOpen,
                                 systemReason(errno, texts::cannotOpenFile));
        // Fills st again from the open descriptor, so the type and size used below are those of
        // the file being read, whatever the name now leads to.
        if (::fstat(fd.get(), &st) != 0)
            return prefixFailure(FileErrorKind::CannotOpen, systemReason(errno));
        if (auto refused = refusal(st))
            return std::move(*refused);
        if (!keepPrefix && static_cast<std::uintmax_t>(st.st_size) > limit)
            return FilePrefix{{}, false, {}};
        return readPrefix(fd.get(), static_cast<std::size_t>(st.st_size), limit);
    } catch (const std::bad_alloc &) {
        return prefixFailure(FileErrorKind::CannotOpen, texts::notEnoughMemory);
    }
}

FileRead readWholeFile(const fs::path &path)
{
    try {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        // Tested before ec, which may be set for a missing file as well.
        if (status.type() == fs::file_type::not_found)
            return FileRead{{}, failure(FileErrorKind::NotFound, systemReason(ENOENT, ""))};
        if (ec)
            return FileRead{{}, failure(FileErrorKind::CannotOpen, ec.message())};
        if (status.type() == fs::file_type::directory)
            return FileRead{{}, failure(FileErrorKind::IsFolder, systemReason(EISDIR, ""))};
        if (status.type() != fs::file_type::regular) {
            // Zeroed first, so that if the file has gone by now, mode 0 matches no type and gives
            // the general text.
            struct ::stat st = {};
            ::stat(path.c_str(), &st);
            return FileRead{{}, failure(FileErrorKind::CannotOpen, notRegularReason(st.st_mode))};
        }
        // A stream reports no errno of its own, so an old value is cleared lest it be given as the
        // reason; zero selects the fallback text.
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return FileRead{
                {}, failure(FileErrorKind::CannotOpen, systemReason(errno, texts::cannotOpenFile))};
        return readOpenedFile(in, path);
    } catch (const std::bad_alloc &) {
        return FileRead{{}, failure(FileErrorKind::CannotOpen, texts::notEnoughMemory)};
    } catch (const std::exception &e) {
        return FileRead{{}, failure(FileErrorKind::CannotOpen, e.what())};
    }
}

} // namespace quiffle
