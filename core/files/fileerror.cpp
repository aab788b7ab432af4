// The reasons given with file failures.
#include "core/files/fileerror.h"

#include <system_error>

#include <sys/stat.h>

#include "core/text/englishtexts.h"

namespace quiffle {

std::string systemReason(int error, const char *fallback)
{
    // Zero means no errno was recorded, and its own message would read like success, so the
    // fallback is given instead.
    return error != 0 ? std::generic_category().message(error) : std::string(fallback);
}

std::string notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemReason(EISDIR);
    // Unlike a folder, these types have no errno that names them, so fixed texts serve.
    if (S_ISFIFO(mode))
        return texts::isFifo;
    if (S_ISSOCK(mode))
        return texts::isSocket;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return texts::isDevice;
    return texts::notRegularFile;
}

} // namespace quiffle
