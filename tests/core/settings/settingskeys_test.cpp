/*
 * Checks the table of settings keys and the reading and writing that go through it. One test
 * compares the table's names and defaults with literals; the other two work on a settings file in
 * a temporary folder of their own. What readSetting and writeSetting do is judged partly by the
 * bytes on disk, compared whole, so a change in section, key order or line ends shows up too.
 */
#include "core/settings/settingskeys.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/commatext.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;

TEST(SettingKeys, TableNamesEveryKeyOnceWithItsDefault)
{
    std::set<std::string_view> names;
    for (const SettingKey &key : allSettingKeys)
        names.insert(key.name);
    // The whole set is compared, so a key added to the table or dropped from it fails here until
    // this list is changed as well.
    EXPECT_EQ(names, (std::set<std::string_view>{"InFileName",
                                                 "OutFileName",
                                                 "LastSourceFolder",
                                                 "LastProcessedFolder",
                                                 "ReOpenList",
                                                 "SourceFont",
                                                 "ProcessedFont",
                                                 "LettersOfAllAlphabets",
                                                 "ScrambleSeed",
                                                 "ScrambleMinimumLength",
                                                 "ScrambleShare",
                                                 "ScrambleMode",
                                                 "ScrambleGap",
                                                 "ScrambleOnly",
                                                 "ScrambleWordList",
                                                 "ScrambleKeep",
                                                 "ScrambleKeepPatterns",
                                                 "ScrambleKeepWords",
                                                 "ScrambleKeepCapitalised",
                                                 "ScrambleBlocks",
                                                 "HighlightChangedWords"}));
    EXPECT_EQ(settingsSection, "Main");
    const std::string exe = "/opt/flarb/quiffle";
    EXPECT_EQ(defaultSettingValue(reopenListKey, exe), "[]");
    // A folder's default is worked out from the program's own path: /opt/flarb/quiffle loses its
    // last part but keeps the slash, which leaves /opt/flarb/.
    EXPECT_EQ(defaultSettingValue(lastSourceFolderKey, exe), "/opt/flarb/");
    EXPECT_EQ(defaultSettingValue(lastProcessedFolderKey, exe), "/opt/flarb/");
    for (const SettingKey &key : {inFileNameKey, outFileNameKey, sourceFontKey, processedFontKey})
        EXPECT_EQ(defaultSettingValue(key, exe), "") << key.name;
    EXPECT_EQ(defaultSettingValue(lettersOfAllAlphabetsKey, exe), "0");
    EXPECT_EQ(defaultSettingValue(scrambleBlocksKey, exe), "0");
    EXPECT_EQ(defaultSettingValue(highlightChangedWordsKey, exe), "0");
}

TEST(SettingKeys, ReadAndWriteThroughTheTable)
{
    TempFolder temp;
    ProfileFile file(temp / "q.ini");
    const std::string exe = (temp / "quiffle").string();
    // Nothing has written q.ini yet, so both reads fall back to the defaults.
    EXPECT_EQ(readSetting(file, lastSourceFolderKey, exe), temp.path().string() + "/");
    EXPECT_EQ(readSetting(file, sourceFontKey, exe), "");
    ASSERT_TRUE(writeSetting(file, lastSourceFolderKey, "/home/me/").ok());
    // An empty value is stored too, as a key with nothing after the equals sign.
    ASSERT_TRUE(writeSetting(file, inFileNameKey, "").ok());
    EXPECT_EQ(readSetting(file, lastSourceFolderKey, exe), "/home/me/");
    EXPECT_EQ(contentsOf(temp / "q.ini"),
              "[Main]\r\nLastSourceFolder=/home/me/\r\nInFileName=\r\n");
}

// A path the one-line file cannot hold is no failure of the settings file: the key
// keeps the value it had, and nothing is reported.
TEST(SettingKeys, ValueTheFileCannotHoldLeavesTheKeyAsItWas)
{
    TempFolder temp;
    const std::string before = "[Main]\r\nInFileName=/home/me/old.txt\r\n";
    writeFile(temp / "q.ini", before);
    ProfileFile file(temp / "q.ini");
    // A line feed, a carriage return and a zero byte are tried in turn. The last goes through
    // bytes, since a std::string built from the plain literal would stop at the zero and hold only
    // /home/me/odd.
    for (const std::string &value :
         {std::string("/home/me/odd\nname.txt"), std::string("/home/me/odd\rname.txt"),
          bytes("/home/me/odd\0name.txt")}) {
        // ok() is true here although nothing was stored, so only the unchanged contents show that
        // the value was dropped.
        const FileError error = writeSetting(file, inFileNameKey, value);
        EXPECT_TRUE(error.ok()) << error.reason;
        EXPECT_EQ(contentsOf(temp / "q.ini"), before);
    }
}
