// The file writer's new copy given what the old file had: its owner and group, its
// extended attributes (its ACL among them) and its mode.
#include "core/files/filewriter.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/extendedattributes.h"

namespace quiffle {

// The new copy takes the old file's owner, group, attributes and mode, or the file
// is written in place: only root may give a file away, others only to a group they
// are in, and some attributes (security labels) only a privileged process may set.
FileError FileWriter::keepOwnerModeAndAttributes()
{
    if (::fchown(temp_, old_.st_uid, old_.st_gid) != 0) {
        inPlace_ = true;
        return {};
    }
    int source = calls_.openAt(folder_, name_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (source < 0 && errno == EACCES) // a file we may write but not read
        source = calls_.openAt(folder_, name_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0);
    if (source < 0)
        return failed(FileErrorKind::CannotCreate, errno);
    const bool carried = copyExtendedAttributes(calls_, source, temp_);
    calls_.close(source);
    if (!carried) {
        inPlace_ = true;
        return {};
    }
    // Last, as a change of owner clears set-id bits; with an ACL the group bits
    // are its mask, which the old mode holds.
    if (::fchmod(temp_, old_.st_mode & 07777) != 0)
        return failed(FileErrorKind::CannotCreate, errno);
    return {};
}

} // namespace quiffle
