// Copying extended attributes between two open files.
#include "core/files/extendedattributes.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace quiffle {

namespace {

// Asks for a size first, then reads; grows and asks again while the attribute
// grows between the two calls (ERANGE).
template <class Read> bool readGrowing(Read read, std::string &out)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        out.resize(static_cast<std::size_t>(size));
        const ssize_t got = read(out.data(), out.size());
        if (got >= 0) {
            out.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// The attribute names of fd; empty where the file system has none at all.
bool namesOf(SystemCalls &calls, int fd, std::vector<std::string> &names)
{
    std::string list;
    const bool read = readGrowing(
        [&](char *data, std::size_t size) { return calls.listAttributes(fd, data, size); }, list);
    if (!read)
        return errno == ENOTSUP;
    for (std::size_t begin = 0; begin < list.size();) {
        const std::size_t end = std::min(list.find('\0', begin), list.size());
        if (end > begin)
            names.push_back(list.substr(begin, end - begin));
        begin = end + 1;
    }
    return true;
}

} // namespace

bool copyExtendedAttributes(SystemCalls &calls, int from, int to)
{
    std::vector<std::string> names;
    if (!namesOf(calls, from, names))
        return false;
    for (const std::string &name : names) {
        std::string value;
        const bool read = readGrowing(
            [&](char *data, std::size_t size) {
                return calls.getAttribute(from, name.c_str(), data, size);
            },
            value);
        if (!read && errno == ENODATA)
            continue; // removed since it was listed
        if (!read || calls.setAttribute(to, name.c_str(), value.data(), value.size()) != 0)
            return false;
    }
    // What the new file gained by itself (an ACL inherited from the folder's default
    // ACL) would grant access the old file did not.
    std::vector<std::string> gained;
    if (!namesOf(calls, to, gained))
        return false;
    for (const std::string &name : gained) {
        if (std::find(names.begin(), names.end(), name) == names.end() &&
            calls.removeAttribute(to, name.c_str()) != 0 && errno != ENODATA)
            return false;
    }
    return true;
}

} // namespace quiffle
