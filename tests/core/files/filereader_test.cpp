/*
 * Checks reading and atomic writing against real files in a temporary folder that each test makes
 * for itself. The read tests compare exact bytes or the kind of error for missing files, folders,
 * pipes and devices. The write tests also list the folder afterwards, because a write, whether it
 * succeeds or fails, must leave no extra file behind. Permission checks run in a block as an
 * unprivileged user and bring back one bool; they are skipped where that user cannot be taken on,
 * as the full-disk test is where no tmpfs can be mounted.
 */
#include "core/files/filereader.h"

#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/files/filewriter.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// A folder that the unprivileged user of runUnprivileged owns, inside a temporary
// folder it can reach.
fs::path folderForUnprivileged(const TempFolder &temp, const std::string &name)
{
    // Others may pass through the temporary folder but not list it, which is enough to reach the
    // folder inside.
    fs::permissions(temp.path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::path folder = temp / name;
    fs::create_directory(folder);
    // Throws rather than going on, as a folder with the wrong owner would make the permission
    // tests check something else.
    if (::chown(folder.c_str(), unprivilegedUid(), unprivilegedGid()) != 0)
        throw std::runtime_error("chown failed");
    return folder;
}

// A file the test writes belongs to the test's own user. The owner's permission bits apply to the
// other user only after this.
void giveToUnprivileged(const fs::path &file)
{
    if (::chown(file.c_str(), unprivilegedUid(), unprivilegedGid()) != 0)
        throw std::runtime_error("chown failed");
}

} // namespace

TEST(ReadWholeFile, ReturnsEveryByteOfAFile)
{
    TempFolder temp;
    const char start[] = "binary\0with NUL\r\n\xff\xfe";
    // The length is given because the text holds a NUL; sizeof less one leaves out the terminator.
    std::string bytes(start, sizeof start - 1);
    bytes.append(300000, 'x'); // past any single read chunk
    // A NUL at the very end would be lost by code that treats the bytes as a C string.
    bytes.push_back('\0');
    writeFile(temp / "a.bin", bytes);
    const FileRead read = readWholeFile(temp / "a.bin");
    ASSERT_TRUE(read.error.ok()) << read.error.reason;
    EXPECT_EQ(read.bytes, bytes);

    // An empty file is a successful read of nothing, not an error.
    writeFile(temp / "empty", "");
    const FileRead empty = readWholeFile(temp / "empty");
    EXPECT_TRUE(empty.error.ok());
    EXPECT_EQ(empty.bytes, "");
}

TEST(ReadWholeFile, TellsMissingFileFromFolder)
{
    TempFolder temp;
    const FileRead missing = readWholeFile(temp / "none.txt");
    EXPECT_EQ(missing.error.kind, FileErrorKind::NotFound);
    EXPECT_FALSE(missing.error.reason.empty());
    // A missing folder on the way is reported like a missing file.
    EXPECT_EQ(readWholeFile(temp / "no" / "folder" / "x.txt").error.kind, FileErrorKind::NotFound);
    EXPECT_EQ(readWholeFile(temp.path()).error.kind, FileErrorKind::IsFolder);
}

// Opening a pipe for reading normally waits until someone opens it for writing. Nobody does here,
// so a plain open would hang the test.
TEST(ReadWholeFile, RefusesAPipeInsteadOfBlockingOnIt)
{
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(readWholeFile(temp / "fifo").error.kind, FileErrorKind::CannotOpen);
}

TEST(ReadWholeFile, FileWithoutReadPermissionCannotBeOpened)
{
    TempFolder temp;
    const fs::path folder = folderForUnprivileged(temp, "private");
    writeFile(folder / "secret.txt", "x");
    fs::permissions(folder / "secret.txt", fs::perms::none);
    // The result is empty when the block could not run as the other user, and otherwise holds what
    // it returned. Both conditions are joined into one bool for that reason.
    const auto outcome = runUnprivileged([&] {
        const FileRead read = readWholeFile(folder / "secret.txt");
        return read.error.kind == FileErrorKind::CannotOpen && !read.error.reason.empty();
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_TRUE(*outcome);
}

struct PrefixRow
{
    const char *name;
    std::size_t size;
    std::size_t limit;
    // When false, a file over the limit gives no bytes at all instead of its beginning.
    bool keepPrefix;
    std::size_t expectedBytes;
    bool expectedWhole;
};

class ReadFileUpTo : public ::testing::TestWithParam<PrefixRow>
{
};

TEST_P(ReadFileUpTo, ReadsUpToTheLimitAndSaysWhetherThatWasAll)
{
    TempFolder temp;
    std::string content;
    // The letters run through the alphabet, so a piece that was lost, repeated or moved would show
    // in the comparison.
    for (std::size_t i = 0; i < GetParam().size; ++i)
        content += static_cast<char>('a' + i % 26);
    writeFile(temp / "f", content);
    const FilePrefix read = readFileUpTo(temp / "f", GetParam().limit, GetParam().keepPrefix);
    ASSERT_TRUE(read.error.ok()) << read.error.reason;
    EXPECT_EQ(read.bytes, content.substr(0, GetParam().expectedBytes));
    EXPECT_EQ(read.whole, GetParam().expectedWhole);
}

// The edge lies between 10 and 11 bytes with a limit of 10: at 10 everything is returned and whole
// is true, at 11 the first ten come back and whole is false. Reaching the limit is therefore not
// enough to tell. Without the prefix 11 bytes give none, but 10 still give all ten.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadFileUpTo,
    ::testing::Values(PrefixRow{"Empty", 0, 10, true, 0, true},
                      PrefixRow{"UnderTheLimit", 9, 10, true, 9, true},
                      PrefixRow{"AtTheLimit", 10, 10, true, 10, true},
                      PrefixRow{"OneOver", 11, 10, true, 10, false},
                      PrefixRow{"FarOverPastTheFirstChunk", 300000, 200000, true, 200000, false},
                      PrefixRow{"OverWithoutItsPrefix", 11, 10, false, 0, false},
                      PrefixRow{"AtTheLimitWithoutItsPrefix", 10, 10, false, 10, true}),
    rowName);

TEST(ReadFileUpTo, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(readFileUpTo(temp / "fifo", 10).error.reason,
              "Is a FIFO (named pipe), not a regular file");
    // This device never ends, so reading until the end of the file would not return.
    EXPECT_EQ(readFileUpTo("/dev/zero", 10).error.reason, "Is a device, not a regular file");
    EXPECT_EQ(readFileUpTo(temp.path(), 10).error.kind, FileErrorKind::IsFolder);
    EXPECT_EQ(readFileUpTo(temp / "none", 10).error.kind, FileErrorKind::NotFound);
    EXPECT_EQ(readFileUpTo(temp / "none" / "x", 10).error.kind, FileErrorKind::NotFound);
}

TEST(WriteFileAtomically, CreatesAndReplacesFiles)
{
    TempFolder temp;
    ASSERT_TRUE(writeFileAtomically(temp / "a.txt", "first").ok());
    EXPECT_EQ(contentsOf(temp / "a.txt"), "first");
    // The explicit length keeps the NUL and the character after it.
    ASSERT_TRUE(writeFileAtomically(temp / "a.txt", std::string("2nd\0!", 5)).ok());
    EXPECT_EQ(contentsOf(temp / "a.txt"), std::string("2nd\0!", 5));
    ASSERT_TRUE(writeFileAtomically(temp / "a.txt", "").ok());
    EXPECT_EQ(fs::file_size(temp / "a.txt"), 0u);
    // After three writes only the file itself is there, with no temporary file beside it.
    EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{"a.txt"});
}

TEST(WriteFileAtomically, KeepsThePermissionBitsOfTheFileItReplaces)
{
    TempFolder temp;
    // The read-only mode comes last, as an ordinary user could not write the old text over such a
    // file in a further round.
    for (const auto mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755), fs::perms(0444)}) {
        writeFile(temp / "p.txt", "old");
        fs::permissions(temp / "p.txt", mode);
        if (::geteuid() != 0 && (mode & fs::perms::owner_write) == fs::perms::none)
            continue; // a read-only file is refused to anyone but root
        ASSERT_TRUE(writeFileAtomically(temp / "p.txt", "new").ok());
        EXPECT_EQ(fs::status(temp / "p.txt").permissions(), mode);
        EXPECT_EQ(contentsOf(temp / "p.txt"), "new");
    }
}

TEST(WriteFileAtomically, WritesThroughSymbolicLinks)
{
    TempFolder temp;
    fs::create_directory(temp / "real");
    writeFile(temp / "real" / "target.txt", "old");
    // A relative target counts from the folder of the link, not from the current one. Writing to
    // chain therefore goes through relative to real/target.txt.
    fs::create_symlink("real/target.txt", temp / "relative");
    fs::create_symlink(temp / "relative", temp / "chain");
    ASSERT_TRUE(writeFileAtomically(temp / "chain", "via chain").ok());
    EXPECT_TRUE(fs::is_symlink(temp / "chain"));
    EXPECT_TRUE(fs::is_symlink(temp / "relative"));
    EXPECT_EQ(contentsOf(temp / "real" / "target.txt"), "via chain");
    // Nothing but the target may remain in the folder where the writing really took place.
    EXPECT_EQ(entriesOf(temp / "real"), std::vector<std::string>{"target.txt"});

    fs::create_symlink("real/new.txt", temp / "dangling");
    {
        // The writer goes out of scope without a commit, which has to discard what was written.
        FileWriter abandoned(temp / "dangling");
        ASSERT_TRUE(abandoned.write("never committed").ok());
    }
    EXPECT_EQ(entriesOf(temp / "real"), std::vector<std::string>{"target.txt"})
        << "an abandoned write through a link to nothing leaves nothing";
    ASSERT_TRUE(writeFileAtomically(temp / "dangling", "created").ok());
    EXPECT_EQ(contentsOf(temp / "real" / "new.txt"), "created");
    EXPECT_TRUE(fs::is_symlink(temp / "dangling"));
}

TEST(WriteFileAtomically, SymbolicLinkLoopFailsCleanly)
{
    TempFolder temp;
    // Each link leads to the other, so following them has to end in an error and not go round for
    // ever.
    fs::create_symlink("b", temp / "a");
    fs::create_symlink("a", temp / "b");
    const FileError error = writeFileAtomically(temp / "a", "x");
    EXPECT_EQ(error.kind, FileErrorKind::CannotCreate);
    EXPECT_FALSE(error.reason.empty());
    // Both links are still there and no temporary file was left.
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"a", "b"}));
}

TEST(WriteFileAtomically, FolderOrMissingFolderCannotBeCreated)
{
    TempFolder temp;
    fs::create_directory(temp / "folder");
    writeFile(temp / "folder" / "inside.txt", "kept");
    const FileError folder = writeFileAtomically(temp / "folder", "x");
    EXPECT_EQ(folder.kind, FileErrorKind::CannotCreate);
    EXPECT_FALSE(folder.reason.empty());
    EXPECT_EQ(contentsOf(temp / "folder" / "inside.txt"), "kept");

    const FileError missing = writeFileAtomically(temp / "missing" / "x.txt", "x");
    EXPECT_EQ(missing.kind, FileErrorKind::CannotCreate);
    // The reason carries the system's own words for a missing path.
    EXPECT_NE(missing.reason.find("No such file"), std::string::npos) << missing.reason;
    // The missing folder is not created on the way.
    EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{"folder"});
}

TEST(WriteFileAtomically, FullDiskLeavesThePreviousFileIntact)
{
    TempFolder temp;
    SmallTmpfs disk(temp / "disk", "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const fs::path file = temp / "disk" / "doc.txt";
    const std::string old(20000, 'o');
    writeFile(file, old);

    // 100,000 bytes cannot fit on a disk of 64k even without the old file, so the write fails
    // partway. The old text must survive, and the unfinished new file must be gone.
    const FileError big = writeFileAtomically(file, std::string(100000, 'n'));
    EXPECT_EQ(big.kind, FileErrorKind::CannotWrite);
    EXPECT_NE(big.reason.find("No space"), std::string::npos) << big.reason;
    EXPECT_EQ(contentsOf(file), old);
    EXPECT_EQ(entriesOf(temp / "disk"), std::vector<std::string>{"doc.txt"});

    // A write small enough to sit in the stream's buffer fails only when flushed.
    fillUp(temp / "disk");
    const FileError small = writeFileAtomically(file, "tiny");
    EXPECT_EQ(small.kind, FileErrorKind::CannotWrite);
    EXPECT_EQ(contentsOf(file), old);
    // The filler is what fillUp left; the failed write added nothing.
    EXPECT_EQ(entriesOf(temp / "disk"), (std::vector<std::string>{"doc.txt", "filler"}));
}

// A read-only file is refused, and so is a new file in a read-only folder; a file
// the user may write in such a folder is written in place, as the shell's ">" would.
TEST(WriteFileAtomically, ReadOnlyFileIsRefusedAndWritableOneInReadOnlyFolderWritten)
{
    TempFolder temp;
    const fs::path folder = folderForUnprivileged(temp, "docs");
    writeFile(folder / "doc.txt", "old");
    giveToUnprivileged(folder / "doc.txt");
    writeFile(folder / "locked.txt", "locked");
    giveToUnprivileged(folder / "locked.txt");
    fs::permissions(folder / "locked.txt", fs::perms(0444));

    // root ignores permission bits, so the checks run as an ordinary user.
    const auto outcome = runUnprivileged([&] {
        // The folder can still be written here, so replacing the file by a rename would succeed.
        // The refusal must come from the file's own permission bits.
        const FileError lockedFile = writeFileAtomically(folder / "locked.txt", "new");
        // Only now is the folder locked; its owner may do that, which is why folderForUnprivileged
        // gave it away. No temporary file can be made in it from here on.
        fs::permissions(folder, fs::perms(0555));
        const FileError inLockedFolder = writeFileAtomically(folder / "doc.txt", "new");
        const FileError newFile = writeFileAtomically(folder / "other.txt", "new");
        return lockedFile.kind == FileErrorKind::CannotCreate && inLockedFolder.ok() &&
               newFile.kind == FileErrorKind::CannotCreate && !newFile.reason.empty();
    });
    if (!outcome)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_TRUE(*outcome);
    // Checked outside the block, so it is the files on disk that count and not only the errors
    // returned.
    EXPECT_EQ(contentsOf(folder / "doc.txt"), "new");
    EXPECT_EQ(contentsOf(folder / "locked.txt"), "locked");
    EXPECT_EQ(entriesOf(folder), (std::vector<std::string>{"doc.txt", "locked.txt"}));
}

TEST(WriteFileAtomically, NameAtTheLengthLimitCanBeSaved)
{
    TempFolder temp;
    // 255 bytes is the usual limit for a name on Linux. A temporary name made by adding to this
    // one would be too long to create.
    const std::string name(255, 'n');
    ASSERT_TRUE(writeFileAtomically(temp / name, "long").ok());
    EXPECT_EQ(contentsOf(temp / name), "long");
}

TEST(WriteFileAtomically, RefusesToReplaceAPipe)
{
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    EXPECT_EQ(writeFileAtomically(temp / "fifo", "x").kind, FileErrorKind::CannotCreate);
    // The pipe is still a pipe: it was not replaced by a regular file under its name.
    EXPECT_TRUE(fs::is_fifo(temp / "fifo"));
}
