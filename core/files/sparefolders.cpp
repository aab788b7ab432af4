// The file writer's spare folders.
#include "core/files/sparefolders.h"

#include <cstdlib>

#include <sys/stat.h>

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

} // namespace

std::vector<std::string> spareFolders()
{
    std::vector<std::string> folders;
    const char *state = std::getenv("XDG_STATE_HOME");
    const char *home = std::getenv("HOME");
    std::string own;
    // The base-directory rule: a relative path is ignored.
    if (state && state[0] == '/')
        own = std::string(state) + "/quiffle";
    else if (home && home[0] == '/')
        own = std::string(home) + "/.local/state/quiffle";
    if (!own.empty()) {
        createPrivately(own);
        folders.push_back(own);
    }
    folders.emplace_back("/var/tmp");
    return folders;
}

} // namespace quiffle
