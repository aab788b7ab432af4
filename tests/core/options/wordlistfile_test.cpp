// What a word list file may be: a regular file of a bounded size, never a folder, a
// pipe or a device, which are refused at once.
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/options/wordlist.h"
#include "tests/support/pipeunblocker.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

struct RefusedListCase
{
    const char *name;
    // Makes what the list's path names, in folder; returns that path.
    fs::path (*make)(const fs::path &folder);
    const char *why; // the end of the reason
};

fs::path makeFolder(const fs::path &folder)
{
    fs::create_directory(folder / "words");
    return folder / "words";
}

fs::path makePipe(const fs::path &folder)
{
    ::mkfifo((folder / "words.txt").c_str(), 0600);
    return folder / "words.txt";
}

fs::path makeLinkToAPipe(const fs::path &folder)
{
    fs::create_symlink(makePipe(folder), folder / "link.txt");
    return folder / "link.txt";
}

fs::path deviceThatNeverEnds(const fs::path &)
{
    return "/dev/zero";
}

// Sparse: its size is past the limit without a byte on the disk.
fs::path makeFileOverTheLimit(const fs::path &folder)
{
    writeFile(folder / "big.txt", "");
    fs::resize_file(folder / "big.txt", maxWordListBytes + 1);
    return folder / "big.txt";
}

class RefusedWordList : public ::testing::TestWithParam<RefusedListCase>
{
};

TEST_P(RefusedWordList, IsRefusedWithItsReasonAndWithoutWaiting)
{
    TempFolder temp;
    const fs::path path = GetParam().make(temp.path());
    WordList list;
    PipeUnblocker unblocker(temp.path());
    const std::string why = readWordList(path.string(), list);
    EXPECT_FALSE(unblocker.hadToUnblock()) << "the read waited on a pipe";
    EXPECT_TRUE(why.starts_with("cannot ")) << why;
    EXPECT_TRUE(why.ends_with(GetParam().why)) << why;
    EXPECT_NE(why.find(path.string()), std::string::npos) << why;
    EXPECT_EQ(list.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWordList,
    ::testing::Values(RefusedListCase{"folder", makeFolder, "': Is a directory"},
                      RefusedListCase{"named_pipe", makePipe,
                                      "Is a FIFO (named pipe), not a regular file"},
                      RefusedListCase{"link_to_a_named_pipe", makeLinkToAPipe,
                                      "Is a FIFO (named pipe), not a regular file"},
                      RefusedListCase{"device_that_never_ends", deviceThatNeverEnds,
                                      "Is a device, not a regular file"},
                      RefusedListCase{"file_over_the_limit", makeFileOverTheLimit,
                                      "it is larger than 256 MiB, the most a word list may hold"}),
    rowName);

// The affix file is read only for its encoding line: a pipe in its place is passed
// over as a missing one, never waited on.
TEST(WordListFile, DictionaryWithAPipeForItsAffixFileIsReadAsUtf8)
{
    TempFolder temp;
    writeFile(temp / "xx.dic", "2\nfrom/A\n\xc3\xa9t\xc3\xa9\n");
    ASSERT_EQ(::mkfifo((temp / "xx.aff").c_str(), 0600), 0);
    WordList list;
    PipeUnblocker unblocker(temp.path());
    const std::string why = readWordList((temp / "xx.dic").string(), list);
    EXPECT_FALSE(unblocker.hadToUnblock()) << "the read waited on a pipe";
    EXPECT_EQ(why, "");
    EXPECT_TRUE(list.contains("FROM"));
    EXPECT_TRUE(list.contains("\xc3\x89T\xc3\x89"));
}

} // namespace
