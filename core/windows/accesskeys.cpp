#include "core/windows/accesskeys.h"

#include <array>

namespace quiffle {

namespace {

char keyOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    return 0;
}

} // namespace

std::vector<std::string> assignAccessKeys(const std::vector<std::string> &captions)
{
    std::array<bool, 256> used{};
    std::vector<std::string> marked;
    marked.reserve(captions.size());
    for (const std::string &caption : captions) {
        std::string out;
        bool assigned = false;
        for (char c : caption) {
            const char key = keyOf(c);
            if (!assigned && key != 0 && !used[static_cast<unsigned char>(key)]) {
                used[static_cast<unsigned char>(key)] = true;
                assigned = true;
                out += '&';
            }
            out += c;
            if (c == '&')
                out += '&';
        }
        marked.push_back(std::move(out));
    }
    return marked;
}

} // namespace quiffle
