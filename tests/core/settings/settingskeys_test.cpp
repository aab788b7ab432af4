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
    EXPECT_EQ(names, (std::set<std::string_view>{"InFileName", "OutFileName", "LastSourceFolder",
                                                 "LastProcessedFolder", "ReOpenList", "SourceFont",
                                                 "ProcessedFont"}));
    EXPECT_EQ(settingsSection, "Main");
    const std::string exe = "/opt/flarb/quiffle";
    EXPECT_EQ(defaultSettingValue(reopenListKey, exe), "[]");
    EXPECT_EQ(defaultSettingValue(lastSourceFolderKey, exe), "/opt/flarb/");
    EXPECT_EQ(defaultSettingValue(lastProcessedFolderKey, exe), "/opt/flarb/");
    for (const SettingKey &key : {inFileNameKey, outFileNameKey, sourceFontKey, processedFontKey})
        EXPECT_EQ(defaultSettingValue(key, exe), "") << key.name;
}

TEST(SettingKeys, ReadAndWriteThroughTheTable)
{
    TempFolder temp;
    ProfileFile file(temp / "q.ini");
    const std::string exe = (temp / "quiffle").string();
    EXPECT_EQ(readSetting(file, lastSourceFolderKey, exe), temp.path().string() + "/");
    EXPECT_EQ(readSetting(file, sourceFontKey, exe), "");
    ASSERT_TRUE(writeSetting(file, lastSourceFolderKey, "/home/me/").ok());
    ASSERT_TRUE(writeSetting(file, inFileNameKey, "").ok());
    EXPECT_EQ(readSetting(file, lastSourceFolderKey, exe), "/home/me/");
    EXPECT_EQ(contentsOf(temp / "q.ini"),
              "[Main]\r\nLastSourceFolder=/home/me/\r\nInFileName=\r\n");
}
