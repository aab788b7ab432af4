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

namespace {

using List = std::vector<std::string>;

struct ListRow
{
    const char *name;
    std::string stored;
    List list;
};

// gtest names a failing row by this instead of dumping its bytes.
void PrintTo(const ListRow &row, std::ostream *out)
{
    *out << row.name;
}

std::string listRowName(const ::testing::TestParamInfo<ListRow> &info)
{
    return info.param.name;
}

List numberedPaths(int count, const std::string &folder)
{
    List paths;
    for (int i = 1; i <= count; ++i)
        paths.push_back(folder + "file" + std::to_string(i) + ".txt");
    return paths;
}

} // namespace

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

TEST(SettingKeys, SettingsFileLiesBesideTheExecutable)
{
    const struct
    {
        const char *executable;
        const char *settings;
    } rows[] = {
        {"/opt/flarb/quiffle", "/opt/flarb/quiffle.ini"},
        {"/opt/flarb/quiffle.bin", "/opt/flarb/quiffle.ini"},
        {"/opt/flarb/quiffle.app.x86", "/opt/flarb/quiffle.app.ini"},
        {"/opt/flarb.d/quiffle", "/opt/flarb.d/quiffle.ini"}, // a dot in a folder does not count
        {"/opt/flarb/quiffle.", "/opt/flarb/quiffle.ini"},
        {"/home/me/my programs/quiffle", "/home/me/my programs/quiffle.ini"},
        {"/opt/C:/quiffle", "/opt/C:/quiffle.ini"},
        {"quiffle", "quiffle.ini"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(settingsFilePath(row.executable), row.settings) << row.executable;
}

TEST(SettingKeys, FolderPartEndsAtTheLastSlash)
{
    const struct
    {
        const char *path;
        const char *folder;
    } rows[] = {
        {"/home/me/Docs/story.txt", "/home/me/Docs/"},
        {"/story.txt", "/"},
        {"story.txt", ""},
        {"", ""},
        {"/home/me/Docs/", "/home/me/Docs/"},
        {"Docs/story.txt", "Docs/"},
        {"/mnt/C:story.txt", "/mnt/"}, // a colon is an ordinary character
        {"C:\\Texts\\a.txt", ""},      // and so is a backslash
    };
    for (const auto &row : rows)
        EXPECT_EQ(folderOf(row.path), row.folder) << row.path;
}

class StoredReopenList : public ::testing::TestWithParam<ListRow>
{
};

TEST_P(StoredReopenList, ReadsAsTheseEntries)
{
    EXPECT_EQ(reopenListFromSetting(GetParam().stored), GetParam().list);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StoredReopenList,
    ::testing::Values(
        ListRow{"EmptyBrackets", "[]", {}}, ListRow{"EmptyValue", "", {}},
        ListRow{"WithoutBrackets", "a.txt,b.txt", {"a.txt", "b.txt"}},
        ListRow{"LoneOpeningBracket", "[", {"["}}, ListRow{"ClosingBracketInside", "[]]", {"]"}},
        ListRow{"OpeningBracketWithoutClosing", "[a", {"[a"}},
        ListRow{"PathWithSpacesInQuotes",
                "[\"/home/me/My Story.txt\",/home/me/Old.txt]",
                {"/home/me/My Story.txt", "/home/me/Old.txt"}},
        ListRow{"DuplicatesAndEmptiesStay", "[a,a,,b,]", {"a", "a", "", "b", ""}},
        ListRow{"OneEmptyEntry", "[\"\"]", {""}},
        ListRow{"ElevenEntriesAreNotTrimmed",
                "[/d/file1.txt,/d/file2.txt,/d/file3.txt,/d/file4.txt,/d/file5.txt,/d/file6.txt,"
                "/d/file7.txt,/d/file8.txt,/d/file9.txt,/d/file10.txt,/d/file11.txt]",
                numberedPaths(11, "/d/")}),
    listRowName);

TEST(StoredReopenList, IsWrittenInBracketsAsCommaText)
{
    EXPECT_EQ(reopenListSetting({}), "[]");
    EXPECT_EQ(reopenListSetting({"/home/me/My Story.txt", "/home/me/Old.txt"}),
              "[\"/home/me/My Story.txt\",/home/me/Old.txt]");
    EXPECT_EQ(reopenListSetting({""}), "[\"\"]");
}

TEST(StoredReopenList, LeavesOutEntriesThatCannotLiveOnOneLine)
{
    EXPECT_EQ(reopenListSetting({"/a.txt", "/odd\nname.txt", "/b\r.txt", bytes("/c\0.txt")}),
              "[/a.txt]");
}

TEST(StoredReopenList, SurvivesTheSettingsFile)
{
    TempFolder temp;
    ProfileFile file(temp / "q.ini");
    EXPECT_EQ(readReopenList(file, 9), List{}) << "no file: the default \"[]\"";
    const List paths = {"/home/me/My Story.txt", "/tmp/a,b.txt", "/tmp/say \"hi\".txt",
                        "/tmp/[x].txt",          " lead.txt",    "/tmp/caf\xc3\xa9.txt",
                        "/tmp/R&D.txt",          "'q'",          "/tmp/tab\there.txt"};
    ASSERT_TRUE(writeReopenList(file, paths).ok());
    EXPECT_EQ(readReopenList(file, 9), paths);
    ASSERT_TRUE(writeReopenList(file, {}).ok());
    EXPECT_EQ(readReopenList(file, 9), List{});
    EXPECT_EQ(contentsOf(temp / "q.ini"), "[Main]\r\nReOpenList=[]\r\n");
}

TEST(StoredReopenList, IsCutToTheCapacityWhenRead)
{
    TempFolder temp;
    ProfileFile file(temp / "q.ini");
    const List thousand = numberedPaths(1000, "/d/");
    ASSERT_TRUE(writeSetting(file, reopenListKey, reopenListSetting(thousand)).ok());
    EXPECT_EQ(readReopenList(file, 9), List(thousand.begin(), thousand.begin() + 9));
    const List hundred = numberedPaths(100, "/d/");
    ASSERT_TRUE(writeReopenList(file, hundred).ok());
    EXPECT_EQ(readReopenList(file, 100), hundred) << "a list within the capacity is kept whole";
}

// Nine long paths make a value longer than the read limit. Read as it is stored,
// the cut value would keep "[" on the first entry and end in a path that does not
// exist; the list must instead hold only whole paths.
TEST(StoredReopenList, ValueCutAtTheReadLimitKeepsOnlyWholePaths)
{
    TempFolder temp;
    for (const std::string &folder : {"/" + std::string(290, 'd') + "/",
                                      "/home/me/" + std::string(280, 's') + " with spaces/"}) {
        ProfileFile file(temp / "q.ini");
        const List paths = numberedPaths(9, folder);
        ASSERT_TRUE(writeReopenList(file, paths).ok());
        ASSERT_GT(reopenListSetting(paths).size(), maxProfileValueLength);

        const List read = readReopenList(file, 9);
        ASSERT_FALSE(read.empty());
        EXPECT_LT(read.size(), paths.size());
        EXPECT_EQ(read, List(paths.begin(), paths.begin() + static_cast<long>(read.size())));
    }
}

TEST(StoredReopenList, CutValueLosesItsOpeningBracketAndPartialEntry)
{
    EXPECT_EQ(reopenListFromSetting("[/a.txt,/b.txt,/partial/pa", true),
              (List{"/a.txt", "/b.txt"}));
    EXPECT_EQ(reopenListFromSetting("[\"/a b.txt\",\"/c d/par", true), (List{"/a b.txt"}));
    EXPECT_EQ(reopenListFromSetting("[/a.txt,/b]", true), (List{"/a.txt"}));
    EXPECT_EQ(reopenListFromSetting("[/only/parti", true), List{});
    EXPECT_EQ(reopenListFromSetting("[/a.txt,", true), (List{"/a.txt"}));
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
