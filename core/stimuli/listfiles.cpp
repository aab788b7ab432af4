/*
 * Reads a whole list into memory, from a file or standard input, refusing more than
 * largestListBytes, and replaces files on disk. Refusals and system errors come back as failed
 * results with a message for the user. Saving several files has two phases: the PendingFiles
 * constructor writes each through its own writer, and commit() then puts them in place, so
 * problem() has to be checked between the two.
 */
#include "core/stimuli/listfiles.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "core/files/filereader.h"
#include "core/files/filewriter.h"
#include "core/text/englishtexts.h"

namespace quiffle::stimuli {

namespace {

using BytesResult = engine::Result<std::string>;

BytesResult readStandardInput()
{
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n == 0)
            return bytes;
        // A signal can interrupt the read before any byte arrives; that is no failure, so the read
        // is repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return BytesResult::failed("cannot read standard input: " + systemReason(errno));
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Checked after each block, so an endless stream stops at most 64 KiB past the bound
        // instead of filling memory.
        if (bytes.size() > largestListBytes)
            return BytesResult::failed("standard input holds more than " +
                                       std::to_string(largestListBytes >> 20) + " MiB");
    }
}

} // namespace

std::string shownName(const std::string &path)
{
    return path == "-" ? "standard input" : "'" + path + "'";
}

engine::Result<std::string> readListFile(const std::string &path)
{
    if (path == "-")
        return readStandardInput();
    std::error_code error;
    // file_size returns the largest uintmax_t on failure, which would pass for a huge file;
    // testing the error after it leaves that case to the read below.
    if (std::filesystem::is_regular_file(path, error) &&
        std::filesystem::file_size(path, error) > largestListBytes && !error)
        return BytesResult::failed(
            texts::withParts(texts::inputTooLarge, {path, std::to_string(largestListBytes >> 20)}));
    FileRead read = readWholeFile(path);
    if (!read.error.ok())
        return BytesResult::failed(
            texts::withParts(texts::cannotReadBecause, {path, read.error.reason}));
    // The size taken above may be out of date, and is taken of regular files only, so the bytes
    // read are measured too.
    if (read.bytes.size() > largestListBytes)
        return BytesResult::failed(
            texts::withParts(texts::inputTooLarge, {path, std::to_string(largestListBytes >> 20)}));
    return std::move(read.bytes);
}

namespace {

std::string failure(const std::string &path, const FileError &error)
{
    return texts::withParts(error.kind == FileErrorKind::CannotWrite ? texts::cannotWriteNamed
                                                                     : texts::cannotCreateNamed,
                            {path, error.reason});
}

} // namespace

engine::Result<> saveFile(const std::string &path, std::string_view bytes)
{
    const FileError error = writeFileAtomically(path, bytes);
    if (error.ok())
        return {};
    return engine::Result<>::failed(failure(path, error));
}

namespace detail {

// Complete only in this file, which is why the destructor of PendingFiles is defined here:
// unique_ptr needs the whole type to delete it.
struct PendingFiles::Pending
{
    explicit Pending(const std::string &name) : path(name), writer(name) {}
    std::string path;
    FileWriter writer;
};

PendingFiles::PendingFiles(const std::vector<FileToSave> &files)
{
    for (const FileToSave &file : files) {
        pending_.push_back(std::make_unique<Pending>(file.path));
        FileWriter &writer = pending_.back()->writer;
        FileError error = writer.error();
        if (error.ok())
            error = writer.write(file.bytes);
        if (!error.ok()) {
            problem_ = failure(file.path, error);
            return;
        }
    }
}

// Writers that were not committed leave their files as they were.
PendingFiles::~PendingFiles() = default;

engine::Result<> PendingFiles::commit()
{
    // Commits in the order given and returns at the first failure, leaving the later files
    // uncommitted.
    for (const std::unique_ptr<Pending> &p : pending_)
        if (const FileError error = p->writer.commit(); !error.ok())
            return engine::Result<>::failed(failure(p->path, error));
    return {};
}

} // namespace detail

} // namespace quiffle::stimuli
