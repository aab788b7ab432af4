// The file writer's spare folders.
#include "core/files/sparefolders.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiffle {

namespace {

// Creates each missing folder of path (absolute) for the user alone.
void createPrivately(const std::string &path)
{
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
            return;
    }
}

// The user's own folder in a shared one. Another user may have made it first (the
// name is easy to guess): it is used only when it is ours, a real folder, and shut to
// everyone else.
bool privateFolderIn(const std::string &path)
{
    ::mkdir(path.c_str(), 0700);
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct ::stat st = {};
    bool ours = ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid();
    if (ours && (st.st_mode & 077) != 0)
        ours = ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return ours;
}

std::string sharedSpareFolder()
{
    return "/var/tmp/quiffle-" + std::to_string(::geteuid());
}

} // namespace

std::string ownStateFolder(bool create)
{
    const char *state = std::getenv("XDG_STATE_HOME");
    const char *home = std::getenv("HOME");
    std::string own;
    // The base-directory rule: a relative path is ignored.
    if (state && state[0] == '/')
        own = std::string(state) + "/quiffle";
    else if (home && home[0] == '/')
        own = std::string(home) + "/.local/state/quiffle";
    if (create && !own.empty())
        createPrivately(own);
    return own;
}

std::vector<std::string> spareFolders()
{
    std::vector<std::string> folders;
    if (std::string own = ownStateFolder(false); !own.empty())
        folders.push_back(std::move(own));
    folders.push_back(sharedSpareFolder());
    return folders;
}

bool readySpareFolder(const std::string &folder)
{
    if (folder == sharedSpareFolder())
        return privateFolderIn(folder);
    createPrivately(folder);
    return true;
}

} // namespace quiffle
