// Whole-file reads.
#include "core/files/filereader.h"

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <new>

#include <sys/stat.h>

#include "core/text/englishtexts.h"

namespace quiffle {

namespace fs = std::filesystem;

namespace {

FileError failure(FileErrorKind kind, std::string reason)
{
    return FileError{kind, std::move(reason)};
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
        return FileRead{{},
                        failure(FileErrorKind::CannotOpen, systemReason(errno, texts::readError))};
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
        if (status.type() != fs::file_type::regular) {
            struct ::stat st = {};
            ::stat(path.c_str(), &st);
            return FileRead{{}, failure(FileErrorKind::CannotOpen, notRegularReason(st.st_mode))};
        }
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
