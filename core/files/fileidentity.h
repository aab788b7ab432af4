// Which file a path or a descriptor stands for, so that two names of one file (a
// link, another spelling of the folder, a hard link) are known to be the same.
#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

namespace quiffle {

struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    // Empty for a file that exists; for one that would be created, its name in the
    // folder that device and inode name.
    std::string newName;

    bool operator==(const FileIdentity &) const = default;
};

// The file that writing to path would replace, its symbolic links followed; for a
// path that names nothing yet, the folder it would be created in and its name.
// Nothing when not even the folder can be found.
std::optional<FileIdentity> identityOfPath(const std::string &path);

// The file open on fd; nothing when fd is not open.
std::optional<FileIdentity> identityOfDescriptor(int fd);

// Whether two paths lead to one file: the same identity, and both known.
bool samePathTarget(const std::string &a, const std::string &b);

} // namespace quiffle
