// quiffle-cli's --word-list takes only a regular file of a bounded size: anything
// else ends the run at once, with a message and status 1, before OUT is touched.
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "tests/support/rows.h"
#include "tests/support/sanitizers.h"

using namespace clitest;
using quiffle::testing::addressSanitizer;
namespace fs = std::filesystem;

namespace {

struct ListCase
{
    const char *name;
    fs::path (*make)(const fs::path &folder); // what --word-list names
    const char *message;                      // "@" stands for the list's path
};

fs::path deviceThatNeverEnds(const fs::path &)
{
    return "/dev/zero";
}

fs::path namedPipe(const fs::path &folder)
{
    ::mkfifo((folder / "words.txt").c_str(), 0600);
    return folder / "words.txt";
}

fs::path folderOfLists(const fs::path &folder)
{
    fs::create_directory(folder / "lists");
    return folder / "lists";
}

// Sparse: past the limit without a byte on the disk.
fs::path listOverTheLimit(const fs::path &folder)
{
    writeFile(folder / "big.txt", "");
    fs::resize_file(folder / "big.txt", (std::uintmax_t{256} << 20) + 1);
    return folder / "big.txt";
}

class UnboundedWordList : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(UnboundedWordList, EndsTheRunWithAMessageAndStatusOne)
{
    TempDir dir;
    const fs::path list = GetParam().make(dir.path());
    writeFile(dir.path() / "out.txt", "kept");
    ChildOptions limits;
    // A list read without bound ends sooner; AddressSanitizer's shadow memory alone is
    // more than any such limit.
    if (!addressSanitizer)
        limits.memoryLimit = std::uint64_t{2} << 30;
    // Under timeout: a run that waits on the pipe ends with timeout's 124.
    const Result r = runCommand({"timeout", "20", cliPath(), "--word-list", list.string(), "-o",
                                 (dir.path() / "out.txt").string()},
                                "words to scramble\n", limits);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    std::string message = GetParam().message;
    message.replace(message.find('@'), 1, list.string());
    EXPECT_EQ(r.err, "quiffle-cli: word list: " + message + "\n");
    EXPECT_EQ(readFile(dir.path() / "out.txt"), "kept");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnboundedWordList,
    ::testing::Values(
        ListCase{"device_that_never_ends", deviceThatNeverEnds,
                 "cannot open '@': Is a device, not a regular file"},
        ListCase{"named_pipe", namedPipe,
                 "cannot open '@': Is a FIFO (named pipe), not a regular file"},
        ListCase{"folder", folderOfLists, "cannot open '@': Is a directory"},
        ListCase{"list_over_256_MiB", listOverTheLimit,
                 "cannot read '@': it is larger than 256 MiB, the most a word list may hold"}),
    quiffle::testing::rowName);

} // namespace
