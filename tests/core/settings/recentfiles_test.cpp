/*
 * Exercises a most-recent-first list of paths, first in memory and then in its stored form. In
 * memory the list is a plain vector that adding, removing and trimming change in place, comparing
 * paths byte for byte. Stored, it is one value of comma text between square brackets, which later
 * tests turn back into entries or send through a settings file in a temporary folder. Reading
 * takes a capacity, and a value cut at the read limit has to give up its last entry.
 */
#include "core/settings/recentfiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings/settingskeys.h"
#include "core/text/commatext.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;

namespace {

// Counts down with both ends included, so the highest number stands at the head as the newest
// entry: numbered(11, 3) gives /d/11.txt to /d/3.txt, nine paths.
RecentFiles numbered(int from, int to)
{
    RecentFiles list;
    for (int i = from; i >= to; --i)
        list.push_back("/d/" + std::to_string(i) + ".txt");
    return list;
}

} // namespace

TEST(RecentFiles, ElevenAdditionsLeaveTheNineNewest)
{
    RecentFiles list;
    for (int i = 1; i <= 11; ++i)
        addRecentFile(list, "/d/" + std::to_string(i) + ".txt");
    EXPECT_EQ(list, numbered(11, 3));
}

TEST(RecentFiles, AddingAListedPathMovesItToTheHeadOnce)
{
    // /b is listed twice at the start, so one addition has to take out both old entries before
    // putting the path at the head.
    RecentFiles list = {"/a", "/b", "/c", "/b"};
    addRecentFile(list, "/b");
    EXPECT_EQ(list, (RecentFiles{"/b", "/a", "/c"}));
    addRecentFile(list, "/b");
    EXPECT_EQ(list, (RecentFiles{"/b", "/a", "/c"}));
}

TEST(RecentFiles, AddingAnEmptyPathLeavesTheListAlone)
{
    // Eleven entries are more than an addition would leave. An empty path must therefore return
    // before the trimming step as well, not merely skip the insertion.
    RecentFiles list = numbered(11, 1); // as read from the settings file
    addRecentFile(list, "");
    EXPECT_EQ(list, numbered(11, 1));
}

// The stored list is one line: a path holding a line break or NUL could never be
// stored, so it never enters the list the menu shows either.
TEST(RecentFiles, PathsTheSettingsFileCannotHoldStayOut)
{
    // The NUL case goes through bytes because a std::string built straight from the literal would
    // stop at the NUL and hold the harmless path /odd.
    for (const std::string &path : {std::string("/odd\nname.txt"), std::string("/odd\rname.txt"),
                                    quiffle::testing::bytes("/odd\0name.txt")}) {
        RecentFiles list = {"/a.txt"};
        addRecentFile(list, path);
        EXPECT_EQ(list, RecentFiles{"/a.txt"});
    }
}

TEST(RecentFiles, AddingTrimsAnOverlongListReadFromSettings)
{
    RecentFiles list = numbered(11, 1);
    addRecentFile(list, "/new.txt");
    // The new path and 11 down to 4 make nine entries, so 3, 2 and 1 are dropped. The size is
    // asserted first because front and back are undefined on an empty list.
    ASSERT_EQ(list.size(), recentFilesLimit);
    EXPECT_EQ(list.front(), "/new.txt");
    EXPECT_EQ(list.back(), "/d/4.txt");
}

TEST(RecentFiles, RemovingDeletesEveryEqualEntryAndOnlyThose)
{
    // Differences in case or a trailing space make another path, and the empty entry stays too.
    // The three equal entries are not neighbours, so removal must go through the whole list.
    RecentFiles list = {"/t/a.txt", "", "/T/A.TXT", "/t/a.txt", "/t/a.txt ", "/t/a.txt"};
    removeRecentFile(list, "/t/a.txt");
    EXPECT_EQ(list, (RecentFiles{"", "/T/A.TXT", "/t/a.txt "}));
    removeRecentFile(list, "/nowhere");
    EXPECT_EQ(list.size(), 3u);
}

TEST(RecentFiles, PathsDifferingOnlyInCaseStandSideBySide)
{
    RecentFiles list;
    addRecentFile(list, "/Texts/a.txt");
    addRecentFile(list, "/TEXTS/A.TXT");
    EXPECT_EQ(list, (RecentFiles{"/TEXTS/A.TXT", "/Texts/a.txt"}));
}

TEST(RecentFiles, TrimKeepsTheHead)
{
    RecentFiles list = numbered(11, 1);
    trimRecentFiles(list, 2);
    EXPECT_EQ(list, numbered(11, 10));
    // A limit above the current size changes nothing: trimming shortens but does not pad.
    trimRecentFiles(list, 5);
    EXPECT_EQ(list.size(), 2u);
}

namespace {

using List = std::vector<std::string>;

struct ListRow
{
    const char *name;
    std::string stored;
    List list;
};

// Counts up, unlike numbered, so a list cut to its first entries keeps file1.txt onward.
List numberedPaths(int count, const std::string &folder)
{
    List paths;
    for (int i = 1; i <= count; ++i)
        paths.push_back(folder + "file" + std::to_string(i) + ".txt");
    return paths;
}

} // namespace

using namespace quiffle::testing;

class StoredReopenList : public ::testing::TestWithParam<ListRow>
{
};

TEST_P(StoredReopenList, ReadsAsTheseEntries)
{
    EXPECT_EQ(reopenListFromSetting(GetParam().stored), GetParam().list);
}

// Brackets come off only as a pair around the whole value: "[a" keeps its bracket, and "[]]" loses
// the outer two and leaves "]". Reading neither trims nor merges duplicates, so "[a,a,,b,]" gives
// five entries, two of them empty.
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
    rowName);

TEST(StoredReopenList, IsWrittenInBracketsAsCommaText)
{
    EXPECT_EQ(reopenListSetting({}), "[]");
    EXPECT_EQ(reopenListSetting({"/home/me/My Story.txt", "/home/me/Old.txt"}),
              "[\"/home/me/My Story.txt\",/home/me/Old.txt]");
    // A single empty entry needs its quotes, since "[]" already means a list without entries.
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
    // Nine paths, exactly the capacity passed to the reads, so none may be cut. Among them are
    // commas, quotes, brackets, a leading space and a tab, which must not be taken for part of the
    // format.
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
    // With commas and brackets this value is 1393 bytes long and must come back whole. The
    // thousand paths above take 14894 bytes, more than the read limit, yet their first nine are
    // unharmed.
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
    // The second folder contains spaces, so its entries are quoted and the cut falls in quoted
    // text. Both rounds use the same file, the second write replacing the first list.
    for (const std::string &folder : {"/" + std::string(290, 'd') + "/",
                                      "/home/me/" + std::string(280, 's') + " with spaces/"}) {
        ProfileFile file(temp / "q.ini");
        const List paths = numberedPaths(9, folder);
        ASSERT_TRUE(writeReopenList(file, paths).ok());
        // Guards the premise of the test: nine plain paths of 301 bytes, eight commas and two
        // brackets make 2719 bytes.
        ASSERT_GT(reopenListSetting(paths).size(), maxProfileValueLength);

        const List read = readReopenList(file, 9);
        ASSERT_FALSE(read.empty());
        EXPECT_LT(read.size(), paths.size());
        // Comparing with the same number of leading paths fails on a partial path without fixing
        // how many fit within the limit.
        EXPECT_EQ(read, List(paths.begin(), paths.begin() + static_cast<long>(read.size())));
    }
}

// The second argument says that the value was cut. The opening bracket then goes without its
// partner, and the last entry is dropped even if it looks whole: in "[/a.txt,/b]" the final
// bracket may belong to a longer path. After a trailing comma the dropped entry is the empty one.
TEST(StoredReopenList, CutValueLosesItsOpeningBracketAndPartialEntry)
{
    EXPECT_EQ(reopenListFromSetting("[/a.txt,/b.txt,/partial/pa", true),
              (List{"/a.txt", "/b.txt"}));
    EXPECT_EQ(reopenListFromSetting("[\"/a b.txt\",\"/c d/par", true), (List{"/a b.txt"}));
    EXPECT_EQ(reopenListFromSetting("[/a.txt,/b]", true), (List{"/a.txt"}));
    EXPECT_EQ(reopenListFromSetting("[/only/parti", true), List{});
    EXPECT_EQ(reopenListFromSetting("[/a.txt,", true), (List{"/a.txt"}));
}
