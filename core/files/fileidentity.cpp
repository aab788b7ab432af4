/*
 * Names an existing file by its device and inode, and one not there yet by the device and inode of
 * its future folder plus its name. A path goes through stat() first, and its links are walked by
 * hand only when that fails.
 */
#include "core/files/fileidentity.h"

#include <filesystem>

#include <sys/stat.h>

namespace quiffle {

namespace fs = std::filesystem;

namespace {

FileIdentity identityOf(const struct ::stat &st, std::string newName = {})
{
    return {st.st_dev, st.st_ino, std::move(newName)};
}

} // namespace

std::optional<FileIdentity> identityOfPath(const std::string &path)
{
    if (path.empty())
        return std::nullopt;
    struct ::stat st = {};
    if (::stat(path.c_str(), &st) == 0)
        return identityOf(st);
    // A dangling link is created where it points, as the writer creates it.
    fs::path target = path;
    std::error_code ec;
    // The bound on hops ends the walk when links lead round in a circle.
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(target, ec)); ++hop) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec)
            return std::nullopt;
        // A relative link counts from its own folder: /a/link holding b/c leads to /a/b/c.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return identityOf(st, target.filename().string());
}

std::optional<FileIdentity> identityOfDescriptor(int fd)
{
    struct ::stat st = {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return identityOf(st);
}

bool samePathTarget(const std::string &a, const std::string &b)
{
    // Two unknown identities would compare equal, so the first must be known.
    const std::optional<FileIdentity> first = identityOfPath(a);
    return first && first == identityOfPath(b);
}

} // namespace quiffle
