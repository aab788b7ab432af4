/*
 * Checks that scriptsOfLetters names the scripts found in a UTF-8 text, each once and in order of
 * first appearance, and keeps a limited sample of letters for each. The table of rows compares
 * names only, and a separate test looks at the kept letters.
 */
#include "core/text/scripts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct ScriptRow
{
    const char *name;
    std::string text;
    std::vector<std::string> scripts; // names, in the order they first appear
};

// Drops the kept letters, so the rows need not spell them out.
std::vector<std::string> namesOf(const std::vector<ScriptLetters> &scripts)
{
    std::vector<std::string> names;
    names.reserve(scripts.size());
    for (const ScriptLetters &s : scripts)
        names.push_back(s.name);
    return names;
}

} // namespace

class ScriptsOfText : public ::testing::TestWithParam<ScriptRow>
{
};

TEST_P(ScriptsOfText, NamesTheScriptsOfItsLetters)
{
    EXPECT_EQ(namesOf(scriptsOfLetters(GetParam().text)), GetParam().scripts);
}

// In the last row \xFF and \xFE never occur in UTF-8, and the final \xC3 lacks its second byte.
// The literal is split so that "abc" is not read as more hex digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptsOfText,
    ::testing::Values(
        ScriptRow{"NoLettersNameNoScript", "12, 3.5 % -- !?", {}},
        ScriptRow{"EnglishIsLatin", "Once upon a time", {"Latin"}},
        ScriptRow{"EachScriptOnceInTheOrderItComes",
                  "\xD0\x9C\xD0\xB8\xD1\x80 peace \xE0\xB8\xAA\xE0\xB8\xB1\xE0\xB8\x99 Mir",
                  {"Cyrillic", "Latin", "Thai"}},
        // Thai vowel signs and Devanagari vowel signs are marks: they need their
        // letters' font, and name no script of their own.
        ScriptRow{"MarksGoWithTheirLetters",
                  "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80",
                  {"Devanagari"}},
        ScriptRow{"JapaneseNamesItsThreeScripts",
                  "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x81\xAE\xE3\x82\xB3\xE3\x83\xB3", // 日本のコン
                  {"Han", "Hiragana", "Katakana"}},
        ScriptRow{"BrokenBytesArePassedOver",
                  "\xFF\xFE"
                  "abc\xC3",
                  {"Latin"}}),
    rowName);

// With a limit of 4 the letters are a, b, r, then c: the repeated a is skipped, and d, z and e
// come too late.
TEST(ScriptsOfText, KeepsSomeLettersOfEachScriptOnce)
{
    const std::vector<ScriptLetters> scripts = scriptsOfLetters("abracadabra zebra", 4);
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0].letters, "abrc");
}
