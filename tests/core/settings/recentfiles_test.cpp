#include "core/settings/recentfiles.h"

#include <string>

#include <gtest/gtest.h>

using namespace quiffle;

namespace {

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
    RecentFiles list = {"/a", "/b", "/c", "/b"};
    addRecentFile(list, "/b");
    EXPECT_EQ(list, (RecentFiles{"/b", "/a", "/c"}));
    addRecentFile(list, "/b");
    EXPECT_EQ(list, (RecentFiles{"/b", "/a", "/c"}));
}

TEST(RecentFiles, AddingAnEmptyPathLeavesTheListAlone)
{
    RecentFiles list = numbered(11, 1); // as read from the settings file
    addRecentFile(list, "");
    EXPECT_EQ(list, numbered(11, 1));
}

TEST(RecentFiles, AddingTrimsAnOverlongListReadFromSettings)
{
    RecentFiles list = numbered(11, 1);
    addRecentFile(list, "/new.txt");
    ASSERT_EQ(list.size(), recentFilesLimit);
    EXPECT_EQ(list.front(), "/new.txt");
    EXPECT_EQ(list.back(), "/d/4.txt");
}

TEST(RecentFiles, RemovingDeletesEveryEqualEntryAndOnlyThose)
{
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
    trimRecentFiles(list, 5);
    EXPECT_EQ(list.size(), 2u);
}
