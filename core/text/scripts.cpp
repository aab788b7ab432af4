/*
 * Groups a text's letters by script in one pass, with ICU telling what is a letter and which
 * script it has. Entries are kept in order of first appearance, and their name and letters are
 * moved out as the result.
 */
#include "core/text/scripts.h"

#include <algorithm>

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include "core/text/utf8.h"

namespace quiffle {

namespace {

struct Found
{
    UScriptCode code;
    ScriptLetters script;
    std::vector<char32_t> seen;
};

} // namespace

std::vector<ScriptLetters> scriptsOfLetters(std::string_view utf8, std::size_t lettersPerScript)
{
    std::vector<Found> found;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = 0;
        const std::size_t length = utf8Sequence(utf8, pos, c);
        if (length == 0) {
            // Skips a single byte, so decoding can pick up again at the next one.
            ++pos;
            continue;
        }
        pos += length;
        if (!u_isalpha(static_cast<UChar32>(c)))
            continue;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode code = uscript_getScript(static_cast<UChar32>(c), &status);
        if (U_FAILURE(status) || code == USCRIPT_COMMON || code == USCRIPT_INHERITED ||
            code == USCRIPT_UNKNOWN)
            continue;
        auto it = std::find_if(found.begin(), found.end(),
                               [code](const Found &f) { return f.code == code; });
        // The entry is made before the limit is looked at, so with a limit of 0 a script is still
        // named, with no letters.
        if (it == found.end()) {
            found.push_back({code, {uscript_getName(code), {}}, {}});
            // push_back may move the elements, so the iterator is taken afresh.
            it = found.end() - 1;
        }
        // The limit counts code points in seen, since letters holds UTF-8 of varying length.
        if (it->seen.size() < lettersPerScript &&
            std::find(it->seen.begin(), it->seen.end(), c) == it->seen.end()) {
            it->seen.push_back(c);
            appendUtf8(it->script.letters, c);
        }
    }
    std::vector<ScriptLetters> scripts;
    scripts.reserve(found.size());
    for (Found &f : found)
        scripts.push_back(std::move(f.script));
    return scripts;
}

} // namespace quiffle
