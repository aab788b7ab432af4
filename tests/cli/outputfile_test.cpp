// -o OUT: a regular file is replaced only by a complete result, with its
// permissions and links kept; anything else is written directly, never replaced.
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/files/keptcopies.h"
#include "tests/support/rows.h"
#include "tests/support/sanitizers.h"

using namespace clitest;
using quiffle::testing::addressSanitizer;
using quiffle::testing::rowName;
using quiffle::testing::SmallTmpfs;
namespace fs = std::filesystem;

namespace {

const std::string oldContents = "old contents, to be kept on failure\n";

ChildOptions in(const TempDir &dir)
{
    ChildOptions setup;
    setup.cwd = dir.path();
    return setup;
}

mode_t modeOf(const fs::path &path)
{
    struct stat st = {};
    lstat(path.c_str(), &st);
    return st.st_mode;
}

TEST(OutputFile, NewFileGetsTheUmaskPermissionsAndNoTemporaryFileRemains)
{
    TempDir dir;
    writeFile(dir / "in.txt", variedText(5000));
    // umask is set by a shell that then becomes the program.
    const Result r = runCommand({"sh", "-c", "umask 027; exec \"$0\" \"$@\"", cliPath(), "--seed",
                                 "1", "in.txt", "-o", "out.txt"},
                                {}, in(dir));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readFile(dir / "out.txt"), corePass(variedText(5000), 1));
    EXPECT_EQ(modeOf(dir / "out.txt") & 07777, 0640u);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"in.txt", "out.txt"}));
}

TEST(OutputFile, ExistingFileIsReplacedAndKeepsItsPermissions)
{
    TempDir dir;
    writeFile(dir / "out.txt", oldContents);
    chmod((dir / "out.txt").c_str(), 0604);
    const Result r = runCli({"--seed", "2", "-o", "out.txt"}, "new words arrive\n", in(dir));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir / "out.txt"), corePass("new words arrive\n", 2));
    EXPECT_EQ(modeOf(dir / "out.txt") & 07777, 0604u);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"out.txt"}));
}

TEST(OutputFile, SymbolicLinksAreFollowedAndStayLinks)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    writeFile(dir / "sub/real.txt", oldContents);
    fs::create_symlink("sub/real.txt", dir / "link.txt"); // relative to the link's folder
    fs::create_symlink("link.txt", dir / "chain.txt");    // a link to a link
    fs::create_symlink("sub/fresh.txt", dir / "dangling.txt");

    ASSERT_EQ(runCli({"--seed", "3", "-o", "chain.txt"}, "through two links\n", in(dir)).exitCode,
              0);
    EXPECT_TRUE(S_ISLNK(modeOf(dir / "chain.txt")));
    EXPECT_TRUE(S_ISLNK(modeOf(dir / "link.txt")));
    EXPECT_EQ(readFile(dir / "sub/real.txt"), corePass("through two links\n", 3));

    ASSERT_EQ(
        runCli({"--seed", "4", "-o", "dangling.txt"}, "creates the target\n", in(dir)).exitCode, 0);
    EXPECT_TRUE(S_ISLNK(modeOf(dir / "dangling.txt")));
    EXPECT_EQ(readFile(dir / "sub/fresh.txt"), corePass("creates the target\n", 4));
    EXPECT_EQ(dir.names(),
              (std::vector<std::string>{"chain.txt", "dangling.txt", "link.txt", "sub"}));
}

TEST(OutputFile, TheInputItselfCanBeTheOutput)
{
    TempDir dir;
    const std::string text = variedText(300000);
    writeFile(dir / "story.txt", text);
    ChildOptions setup = in(dir);
    setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", "4096"}};
    const Result r = runCli({"--seed", "5", "story.txt", "-o", "story.txt"}, {}, setup);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir / "story.txt"), corePass(text, 5));
}

TEST(OutputFile, DashMeansStandardOutput)
{
    const Result r = runCli({"--seed", "6", "-o", "-"}, "to standard output\n");
    EXPECT_EQ(r.out, corePass("to standard output\n", 6));
}

TEST(OutputFile, FifoIsWrittenDirectly)
{
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    Child reader({"cat", (dir / "pipe").string()});
    const Result r = runCli({"--seed", "8", "-o", (dir / "pipe").string()}, "into a fifo\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Checked first: had the FIFO been replaced, the reader would wait forever.
    ASSERT_TRUE(S_ISFIFO(modeOf(dir / "pipe")));
    EXPECT_EQ(reader.finish().out, corePass("into a fifo\n", 8));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"pipe"}));
}

// A private copy of /dev/null, so that a fault replacing the target by a file
// would not destroy the system's device.
TEST(OutputFile, DeviceIsWrittenDirectlyAndNeverReplaced)
{
    TempDir dir;
    if (mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "cannot create a device node here";
    const Result r = runCli({"--seed", "9", "-o", "null"}, "gone\n", in(dir));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(S_ISCHR(modeOf(dir / "null")));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"null"}));
}

// The old file must survive every failure, and no temporary file may remain.
void expectUntouched(const TempDir &dir, const fs::path &out, const std::vector<std::string> &names)
{
    EXPECT_EQ(readFile(out), oldContents);
    EXPECT_EQ(dir.names(), names);
}

struct LongName
{
    const char *name;
    std::size_t bytes;
    bool exists;
};

class LongOutputName : public ::testing::TestWithParam<LongName>
{
};

TEST_P(LongOutputName, IsWrittenAndLeavesNothingElse)
{
    TempDir dir;
    const std::string name(GetParam().bytes, 'n');
    if (GetParam().exists)
        writeFile(dir / name, oldContents);
    const Result r = runCli({"--seed", "5", "-o", name}, "a long name\n", in(dir));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(readFile(dir / name), corePass("a long name\n", 5));
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
}

INSTANTIATE_TEST_SUITE_P(UpToTheLimit, LongOutputName,
                         ::testing::Values(LongName{"239BytesNew", 239, false},
                                           LongName{"240BytesNew", 240, false},
                                           LongName{"255BytesNew", 255, false},
                                           LongName{"240BytesReplaced", 240, true},
                                           LongName{"255BytesReplaced", 255, true}),
                         rowName);

TEST(OutputFileFailure, WriteErrorLeavesTheOldFile)
{
    TempDir dir;
    writeFile(dir / "in.txt", variedText(100000));
    writeFile(dir / "out.txt", oldContents);
    ChildOptions setup = in(dir);
    setup.fileSizeLimit = 4096; // writes past it fail with EFBIG
    const Result r = runCli({"in.txt", "-o", "out.txt"}, {}, setup);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot write 'out.txt': File too large\n");
    expectUntouched(dir, dir / "out.txt", {"in.txt", "out.txt"});
}

TEST(OutputFileFailure, ReadErrorAfterTheOutputWasOpenedLeavesTheOldFile)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    writeFile(dir / "out.txt", oldContents);
    const Result r = runCli({"folder", "-o", "out.txt"}, {}, in(dir));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot read 'folder': Is a directory\n");
    expectUntouched(dir, dir / "out.txt", {"folder", "out.txt"});
}

TEST(OutputFileFailure, WordTooLongForMemoryLeavesTheOldFile)
{
    if (addressSanitizer)
        GTEST_SKIP() << "a limit on address space cannot hold an AddressSanitizer build";
    TempDir dir;
    // NOLINTNEXTLINE(bugprone-string-constructor): a word past the address-space limit is the point
    writeFile(dir / "in.txt", "one " + std::string(20'000'000, 'w') + "ord\n");
    writeFile(dir / "out.txt", oldContents);
    ChildOptions options = in(dir);
    options.memoryLimit = 50'000'000; // the word needs about twice its length and more
    const Result r = runCli({"in.txt", "-o", "out.txt"}, {}, options);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.starts_with("quiffle-cli: cannot scramble 'in.txt': not enough memory for "
                                  "a word of more than "))
        << r.err;
    expectUntouched(dir, dir / "out.txt", {"in.txt", "out.txt"});
}

TEST(OutputFileFailure, MissingFolderCreatesNothing)
{
    TempDir dir;
    const Result r = runCli({"-o", "missing/out.txt"}, "words\n", in(dir));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot write 'missing/out.txt': No such file or directory\n");
    EXPECT_TRUE(dir.names().empty());
}

// A full disk: a 64 KiB tmpfs mounted in a private user and mount namespace, so no
// privilege is needed and nothing outlives the test.
TEST(OutputFileFailure, FullDiskLeavesTheOldFile)
{
    TempDir dir;
    fs::create_directory(dir / "small");
    writeFile(dir / "in.txt", variedText(300000));
    const char *script = R"(mount -t tmpfs -o size=64k tmpfs "$1/small" || exit 99
printf 'old contents, to be kept on failure\n' > "$1/small/out.txt"
"$2" "$1/in.txt" -o "$1/small/out.txt"
echo "exit $?"
ls -A "$1/small"
cat "$1/small/out.txt")";
    const Result r =
        runCommand({"unshare", "-rm", "sh", "-c", script, "sh", dir.path().string(), cliPath()});
    if (r.exitCode == 99 || r.exitCode == 127 || r.exitCode == 1)
        GTEST_SKIP() << "no private tmpfs here: " << r.err;
    EXPECT_EQ(r.err, "quiffle-cli: cannot write '" + (dir / "small/out.txt").string() +
                         "': No space left on device\n");
    EXPECT_EQ(r.out, "exit 1\nout.txt\n" + oldContents);
}

// Permissions do not hold back root, so those cases run as "nobody".
class AsOtherUser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            return;
        prefix_ = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
        fs::permissions(dir_.path(), fs::perms::all);
        const Result probe = run({"--version"});
        if (probe.exitCode != 0)
            GTEST_SKIP() << "cannot run the program as another user: " << probe.err;
    }

    Result run(std::vector<std::string> args, const std::string &input = {})
    {
        args.insert(args.begin(), cliPath());
        args.insert(args.begin(), prefix_.begin(), prefix_.end());
        ChildOptions setup = in(dir_);
        // The user's own state folder, for the copy of a file's old text a write in
        // place keeps: none is made elsewhere on the machine.
        setup.env.emplace_back("XDG_STATE_HOME", (dir_ / "state").native());
        return runCommand(args, input, setup);
    }

    // Files the other user owns, as its own would be.
    void giveAway(const fs::path &path) const
    {
        if (geteuid() == 0 && chown(path.c_str(), 65534, 65534) != 0)
            FAIL() << "chown " << path;
    }

    TempDir dir_;
    std::vector<std::string> prefix_;
};

// As the shell's ">" would: the folder takes no new file, so the file is written in
// place, and nothing is left beside it.
TEST_F(AsOtherUser, WritableFileInUnwritableFolderIsWrittenInPlace)
{
    fs::create_directory(dir_ / "locked");
    writeFile(dir_ / "locked/out.txt", oldContents);
    giveAway(dir_ / "locked");
    giveAway(dir_ / "locked/out.txt");
    chmod((dir_ / "locked").c_str(), 0555);
    const Result r = run({"--seed", "1", "-o", "locked/out.txt"}, "words\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(readFile(dir_ / "locked/out.txt"), corePass("words\n", 1));
    EXPECT_EQ(quiffle::testing::entriesOf(dir_ / "locked"), std::vector<std::string>{"out.txt"});
    chmod((dir_ / "locked").c_str(), 0755);
}

TEST_F(AsOtherUser, ReadOnlyFileIsNotReplaced)
{
    writeFile(dir_ / "out.txt", oldContents);
    giveAway(dir_.path());
    giveAway(dir_ / "out.txt");
    chmod((dir_ / "out.txt").c_str(), 0444);
    const Result r = run({"-o", "out.txt"}, "words\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot write 'out.txt': Permission denied\n");
    expectUntouched(dir_, dir_ / "out.txt", {"out.txt"});
}

// Another user's file we may write but not read: it would be rewritten in place, and
// its old text cannot be kept meanwhile.
TEST_F(AsOtherUser, WriteOnlyFileOfAnotherUserIsRefusedSayingNoCopyCanBeKept)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    writeFile(dir_ / "out.txt", oldContents);
    chmod((dir_ / "out.txt").c_str(), 0622);
    const Result r = run({"-o", "out.txt"}, "words\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot write 'out.txt': cannot keep a copy of the old text: "
                     "Permission denied\n");
    expectUntouched(dir_, dir_ / "out.txt", {"out.txt"});
}

TEST_F(AsOtherUser, UnreadableInput)
{
    writeFile(dir_ / "secret.txt", "words\n");
    chmod((dir_ / "secret.txt").c_str(), 0);
    const Result r = run({"secret.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot open 'secret.txt': Permission denied\n");
}

class Interrupted : public ::testing::TestWithParam<int>
{
};

// Whether the process holds a file open in folder: the output's temporary file,
// named or unnamed (an unnamed one shows as "<folder>/#<inode> (deleted)").
bool holdsFileIn(pid_t pid, const fs::path &folder)
{
    std::error_code ec;
    for (const auto &fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const fs::path target = fs::read_symlink(fd.path(), ec);
        if (!ec && target.parent_path() == folder && target != folder)
            return true;
    }
    return false;
}

TEST_P(Interrupted, SignalRemovesTheTemporaryFileAndLeavesTheOldOne)
{
    TempDir dir;
    writeFile(dir / "out.txt", oldContents);
    Child child({cliPath(), "-o", "out.txt"}, in(dir));
    child.writeInput("some words that will never be finished ");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!holdsFileIn(child.pid(), fs::canonical(dir.path())) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(holdsFileIn(child.pid(), fs::canonical(dir.path()))) << "the output never opened";

    kill(child.pid(), GetParam());
    const Result r = child.finish();
    EXPECT_EQ(r.signal, GetParam()) << "exit " << r.exitCode << ": " << r.err;
    expectUntouched(dir, dir / "out.txt", {"out.txt"});
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGKILL),
                         [](const auto &info) { return std::string(sigabbrev_np(info.param)); });

} // namespace

// A save cut short while it overwrote a file in place left a copy of the old text:
// the next run says where it is, once.
TEST(KeptCopy, IsToldOfOnceOnTheNextRun)
{
    TempDir dir;
    const fs::path state = dir / "state";
    const std::string file = (dir / "doc.txt").native();
    const std::string copy = (dir / ".doc.txt.quiffle-previous-x").native();
    writeFile(copy, oldContents);
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_STATE_HOME", state.c_str(), 1);
        const quiffle::KeptCopyRecord record(file, copy); // the save dies here
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ChildOptions setup = in(dir);
    setup.env.emplace_back("XDG_STATE_HOME", state.native());
    const Result first = runCli({"--seed", "1"}, "words\n", setup);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.err, "quiffle-cli: saving '" + file +
                             "' was stopped before it finished, so the file may be incomplete; "
                             "its previous text is kept in '" +
                             copy + "'\n");
    const Result second = runCli({"--seed", "1"}, "words\n", setup);
    EXPECT_EQ(second.err, "");
}

// The text and its key change together: a key that cannot be written whole (here a
// hard-linked key on a full disk, with no room for the copy of its old text that a
// write in place keeps) leaves the output as it was too.
TEST(OutputAndKey, AKeyThatCannotBeCommittedLeavesTheOutputAsItWas)
{
    TempDir dir;
    SmallTmpfs disk(dir / "disk", "64k");
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    const std::string oldKey(30000, 'k');
    writeFile(dir / "disk" / "key.csv", oldKey);
    fs::create_hard_link(dir / "disk" / "key.csv", dir / "disk" / "link.csv");
    writeFile(dir / "out.txt", oldContents);
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "scrambled ";
    writeFile(dir / "in.txt", text);
    const Result r =
        runCli({"--seed=3", "in.txt", "-o", "out.txt", "--key=disk/key.csv"}, {}, in(dir));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("disk/key.csv"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir / "out.txt"), oldContents) << "the output changed without its key";
    EXPECT_EQ(readFile(dir / "disk" / "key.csv"), oldKey);
}
