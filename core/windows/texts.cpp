/*
 * Prepares short texts for display: closes messages with a stop, trims the output of a stopped run
 * and marks access keys in captions. The functions share no state.
 */
#include "core/windows/texts.h"

#include <array>

#include "core/text/utf8.h"

namespace quiffle {

std::string withFinalStop(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

std::string_view shownRunResult(std::string_view result, std::size_t sourceSize)
{
    std::string_view shown = completeUtf8Prefix(result);
    // Only a result shorter than its source loses a final CR, whose LF may not have come; a
    // full-length one keeps it.
    if (shown.size() < sourceSize && !shown.empty() && shown.back() == '\r')
        shown.remove_suffix(1);
    return shown;
}

namespace {

// 0 means no key, also for bytes of multi-byte characters, so "&" never splits one.
char keyOf(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    return 0;
}

} // namespace

// Earlier captions win: "Open", "Options" give "&Open", "O&ptions". A caption whose letters and
// digits are all taken gets no key.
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
