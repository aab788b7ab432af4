#include "core/options/letterclass.h"

#include <array>
#include <map>
#include <mutex>
#include <tuple>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

namespace quiffle {

namespace {

// Below this every code point's kind is worked out once, in a table: the basic
// blocks of the three alphabets lie there. Above it ICU is asked each time.
constexpr char32_t tabled = 0x800;

bool oneOf(char32_t c, std::u32string_view set)
{
    return set.find(c) != std::u32string_view::npos;
}

// The code point an accented letter is built on (é: e; ǖ: u).
char32_t baseLetter(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status) || nfd == nullptr)
        return c;
    icu::UnicodeString decomposed;
    if (!nfd->getDecomposition(static_cast<UChar32>(c), decomposed) || decomposed.isEmpty())
        return c;
    return static_cast<char32_t>(decomposed.char32At(0));
}

LetterClass classifyWithIcu(char32_t c)
{
    if (!u_isalpha(static_cast<UChar32>(c)))
        return LetterClass::neither;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    if (U_FAILURE(status))
        return LetterClass::neither;
    const auto lower = static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
    switch (script) {
    case USCRIPT_LATIN: {
        if (oneOf(lower, U"yýÿŷ"))
            return LetterClass::neither;
        if (oneOf(lower, U"æøœı"))
            return LetterClass::vowel;
        const auto base = static_cast<char32_t>(u_tolower(static_cast<UChar32>(baseLetter(lower))));
        if (base == U'y')
            return LetterClass::neither;
        return oneOf(base, U"aeiou") ? LetterClass::vowel : LetterClass::consonant;
    }
    case USCRIPT_GREEK: {
        const char32_t base = baseLetter(lower);
        return oneOf(base, U"αεηιουω") ? LetterClass::vowel : LetterClass::consonant;
    }
    case USCRIPT_CYRILLIC: {
        // Decomposed, й and ў would pass for и and у.
        if (oneOf(lower, U"йў"))
            return LetterClass::consonant;
        if (oneOf(lower, U"ъь"))
            return LetterClass::neither;
        const char32_t base = baseLetter(lower);
        return oneOf(base, U"аеиоуыэюяіє") ? LetterClass::vowel : LetterClass::consonant;
    }
    default:
        return LetterClass::neither;
    }
}

const std::array<LetterClass, tabled> &classTable()
{
    static const std::array<LetterClass, tabled> table = [] {
        std::array<LetterClass, tabled> t{};
        for (char32_t c = 0; c < tabled; ++c)
            t[c] = classifyWithIcu(c);
        return t;
    }();
    return table;
}

std::size_t utf8Length(char32_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

// The letters that may be put in: the kind, script, case and length of each decide
// the group it stands in for.
using GroupKey = std::tuple<int, int, bool, std::size_t>;

GroupKey groupOf(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    return {static_cast<int>(letterClass(c)), static_cast<int>(script),
            u_isupper(static_cast<UChar32>(c)) != 0, utf8Length(c)};
}

const std::map<GroupKey, std::vector<char32_t>> &substituteGroups()
{
    static const std::map<GroupKey, std::vector<char32_t>> groups = [] {
        std::map<GroupKey, std::vector<char32_t>> g;
        const auto add = [&g](char32_t from, char32_t to) {
            for (char32_t c = from; c <= to; ++c) {
                // Letters of one language only, or with no partner of the other case.
                if (oneOf(c, U"ĸŉſıİςßÐðÞþΐΰ") || letterClass(c) == LetterClass::neither)
                    continue;
                if (u_isupper(static_cast<UChar32>(c)) == 0 &&
                    u_islower(static_cast<UChar32>(c)) == 0)
                    continue;
                g[groupOf(c)].push_back(c);
            }
        };
        add(U'A', U'Z');
        add(U'a', U'z');
        add(0xC0, 0x17F);  // Latin-1 letters and Latin Extended-A
        add(0x386, 0x3CE); // Greek
        add(0x400, 0x45F); // Cyrillic
        return g;
    }();
    return groups;
}

} // namespace

LetterClass letterClass(char32_t c)
{
    if (c < 0x80) {
        const char32_t lower = c | 0x20;
        if (lower < U'a' || lower > U'z')
            return LetterClass::neither;
        if (lower == U'y')
            return LetterClass::neither;
        return oneOf(lower, U"aeiou") ? LetterClass::vowel : LetterClass::consonant;
    }
    if (c < tabled)
        return classTable()[c];
    return classifyWithIcu(c);
}

const std::vector<char32_t> &substitutesFor(char32_t c)
{
    static const std::vector<char32_t> none;
    // One list per letter, made once: the draws index it.
    static std::mutex made;
    static std::map<char32_t, std::vector<char32_t>> lists;
    if (letterClass(c) == LetterClass::neither)
        return none;
    const std::lock_guard lock(made);
    if (const auto found = lists.find(c); found != lists.end())
        return found->second;
    std::vector<char32_t> list;
    const auto &groups = substituteGroups();
    if (const auto group = groups.find(groupOf(c)); group != groups.end())
        for (const char32_t other : group->second)
            if (other != c)
                list.push_back(other);
    return lists.emplace(c, std::move(list)).first->second;
}

} // namespace quiffle
