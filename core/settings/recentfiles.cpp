// The recent-files list operations.
#include "core/settings/recentfiles.h"

#include <algorithm>

namespace quiffle {

void removeRecentFile(RecentFiles &list, std::string_view path)
{
    std::erase_if(list, [path](const std::string &entry) { return entry == path; });
}

void addRecentFile(RecentFiles &list, std::string_view path, std::size_t capacity)
{
    if (path.empty())
        return;
    removeRecentFile(list, path);
    list.insert(list.begin(), std::string(path));
    trimRecentFiles(list, capacity);
}

void trimRecentFiles(RecentFiles &list, std::size_t capacity)
{
    if (list.size() > capacity)
        list.resize(capacity);
}

} // namespace quiffle
