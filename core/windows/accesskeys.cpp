#include "core/windows/accesskeys.h"

#include <unordered_set>

#include <unicode/uchar.h>

#include "core/text/utf8.h"

namespace quiffle {

namespace {

// The key a character gives, the same for both of its cases; 0 for a character that
// is no letter or digit. Captions in every language get keys: "Файл" takes Ф.
char32_t keyOf(char32_t c)
{
    const auto code = static_cast<UChar32>(c);
    if (!u_isalnum(code))
        return 0;
    return static_cast<char32_t>(u_foldCase(code, U_FOLD_CASE_DEFAULT));
}

} // namespace

std::vector<std::string> assignAccessKeys(const std::vector<std::string> &captions)
{
    std::unordered_set<char32_t> used;
    std::vector<std::string> marked;
    marked.reserve(captions.size());
    for (const std::string &caption : captions) {
        std::string out;
        bool assigned = false;
        for (std::size_t pos = 0; pos < caption.size();) {
            char32_t c = 0;
            std::size_t length = utf8Sequence(caption, pos, c);
            if (length == 0) { // a stray byte stays as it is and gives no key
                length = 1;
                c = 0;
            }
            const char32_t key = keyOf(c);
            if (!assigned && key != 0 && used.insert(key).second) {
                assigned = true;
                out += '&';
            }
            out.append(caption, pos, length);
            if (c == '&')
                out += '&';
            pos += length;
        }
        marked.push_back(std::move(out));
    }
    return marked;
}

} // namespace quiffle
