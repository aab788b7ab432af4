/*
 * Checks that a DiskRecord, once given a file's stamp, can later tell whether the path still leads
 * to that file unchanged. A table drives the first test: each row's function alters doc.txt in a
 * fresh temporary folder, and check() must then return the row's DiskChange. The other tests cover
 * a record holding no stamp, a symbolic link pointed elsewhere, and changedSinceTold(), whose
 * answer also depends on earlier calls to it and to check().
 */
#include "core/files/filestamp.h"

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// Sets the file's modification time `seconds` after what it was, past any coarse
// tick of the clock the kernel stamps files with.
void moveTimeBy(const fs::path &file, int seconds)
{
    struct ::stat st = {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // utimensat sets both times at once, so the access time is handed back as it was read.
    struct ::timespec times[2] = {st.st_atim, st.st_mtim};
    times[1].tv_sec += seconds;
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

struct ChangeRow
{
    const char *name;
    // What another program does to "doc.txt" (which holds "first text") in folder.
    void (*change)(const fs::path &folder);
    DiskChange expected;
};

void leaveAlone(const fs::path &) {}

// Grows the file from 10 bytes to 20, so the size differs even if both writes fall in the same
// clock tick.
void rewriteLonger(const fs::path &folder)
{
    writeFile(folder / "doc.txt", "first text, and more");
}

// Same bytes and the same time: only the file is another, as an editor saving
// through a new file leaves it.
void replaceByRename(const fs::path &folder)
{
    struct ::stat st = {};
    ::stat((folder / "doc.txt").c_str(), &st);
    // Made while doc.txt still exists, so the two files cannot share an inode number.
    writeFile(folder / "new.txt", "first text");
    const struct ::timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, (folder / "new.txt").c_str(), times, 0);
    fs::rename(folder / "new.txt", folder / "doc.txt");
}

void rewriteSameSizeLater(const fs::path &folder)
{
    // Also 10 bytes, like "first text", so the size gives nothing away and the later time has to.
    writeFile(folder / "doc.txt", "other text");
    moveTimeBy(folder / "doc.txt", 2);
}

void touchOnly(const fs::path &folder)
{
    moveTimeBy(folder / "doc.txt", 2);
}

void changePermissions(const fs::path &folder)
{
    // Changes the mode and the inode's change time but not the modification time; the row expects
    // None, so neither may count.
    fs::permissions(folder / "doc.txt", fs::perms::owner_read);
}

void removeIt(const fs::path &folder)
{
    fs::remove(folder / "doc.txt");
}

void putAFolderThere(const fs::path &folder)
{
    // The file has to go first, since a directory cannot be created under a name in use.
    fs::remove(folder / "doc.txt");
    fs::create_directory(folder / "doc.txt");
}

class DiskChanges : public ::testing::TestWithParam<ChangeRow>
{
};

TEST_P(DiskChanges, AreToldFromTheFileAsRecorded)
{
    TempFolder temp;
    const std::string path = (temp / "doc.txt").string();
    writeFile(path, "first text");
    DiskRecord record;
    record.record(stampOfFile(path));
    GetParam().change(temp.path());
    EXPECT_EQ(record.check(path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DiskChanges,
    ::testing::Values(
        ChangeRow{"Untouched", leaveAlone, DiskChange::None},
        ChangeRow{"RewrittenWithMoreText", rewriteLonger, DiskChange::Changed},
        ChangeRow{"ReplacedByRenameWithTheSameBytesAndTime", replaceByRename, DiskChange::Changed},
        ChangeRow{"RewrittenToTheSameSizeLater", rewriteSameSizeLater, DiskChange::Changed},
        ChangeRow{"TouchedOnly", touchOnly, DiskChange::Changed},
        ChangeRow{"PermissionsChangedOnly", changePermissions, DiskChange::None},
        ChangeRow{"Removed", removeIt, DiskChange::Removed},
        ChangeRow{"AFolderInItsPlace", putAFolderThere, DiskChange::Removed}),
    rowName);

TEST(DiskRecord, WithoutARecordNothingCountsAsChanged)
{
    TempFolder temp;
    const std::string path = (temp / "doc.txt").string();
    writeFile(path, "text");
    DiskRecord record;
    EXPECT_EQ(record.check(path), DiskChange::None);
    EXPECT_FALSE(record.changedSinceTold(path));
    // Recording an empty stamp must leave the record as good as unset.
    record.record(std::nullopt);
    EXPECT_EQ(record.check(path), DiskChange::None);
}

TEST(DiskRecord, FollowsSymbolicLinksToTheFileTheyName)
{
    TempFolder temp;
    writeFile(temp / "a.txt", "a");
    writeFile(temp / "b.txt", "b");
    fs::create_symlink("a.txt", temp / "link.txt");
    const std::string link = (temp / "link.txt").string();
    DiskRecord record;
    record.record(stampOfFile(link));
    EXPECT_EQ(stampOfFile(link), stampOfFile((temp / "a.txt").string()));
    // Both targets hold one byte and a.txt stays untouched, so the change lies in where the link
    // leads.
    fs::remove(temp / "link.txt");
    fs::create_symlink("b.txt", temp / "link.txt");
    EXPECT_EQ(record.check(link), DiskChange::Changed);
}

// A user who keeps the pane's text when asked is not asked again until the file
// changes once more; a save's question counts as asking.
TEST(DiskRecord, EachNewStateIsToldOnce)
{
    TempFolder temp;
    const std::string path = (temp / "doc.txt").string();
    // The four texts are 5, 11, 15 and 6 bytes long, so each write shows by size without moving
    // the time.
    writeFile(path, "first");
    DiskRecord record;
    record.record(stampOfFile(path));
    EXPECT_FALSE(record.changedSinceTold(path));

    writeFile(path, "second text");
    EXPECT_TRUE(record.changedSinceTold(path));
    EXPECT_FALSE(record.changedSinceTold(path));
    EXPECT_EQ(record.check(path), DiskChange::Changed) << "a save still asks";

    writeFile(path, "third text here");
    // Called before changedSinceTold() on purpose: check() itself marks this third state as told.
    EXPECT_EQ(record.check(path), DiskChange::Changed);
    EXPECT_FALSE(record.changedSinceTold(path)) << "told by the save's question";

    writeFile(path, "fourth");
    record.record(stampOfFile(path));
    EXPECT_FALSE(record.changedSinceTold(path)) << "read again or saved: nothing to tell";
    EXPECT_EQ(record.check(path), DiskChange::None);
}

} // namespace
