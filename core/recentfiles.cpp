// The recent-files list operations.
#include "recentfiles.h"

#include <algorithm>
#include <iterator>

namespace quiffle {

// Compares byte for byte, so paths differing only in case are separate entries.
void removeRecentFile(RecentFiles &list, std::string_view path)
{
    std::erase_if(list, [path](const std::string &entry) { return entry == path; });
}

void addRecentFile(RecentFiles &list, std::string_view path, std::size_t capacity)
{
    if (path.empty())
        return;
    // Keeps the path from appearing twice: adding b to a, b, c gives b, a, c.
    removeRecentFile(list, path);
    list.insert(list.begin(), std::string(path));
    trimRecentFiles(list, capacity);
}

void trimRecentFiles(RecentFiles &list, std::size_t capacity)
{
    // Cuts from the back, away from the newest entry; capacity 0 empties the list.
    if (list.size() > capacity)
        list.resize(capacity);
}

std::string stripAccelerators(std::string_view caption)
{
    std::string stripped;
    stripped.reserve(caption.size());
    std::copy_if(caption.begin(), caption.end(), std::back_inserter(stripped),
                 [](char c) { return c != '&'; });
    return stripped;
}

} // namespace quiffle
