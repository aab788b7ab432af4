// The reasons given with file failures.
#include "core/files/fileerror.h"

#include <system_error>

#include <sys/stat.h>

namespace quiffle {

std::string systemReason(int error, const char *fallback)
{
    // Zero means errno was never set, and its message would describe a success, so the fallback is
    // used.
    return error != 0 ? std::generic_category().message(error) : std::string(fallback);
}

std::string notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    if (S_ISFIFO(mode))
        return "Is a FIFO (named pipe), not a regular file";
    if (S_ISSOCK(mode))
        return "Is a socket, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "Is a device, not a regular file";
    // Mode 0 also ends here, as when a caller's stat() failed and left its zeroed struct.
    return "Not a regular file";
}

} // namespace quiffle
