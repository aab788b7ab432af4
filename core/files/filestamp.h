// What a document remembers of the file it was read from or saved to, so that a
// change made by another program since is noticed before a save replaces it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/files/fileidentity.h"

namespace quiffle {

// A file as it stood at one moment: which file it is (an editor that saves by
// renaming a new file over it makes another), when it was last modified and its
// size (the kernel stamps times at a coarse tick, so two writes within one tick may
// differ only in size).
struct FileStamp
{
    FileIdentity identity;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t size = 0;

    bool operator==(const FileStamp &) const = default;
};

// The regular file at path (symbolic links followed) as it stands now; nothing when
// there is none.
std::optional<FileStamp> stampOfFile(const std::string &path);

enum class DiskChange {
    None,    // as recorded, or nothing recorded
    Changed, // another file, or modified since
    Removed, // no regular file there any more: a save loses nothing of it
};

class DiskRecord
{
public:
    // The file as the document read or wrote it; nothing for a document without one.
    void record(std::optional<FileStamp> stamp);
    // How the file at path differs from the one recorded. The state found counts as
    // told of, since the caller tells the user.
    DiskChange check(const std::string &path);
    // Changed, and into a state not told of before: each state is told of once, so
    // that a user who keeps the pane's text is not asked again and again.
    bool changedSinceTold(const std::string &path);

private:
    std::optional<FileStamp> recorded_;
    std::optional<FileStamp> told_;
};

} // namespace quiffle
