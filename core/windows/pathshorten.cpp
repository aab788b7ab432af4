// Path shortening for the file-name bars.
#include "core/windows/pathshorten.h"

namespace quiffle {

namespace {

constexpr std::string_view ellipsis = ".../";

// Removes the first folder of dir. After the first cut dir holds an ellipsis in place
// of the folders already gone; it is recognised by that state rather than by a
// leading ".", which on Linux also begins real folders (".config", "..").
void cutFirstFolder(std::string &dir, bool &shortened)
{
    if (dir == "/") {
        dir.clear();
        return;
    }
    const bool rooted = dir.front() == '/';
    if (rooted)
        dir.erase(0, 1);
    if (shortened)
        dir.erase(0, ellipsis.size());
    const std::size_t slash = dir.find('/');
    if (slash == std::string::npos)
        dir.clear();
    else
        dir = std::string(ellipsis) + dir.substr(slash + 1);
    shortened = true;
    if (rooted)
        dir.insert(0, 1, '/');
}

} // namespace

std::string ShortenPathToWidth(std::string_view path, int width, const TextWidth &measure)
{
    const std::size_t split = path.rfind('/') + 1; // 0 when there is no folder
    std::string dir(path.substr(0, split));
    const std::string_view name = path.substr(split);
    std::string result(path);
    bool shortened = false;
    while (!dir.empty()) {
        if (measure(result) <= width)
            break;
        if (shortened && dir == "/.../")
            dir = ellipsis;
        else
            cutFirstFolder(dir, shortened);
        result = dir + std::string(name);
    }
    return result;
}

} // namespace quiffle
