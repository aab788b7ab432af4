// The standard descriptors as a shell hands them over: redirected onto the input
// file itself, or closed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "tests/support/rows.h"

using namespace clitest;
using quiffle::testing::rowName;
namespace fs = std::filesystem;

namespace {

const std::string appText = "an input file that must never grow\n";

// A shell command line run in a folder holding "app.txt", its hard link "alias.txt"
// and "in.txt"; "$0" is quiffle-cli.
struct ShellCase
{
    const char *name;
    std::string command;
    int exitCode;
    std::string err;      // standard error of the run
    std::string appAfter; // what app.txt holds afterwards
    std::string newTxt;   // what new.txt holds afterwards; "-" when it must not exist
};

class ShellRedirections : public ::testing::TestWithParam<ShellCase>
{
};

TEST_P(ShellRedirections, RunAsTheShellSetsItUp)
{
    TempDir dir;
    writeFile(dir / "app.txt", appText);
    fs::create_hard_link(dir / "app.txt", dir / "alias.txt");
    writeFile(dir / "in.txt", "words from the input\n");
    ChildOptions setup;
    setup.cwd = dir.path();
    // Without the refusal the file would grow until the disk is full.
    setup.fileSizeLimit = 1 << 20;
    const Result r =
        runCommand({"sh", "-c", "exec \"$0\" " + GetParam().command, cliPath()}, {}, setup);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, GetParam().exitCode) << r.err;
    EXPECT_EQ(r.err, GetParam().err);
    EXPECT_EQ(readFile(dir / "app.txt"), GetParam().appAfter);
    if (GetParam().newTxt == "-")
        EXPECT_FALSE(fs::exists(dir / "new.txt"));
    else
        EXPECT_EQ(readFile(dir / "new.txt"), GetParam().newTxt);
}

const std::string refused = ": input file is output file\n";

INSTANTIATE_TEST_SUITE_P(
    InputIsOutput, ShellRedirections,
    ::testing::Values(ShellCase{"AppendedToItself", "app.txt >> app.txt", 1,
                                "quiffle-cli: 'app.txt'" + refused, appText, "-"},
                      ShellCase{"AppendedToItsHardLink", "alias.txt >> app.txt", 1,
                                "quiffle-cli: 'alias.txt'" + refused, appText, "-"},
                      ShellCase{"StandardInputAppendedToItself", "< app.txt >> app.txt", 1,
                                "quiffle-cli: standard input" + refused, appText, "-"},
                      ShellCase{"OpenedForReadAndWriteOnItself", "app.txt 1<> app.txt", 1,
                                "quiffle-cli: 'app.txt'" + refused, appText, "-"},
                      // The shell emptied the file first: nothing is read, nothing grows (as cat).
                      ShellCase{"TruncatedByTheShell", "app.txt > app.txt", 0, "", "", "-"},
                      // -o replaces the file only once the whole input has been read.
                      ShellCase{"ReplacedThroughTheOutputOption", "--seed 3 app.txt -o app.txt", 0,
                                "", corePass(appText, 3), "-"}),
    rowName);

INSTANTIATE_TEST_SUITE_P(
    ClosedAtStart, ShellRedirections,
    ::testing::Values(
        // The seed line must not land in a file opened on a freed descriptor.
        ShellCase{"OutputAndErrorClosed", "-v --seed 7 -o new.txt < in.txt >&- 2>&-", 0, "",
                  appText, corePass("words from the input\n", 7)},
        ShellCase{"ErrorClosed", "-v --seed 7 -o new.txt < in.txt 2>&-", 0, "", appText,
                  corePass("words from the input\n", 7)},
        // Writing to a closed standard output is a failure, never a silent success.
        ShellCase{"OutputClosed", "in.txt >&-", 1,
                  "quiffle-cli: cannot write standard output: Bad file descriptor\n", appText, "-"},
        ShellCase{"InputClosed", "-o new.txt <&-", 1,
                  "quiffle-cli: cannot read standard input: Bad file descriptor\n", appText, "-"}),
    rowName);

} // namespace
