// Whole-file reads, and writes that replace a file atomically.
#include "atomicfile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <new>
#include <system_error>

namespace quiffle {

namespace fs = std::filesystem;

namespace {

// libstdc++ leaves errno from the failing system call; an empty errno still needs a
// message the user can read.
std::string systemReason(int err, const char *fallback)
{
    return err != 0 ? std::generic_category().message(err) : std::string(fallback);
}

FileError failure(FileErrorKind kind, std::string reason)
{
    return FileError{kind, std::move(reason)};
}

// Follows symbolic links one step at a time so that a dangling link still names the
// file to create, which std::filesystem::canonical() refuses.
fs::path followLinks(fs::path path, std::error_code &ec)
{
    constexpr int maxHops = 40; // the kernel's own limit
    for (int hop = 0; hop < maxHops; ++hop) {
        const fs::file_status status = fs::symlink_status(path, ec);
        if (status.type() == fs::file_type::not_found) {
            ec.clear();
            return path;
        }
        if (ec || status.type() != fs::file_type::symlink)
            return path;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

std::string uniqueSuffix()
{
    static std::atomic<unsigned long long> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    unsigned long long mixed =
        static_cast<unsigned long long>(ticks) * 0x9E3779B97F4A7C15ull + ++counter;
    std::string hex;
    for (int digit = 0; digit < 12; ++digit, mixed >>= 4)
        hex += "0123456789abcdef"[mixed & 0xF];
    return hex;
}

// A hidden name in the target's folder (a rename across file systems is not atomic).
// The target's name is cut short so a name near the length limit still gets a temp.
fs::path tempPathBeside(const fs::path &target)
{
    const std::string name = target.filename().native().substr(0, 64);
    std::error_code ec;
    for (;;) {
        fs::path temp = target.parent_path() / ("." + name + ".tmp" + uniqueSuffix());
        if (!fs::exists(fs::symlink_status(temp, ec)))
            return temp;
    }
}

// Deletes the temporary file unless the rename has consumed it.
class TempFileGuard
{
public:
    explicit TempFileGuard(fs::path path) : path_(std::move(path)) {}
    ~TempFileGuard()
    {
        if (!path_.empty()) {
            std::error_code ignored;
            fs::remove(path_, ignored);
        }
    }
    TempFileGuard(const TempFileGuard &) = delete;
    TempFileGuard &operator=(const TempFileGuard &) = delete;
    void release() { path_.clear(); }

private:
    fs::path path_;
};

// An existing target must be a regular file we may write: replacing it by rename
// would otherwise silently overrule a read-only file.
FileError checkExistingTarget(const fs::path &target, const fs::file_status &status)
{
    if (status.type() == fs::file_type::directory)
        return failure(FileErrorKind::CannotCreate, systemReason(EISDIR, ""));
    if (status.type() != fs::file_type::regular)
        return failure(FileErrorKind::CannotCreate, "Not a regular file");
    errno = 0;
    std::ofstream probe(target, std::ios::binary | std::ios::app);
    if (!probe)
        return failure(FileErrorKind::CannotCreate, systemReason(errno, "Permission denied"));
    return {};
}

FileError writeTemp(std::ofstream &out, std::string_view bytes)
{
    errno = 0;
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return failure(FileErrorKind::CannotWrite, systemReason(errno, "Write error"));
    if (!out.flush())
        return failure(FileErrorKind::CannotWrite, systemReason(errno, "Write error"));
    out.close(); // closing can still report a delayed write error
    if (out.fail())
        return failure(FileErrorKind::CannotWrite, systemReason(errno, "Write error"));
    return {};
}

FileError replaceFile(const fs::path &target, std::string_view bytes)
{
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    const bool exists = status.type() != fs::file_type::not_found;
    if (exists && ec)
        return failure(FileErrorKind::CannotCreate, ec.message());
    if (exists) {
        if (FileError error = checkExistingTarget(target, status); !error.ok())
            return error;
    }
    if (target.filename().empty())
        return failure(FileErrorKind::CannotCreate, systemReason(EISDIR, ""));

    const fs::path temp = tempPathBeside(target);
    TempFileGuard guard(temp); // declared first: the stream closes before the removal
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out)
        return failure(FileErrorKind::CannotCreate, systemReason(errno, "Cannot create file"));
    if (exists) {
        fs::permissions(temp, status.permissions(), fs::perm_options::replace, ec);
        if (ec)
            return failure(FileErrorKind::CannotCreate, ec.message());
    }
    if (FileError error = writeTemp(out, bytes); !error.ok())
        return error;
    fs::rename(temp, target, ec);
    if (ec)
        return failure(FileErrorKind::CannotCreate, ec.message());
    guard.release();
    return {};
}

FileRead readOpenedFile(std::ifstream &in, const fs::path &path)
{
    FileRead result;
    std::error_code ec;
    const std::uintmax_t expected = fs::file_size(path, ec);
    if (!ec && expected > 0) {
        result.bytes.resize(expected);
        in.read(result.bytes.data(), static_cast<std::streamsize>(expected));
        result.bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // The file may have grown since its size was taken.
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        result.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return FileRead{{}, failure(FileErrorKind::CannotOpen, systemReason(errno, "Read error"))};
    return result;
}

} // namespace

FileRead readWholeFile(const fs::path &path)
{
    try {
        std::error_code ec;
        const fs::file_status status = fs::status(path, ec);
        if (status.type() == fs::file_type::not_found)
            return FileRead{{}, failure(FileErrorKind::NotFound, systemReason(ENOENT, ""))};
        if (ec)
            return FileRead{{}, failure(FileErrorKind::CannotOpen, ec.message())};
        if (status.type() == fs::file_type::directory)
            return FileRead{{}, failure(FileErrorKind::IsFolder, systemReason(EISDIR, ""))};
        if (status.type() != fs::file_type::regular)
            return FileRead{{}, failure(FileErrorKind::CannotOpen, "Not a regular file")};
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return FileRead{
                {}, failure(FileErrorKind::CannotOpen, systemReason(errno, "Cannot open file"))};
        return readOpenedFile(in, path);
    } catch (const std::bad_alloc &) {
        return FileRead{{}, failure(FileErrorKind::CannotOpen, "Not enough memory")};
    } catch (const std::exception &e) {
        return FileRead{{}, failure(FileErrorKind::CannotOpen, e.what())};
    }
}

FileError writeFileAtomically(const fs::path &path, std::string_view bytes)
{
    try {
        std::error_code ec;
        const fs::path target = followLinks(path, ec);
        if (ec)
            return failure(FileErrorKind::CannotCreate, ec.message());
        return replaceFile(target, bytes);
    } catch (const std::bad_alloc &) {
        return failure(FileErrorKind::CannotCreate, "Not enough memory");
    } catch (const std::exception &e) {
        return failure(FileErrorKind::CannotCreate, e.what());
    }
}

} // namespace quiffle
