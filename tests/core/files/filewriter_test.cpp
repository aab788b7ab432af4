// The file writer: what reaches the disk, and in which order, whatever happens while
// a file is written.
#include "core/files/filewriter.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// The real calls, recorded, with the faults a test asks for.
class RecordingCalls : public SystemCalls
{
public:
    // For an open, fd is the descriptor returned; for a link, rename or unlink it is the folder's
    // descriptor. Writes and flushes leave path empty and are found by descriptor alone.
    struct Call
    {
        std::string name;
        int fd = -1;      // the file or folder the call works on
        std::string path; // the name it gives, for opens, links and renames
    };

    bool unnamedFiles = true;    // false: the file system refuses O_TMPFILE
    int failingTargetWrites = 0; // writes into a file opened for writing in place
    // Calls are appended as they are made, so a smaller index means an earlier call. The ordering
    // tests rest on comparing these indexes.
    std::vector<Call> calls;
    // These descriptors stay -1 until openAt sees an open of the matching sort, and a later open
    // of the same sort overwrites folderFd, targetFd and backupFd.
    int folderFd = -1;
    int tempFd = -1;
    int targetFd = -1;
    int backupFd = -1;
    std::string backupName;

    int openAt(int folder, const char *path, int flags, mode_t mode) override
    {
        // On Linux O_TMPFILE includes the O_DIRECTORY bit, so all its bits must be compared. A
        // plain non-zero test would take the opening of a folder for an unnamed file.
        const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
        if (unnamed && !unnamedFiles) {
            // This is the error open gives where unnamed files are unsupported. Returning here
            // leaves tempFd at -1 and nothing in the log, so the writer's next O_CREAT open is
            // taken for the temporary file.
            errno = EOPNOTSUPP;
            return -1;
        }
        const int fd = SystemCalls::openAt(folder, path, flags, mode);
        // The role of a descriptor is worked out from the flags and the order of the opens. An
        // unnamed file, or else the first O_CREAT, is the temporary file; a later O_CREAT is the
        // copy of the old text. The unnamed case must come before the O_DIRECTORY test, because
        // its flags would match that too.
        if (unnamed || ((flags & O_CREAT) && tempFd < 0))
            tempFd = fd;
        else if (flags & O_CREAT)
            backupFd = fd, backupName = path;
        else if (flags & O_DIRECTORY)
            folderFd = fd;
        else
            targetFd = fd;
        calls.push_back({"open", fd, path});
        return fd;
    }
    ssize_t pwrite(int fd, const void *data, std::size_t size, off_t offset) override
    {
        // The write is logged before the fault is applied, so a write made to fail still appears
        // in the log.
        calls.push_back({"pwrite", fd, {}});
        // Only writes into the target fail; the temporary file and the copy of the old text are
        // written normally. The counter covers the restoring writes too: 1 fails the first write
        // and lets the restore through.
        if (fd == targetFd && failingTargetWrites > 0) {
            --failingTargetWrites;
            errno = ENOSPC;
            return -1;
        }
        return SystemCalls::pwrite(fd, data, size, offset);
    }
    int fsync(int fd) override
    {
        calls.push_back({"fsync", fd, {}});
        return SystemCalls::fsync(fd);
    }
    int linkAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath,
               int flags) override
    {
        calls.push_back({"link", newFolder, newPath});
        return SystemCalls::linkAt(oldFolder, oldPath, newFolder, newPath, flags);
    }
    int renameAt(int oldFolder, const char *oldPath, int newFolder, const char *newPath) override
    {
        calls.push_back({"rename", newFolder, newPath});
        // The later unlink names the copy by its new name. Without following the rename, a search
        // for that unlink under backupName would find nothing.
        if (oldPath == backupName) // the copy of the old text, complete
            backupName = newPath;
        return SystemCalls::renameAt(oldFolder, oldPath, newFolder, newPath);
    }
    int unlinkAt(int folder, const char *path) override
    {
        calls.push_back({"unlink", folder, path});
        return SystemCalls::unlinkAt(folder, path);
    }

    // The position of the first call matching, or calls.size() when none does.
    std::size_t first(const std::string &name, int fd, const std::string &path = {}) const
    {
        // An empty path matches any name, which suits flushes and writes, since they are logged
        // without one.
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const Call &call) {
            return call.name == name && call.fd == fd && (path.empty() || call.path == path);
        });
        return static_cast<std::size_t>(found - calls.begin());
    }
    // The position of the last call matching, or calls.size() when none does.
    std::size_t last(const std::string &name, int fd) const
    {
        // The test comes before the decrement, so the unsigned index runs from size - 1 down to 0
        // without wrapping; with three calls it takes 2, 1, 0, and with none the body is skipped.
        for (std::size_t i = calls.size(); i-- > 0;)
            if (calls[i].name == name && calls[i].fd == fd)
                return i;
        return calls.size();
    }
};

// How the file to write stands before the write.
enum class Target { New, Existing, HardLinked };

struct WriterCase
{
    const char *name;
    Target target;
    bool unnamedFiles;
};

const WriterCase writerCases[] = {
    {"NewFile", Target::New, true},
    {"ExistingFile", Target::Existing, true},
    {"HardLinkedFile", Target::HardLinked, true},
    {"NewFileWithoutUnnamedFiles", Target::New, false},
    {"ExistingFileWithoutUnnamedFiles", Target::Existing, false},
    {"HardLinkedFileWithoutUnnamedFiles", Target::HardLinked, false},
};

const std::string oldText = "the previous text\n";

// Puts the target in place as the case wants it; the second link is "link.txt".
void prepare(const fs::path &file, Target target)
{
    if (target == Target::New)
        return;
    writeFile(file, oldText);
    if (target == Target::HardLinked)
        fs::create_hard_link(file, file.parent_path() / "link.txt");
}

std::vector<std::string> expectedEntries(const std::string &name, Target target)
{
    std::vector<std::string> names{name};
    if (target == Target::HardLinked)
        names.push_back("link.txt");
    // The lists are compared element by element, so the order matters. "doc.txt" sorts before
    // "link.txt", but a name made of the letter n sorts after it.
    std::sort(names.begin(), names.end());
    return names;
}

class WriterTest : public ::testing::TestWithParam<WriterCase>
{
protected:
    TempFolder temp;
    RecordingCalls calls;

    // The fault is set before the test body runs, so it is in place for the writer's first open.
    void SetUp() override { calls.unnamedFiles = GetParam().unnamedFiles; }
};

TEST_P(WriterTest, FlushesTheFileBeforeItTakesTheNameAndTheFolderAfter)
{
    const fs::path file = temp / "doc.txt";
    prepare(file, GetParam().target);
    const FileError error = writeFileAtomically(file, "new text", calls);
    ASSERT_TRUE(error.ok()) << error.reason;
    EXPECT_EQ(contentsOf(file), "new text");

    const std::size_t end = calls.calls.size();
    const std::size_t tempFlushed = calls.first("fsync", calls.tempFd);
    // The last flush of the folder is taken because a hard-linked file needs an earlier one as
    // well, for the name of the copy. A search that finds nothing yields end, so the two
    // assertions below must hold before the indexes mean anything.
    const std::size_t folderFlushed = calls.last("fsync", calls.folderFd);
    ASSERT_LT(tempFlushed, end) << "the new contents were never flushed";
    ASSERT_LT(folderFlushed, end) << "the folder was never flushed";
    if (GetParam().target == Target::HardLinked) {
        // The old text is safe on disk before the file is touched, the new text on
        // disk before that copy goes.
        const std::size_t backupFlushed = calls.first("fsync", calls.backupFd);
        const std::size_t firstWrite = calls.first("pwrite", calls.targetFd);
        const std::size_t targetFlushed = calls.first("fsync", calls.targetFd);
        const std::size_t backupRemoved = calls.first("unlink", calls.folderFd, calls.backupName);
        EXPECT_LT(tempFlushed, firstWrite);
        EXPECT_LT(backupFlushed, firstWrite);
        EXPECT_LT(calls.first("fsync", calls.folderFd), firstWrite)
            << "the copy's name must survive a crash too";
        // These comparisons form a chain: first write, target flushed, copy removed, folder
        // flushed. As the last is known to be below end, a call that was never made has index end
        // and breaks one of the links.
        EXPECT_LT(firstWrite, targetFlushed);
        EXPECT_LT(targetFlushed, backupRemoved);
        EXPECT_LT(backupRemoved, folderFlushed);
    } else {
        // A new file may take its name by a link, while an existing one needs a rename, since a
        // link cannot replace a name. The call that was not made has index end, so the minimum
        // picks the one that was.
        const std::size_t named = std::min(calls.first("rename", calls.folderFd, "doc.txt"),
                                           calls.first("link", calls.folderFd, "doc.txt"));
        ASSERT_LT(named, end) << "the file never took its name";
        EXPECT_LT(tempFlushed, named);
        EXPECT_LT(named, folderFlushed);
    }
    EXPECT_EQ(entriesOf(temp.path()), expectedEntries("doc.txt", GetParam().target));
}

TEST_P(WriterTest, KeepsOwnerGroupAndModeOfAFileOwnedByAnotherUser)
{
    if (GetParam().target == Target::New)
        GTEST_SKIP() << "a new file has no owner to keep";
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const fs::path file = temp / "settings.ini";
    prepare(file, GetParam().target);
    // With another owner and mode 0600, a replacement created by root and left as it is would lock
    // the real owner out of the file.
    ASSERT_EQ(::chown(file.c_str(), unprivilegedUid(), unprivilegedGid()), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    ASSERT_TRUE(writeFileAtomically(file, "written by root", calls).ok());
    struct ::stat st = {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, unprivilegedUid());
    EXPECT_EQ(st.st_gid, unprivilegedGid());
    // The mask drops the file type bits from st_mode and keeps the permission, set-ID and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(contentsOf(file), "written by root");
}

TEST_P(WriterTest, NameOf255BytesIsWrittenAndLeavesNothingElse)
{
    const std::string name(255, 'n');
    prepare(temp / name, GetParam().target);
    // Any helper name must fit the same 255-byte limit, both for the named temporary file and for
    // the copy kept of a hard-linked file. The text is written in two pieces, so the commit must
    // join them in order.
    FileWriter writer(temp / name, calls);
    ASSERT_TRUE(writer.error().ok()) << writer.error().reason;
    ASSERT_TRUE(writer.write("long ").ok());
    ASSERT_TRUE(writer.write("name").ok());
    const FileError error = writer.commit();
    ASSERT_TRUE(error.ok()) << error.reason;
    EXPECT_EQ(contentsOf(temp / name), "long name");
    EXPECT_EQ(entriesOf(temp.path()), expectedEntries(name, GetParam().target));
}

TEST_P(WriterTest, AbandonedWriteLeavesTheFileAsItWas)
{
    const fs::path file = temp / "doc.txt";
    prepare(file, GetParam().target);
    {
        // The scope ends without a commit, so the writer's destructor has to clean up before the
        // folder is examined below.
        FileWriter writer(file, calls);
        ASSERT_TRUE(writer.write("never committed").ok());
    }
    if (GetParam().target == Target::New)
        EXPECT_FALSE(fs::exists(file));
    else
        EXPECT_EQ(contentsOf(file), oldText);
    const std::vector<std::string> left = entriesOf(temp.path());
    EXPECT_EQ(left, GetParam().target == Target::New
                        ? std::vector<std::string>{}
                        : expectedEntries("doc.txt", GetParam().target));
}

// A child that starts a write and stops half-way, for a signal to end it.
pid_t startHalfWrittenChild(const fs::path &file, bool unnamedFiles, bool cleansUp, int ready)
{
    const pid_t child = ::fork();
    // The parent returns here, and so does a failed fork with -1, which the caller must check. The
    // child never returns from this function.
    if (child != 0)
        return child;
    if (cleansUp) {
        ::signal(SIGTERM, [](int) {
            // This runs inside a signal handler, so it must stay limited to calls allowed there.
            // _exit then ends the child without running destructors, which leaves the clean-up to
            // this call alone.
            removePendingTempFile();
            ::_exit(3);
        });
    }
    RecordingCalls calls;
    calls.unnamedFiles = unnamedFiles;
    FileWriter writer(file, calls);
    const bool started = writer.error().ok() && writer.write("half of the new te").ok();
    const char answer = started ? 'y' : 'n';
    // The byte tells the parent that the write has begun or could not begin. Without it the signal
    // might arrive before there was anything to leave behind.
    if (::write(ready, &answer, 1) != 1)
        ::_exit(1);
    // pause returns after a handled signal, hence the loop. Because it never ends, the writer is
    // not destroyed and its destructor cannot do the clean-up under test.
    for (;;)
        ::pause();
}

struct KillCase
{
    const char *name;
    Target target;
    bool unnamedFiles;
    int signal;
};

class KilledWriter : public ::testing::TestWithParam<KillCase>
{
};

TEST_P(KilledWriter, LeavesNothingBehindAndTheFileAsItWas)
{
    TempFolder temp;
    const fs::path file = temp / "doc.txt";
    prepare(file, GetParam().target);
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // SIGKILL cannot be caught, so a handler is installed only for the other signal.
    const pid_t child = startHalfWrittenChild(file, GetParam().unnamedFiles,
                                              GetParam().signal != SIGKILL, pipeFds[1]);
    ASSERT_GT(child, 0);
    char answer = 0;
    ASSERT_EQ(::read(pipeFds[0], &answer, 1), 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    // This is not fatal, so that a child which failed to start is still killed and waited for.
    EXPECT_EQ(answer, 'y') << "the child could not start writing";
    ::kill(child, GetParam().signal);
    int status = 0;
    // The folder is examined only once the child is gone; before that its handler might still be
    // removing the temporary file.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (GetParam().target == Target::New) {
        EXPECT_EQ(entriesOf(temp.path()), std::vector<std::string>{});
    } else {
        EXPECT_EQ(entriesOf(temp.path()), expectedEntries("doc.txt", GetParam().target));
        EXPECT_EQ(contentsOf(file), oldText);
    }
}

// The kernel discards an unnamed file when the process holding it dies, so those cases must
// survive even SIGKILL. A named temporary file needs the handler to remove it, so that case uses
// SIGTERM.
INSTANTIATE_TEST_SUITE_P(
    Cases, KilledWriter,
    ::testing::Values(KillCase{"NewFileKilled", Target::New, true, SIGKILL},
                      KillCase{"ExistingFileKilled", Target::Existing, true, SIGKILL},
                      KillCase{"HardLinkedFileKilled", Target::HardLinked, true, SIGKILL},
                      KillCase{"NamedTemporaryFileTerminated", Target::Existing, false, SIGTERM}),
    rowName);

INSTANTIATE_TEST_SUITE_P(Cases, WriterTest, ::testing::ValuesIn(writerCases), rowName);

TEST(HardLinkedFile, EveryLinkSeesTheNewText)
{
    TempFolder temp;
    prepare(temp / "doc.txt", Target::HardLinked);
    const std::string longer(200000, 'L'); // past one copy chunk
    ASSERT_TRUE(writeFileAtomically(temp / "doc.txt", longer).ok());
    EXPECT_EQ(contentsOf(temp / "link.txt"), longer);
    // The second write goes through the other name and is far shorter, 5 bytes over 200000, so
    // writing in place must also cut off the rest of the longer text.
    ASSERT_TRUE(writeFileAtomically(temp / "link.txt", "short").ok());
    EXPECT_EQ(contentsOf(temp / "doc.txt"), "short");
    // Two links remain only if the file was written in place; a rename would have separated the
    // names and left a count of 1.
    EXPECT_EQ(fs::hard_link_count(temp / "doc.txt"), 2u);
    EXPECT_EQ(entriesOf(temp.path()), (std::vector<std::string>{"doc.txt", "link.txt"}));
}

struct InPlaceFault
{
    const char *name;
    int failingWrites; // writes into the file that fail: the first, or every one
    bool previousKept; // whether the file itself still holds the previous text
};

class InPlaceWriteFails : public ::testing::TestWithParam<InPlaceFault>
{
};

TEST_P(InPlaceWriteFails, ThePreviousTextSurvives)
{
    TempFolder temp;
    // The second link is what makes the writer write into the file itself, where
    // failingTargetWrites takes effect.
    prepare(temp / "doc.txt", Target::HardLinked);
    RecordingCalls calls;
    calls.failingTargetWrites = GetParam().failingWrites;
    const FileError error = writeFileAtomically(temp / "doc.txt", "new text", calls);
    EXPECT_EQ(error.kind, FileErrorKind::CannotWrite);
    EXPECT_NE(error.reason.find("No space left on device"), std::string::npos) << error.reason;
    std::vector<std::string> entries = entriesOf(temp.path());
    if (GetParam().previousKept) {
        // Reading through the other link shows that the shared file was restored, and not just
        // that doc.txt was replaced.
        EXPECT_EQ(contentsOf(temp / "link.txt"), oldText);
        EXPECT_EQ(entries, (std::vector<std::string>{"doc.txt", "link.txt"}));
    } else {
        // The copy of the previous text stays where the message says.
        ASSERT_EQ(entries.size(), 3u);
        // A dot sorts before letters, so the hidden copy comes ahead of doc.txt and link.txt. The
        // rfind from position 0 below is a test for the prefix, as the end of the name varies.
        const std::string &copy = entries[0];
        EXPECT_EQ(copy.rfind(".doc.txt.quiffle-previous-", 0), 0u) << copy;
        EXPECT_EQ(contentsOf(temp / copy), oldText);
        EXPECT_NE(error.reason.find((temp / copy).native()), std::string::npos) << error.reason;
    }
}

// With 1 the first write fails and the old text is put back, so the copy can go. With 1000 the
// restoring writes fail as well, and the copy is then the one place that still holds the old text.
INSTANTIATE_TEST_SUITE_P(Cases, InPlaceWriteFails,
                         ::testing::Values(InPlaceFault{"OnceAndRestored", 1, true},
                                           InPlaceFault{"AlsoWhileRestoring", 1000, false}),
                         rowName);

struct FullDiskCase
{
    const char *name;
    Target target;
    std::size_t newSize;
};

class FullDisk : public ::testing::TestWithParam<FullDiskCase>
{
};

TEST_P(FullDisk, LeavesThePreviousTextAndNothingElse)
{
    TempFolder temp;
    SmallTmpfs disk(temp / "disk", "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const fs::path file = temp / "disk" / "doc.txt";
    writeFile(file, std::string(20000, 'o'));
    if (GetParam().target == Target::HardLinked)
        fs::create_hard_link(file, temp / "disk" / "link.txt");
    const FileError error = writeFileAtomically(file, std::string(GetParam().newSize, 'n'));
    EXPECT_EQ(error.kind, FileErrorKind::CannotWrite);
    // The reason must match exactly: no copy is left behind here, so no path may be added to the
    // message.
    EXPECT_EQ(error.reason, "No space left on device");
    EXPECT_EQ(contentsOf(file), std::string(20000, 'o'));
    EXPECT_EQ(entriesOf(temp / "disk"), expectedEntries("doc.txt", GetParam().target));
}

// The disk holds 65536 bytes and the old text takes 20000. A new text of 100000 never fits. One of
// 30000 does, making 50000, but a copy of the old text would need 70000, so the writer must give
// up before touching the file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FullDisk,
    ::testing::Values(FullDiskCase{"NewTextTooLarge", Target::Existing, 100000},
                      FullDiskCase{"HardLinkedNewTextTooLarge", Target::HardLinked, 100000},
                      FullDiskCase{"HardLinkedNoRoomForTheCopy", Target::HardLinked, 30000}),
    rowName);

} // namespace
