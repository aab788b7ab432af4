// Every way a run can fail: the exit status and the one-line message.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "tests/support/rows.h"

using namespace clitest;
using quiffle::testing::rowName;
namespace fs = std::filesystem;

namespace {

// The text ends with the newline, and the tests compare standard error with EXPECT_EQ, so a second
// line, a repeated message or a missing newline fails the comparison.
const std::string hint = "; try 'quiffle-cli --help'\n";

// One rejected command line. The table rows leave out the program name and the hint because the
// test adds both; a row that included them would never match.
struct UsageCase
{
    const char *name;
    std::vector<std::string> args;
    std::string message; // between "quiffle-cli: " and the hint
};

// Both tables below instantiate this empty fixture. GoogleTest registers them with their prefix,
// as BadSeeds/UsageErrors and BadOptions/UsageErrors, so the plain TEST further down that uses the
// bare name belongs to a separate suite.
class UsageErrors : public ::testing::TestWithParam<UsageCase>
{
};

TEST_P(UsageErrors, ExitTwoWithOneLineAndAHint)
{
    // The input is ordinary text, so the arguments are the only reason to fail. For the row
    // Letters, the expected line is "quiffle-cli: invalid seed 'abc' (a whole number from 0 to
    // 4294967295); try 'quiffle-cli --help'".
    const Result r = runCli(GetParam().args, "words\n");
    EXPECT_EQ(r.exitCode, 2);
    // Rejection has to come before any of the input is passed through.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiffle-cli: " + GetParam().message + hint);
}

// The upper limit is 2^32 - 1, the largest unsigned 32-bit value. The leading space separates it
// from the quoted value, which each row puts in front.
const std::string seedRange = " (a whole number from 0 to 4294967295)";

// 4294967296 is 2^32, which would wrap to 0 if it were cut to 32 bits, and the longer number does
// not fit in 64 bits either. Signs and a leading space are here because the C function strtoul
// accepts them, while this option must not. An empty value is an error and not a request for a
// default, and the bytes joined to -s must come back unaltered in the message.
INSTANTIATE_TEST_SUITE_P(
    BadSeeds, UsageErrors,
    ::testing::Values(UsageCase{"Letters", {"--seed", "abc"}, "invalid seed 'abc'" + seedRange},
                      UsageCase{"Negative", {"--seed", "-1"}, "invalid seed '-1'" + seedRange},
                      UsageCase{"PlusSign", {"--seed", "+1"}, "invalid seed '+1'" + seedRange},
                      UsageCase{"OnePastThirtyTwoBits",
                                {"--seed", "4294967296"},
                                "invalid seed '4294967296'" + seedRange},
                      UsageCase{"FarPastThirtyTwoBits",
                                {"--seed", "99999999999999999999999"},
                                "invalid seed '99999999999999999999999'" + seedRange},
                      UsageCase{"LeadingSpace", {"--seed", " 1"}, "invalid seed ' 1'" + seedRange},
                      UsageCase{"TrailingSpace", {"--seed", "1 "}, "invalid seed '1 '" + seedRange},
                      UsageCase{
                          "Hexadecimal", {"--seed", "0x10"}, "invalid seed '0x10'" + seedRange},
                      UsageCase{"Fraction", {"--seed", "1.5"}, "invalid seed '1.5'" + seedRange},
                      UsageCase{"Exponent", {"--seed", "1e3"}, "invalid seed '1e3'" + seedRange},
                      UsageCase{"EmptyAfterEquals", {"--seed="}, "invalid seed ''" + seedRange},
                      UsageCase{"EmptyShortOption", {"-s", ""}, "invalid seed ''" + seedRange},
                      UsageCase{"FullwidthDigitJoinedToShortOption",
                                {"-s\xEF\xBC\x91"},
                                "invalid seed '\xEF\xBC\x91'" + seedRange}),
    rowName);

// The message names just the part at fault: '--bogus=1' is reported without its value, and '-vx'
// as '-x' because v is known. '--see' is not taken as short for '--seed'. A newline inside a name
// appears as the four characters \x0A, which keeps the message on one line. In SecondFile neither
// file is created by the test, yet the status is 2, so the operands are counted before one is
// opened.
INSTANTIATE_TEST_SUITE_P(
    BadOptions, UsageErrors,
    ::testing::Values(
        UsageCase{"UnknownLongOption", {"--bogus"}, "unknown option '--bogus'"},
        UsageCase{"UnknownLongOptionWithValue", {"--bogus=1"}, "unknown option '--bogus'"},
        UsageCase{"MisspeltLongOption", {"--see", "1"}, "unknown option '--see'"},
        UsageCase{"UnknownShortOption", {"-x"}, "unknown option '-x'"},
        UsageCase{"UnknownShortOptionAfterAKnownOne", {"-vx"}, "unknown option '-x'"},
        UsageCase{"ControlCharacterIsEscaped", {"--bad\nname"}, "unknown option '--bad\\x0Aname'"},
        UsageCase{"SeedWithoutValue", {"--seed"}, "missing value for option '--seed'"},
        UsageCase{"OutputWithoutValue", {"-o"}, "missing value for option '-o'"},
        UsageCase{"ShortSeedWithoutValueAfterAKnownOne", {"-vs"}, "missing value for option '-s'"},
        UsageCase{"FlagWithAValue", {"--quiet=yes"}, "option '--quiet' takes no value"},
        UsageCase{"UnknownLetterRule",
                  {"--letters=greek"},
                  "invalid letter rule 'greek' (ascii or unicode)"},
        UsageCase{"LetterRuleIsCaseSensitive",
                  {"--letters", "Unicode"},
                  "invalid letter rule 'Unicode' (ascii or unicode)"},
        UsageCase{"EmptyLetterRule", {"--letters="}, "invalid letter rule '' (ascii or unicode)"},
        UsageCase{"LettersWithoutValue", {"--letters"}, "missing value for option '--letters'"},
        UsageCase{"SecondFile",
                  {"a.txt", "b.txt"},
                  "extra operand 'b.txt' (only one FILE can be given)"}),
    rowName);

TEST(UsageErrors, AreFoundBeforeAnyFileIsTouched)
{
    TempDir dir;
    // The output path lies in a new, empty folder. If the program opened it before checking the
    // seed, the listing below would show the file.
    const Result r = runCli({"--seed", "x", "-o", (dir / "out.txt").string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(dir.names().empty());
}

// Unlike a usage error, a file error has no hint, so message is everything between the program
// name and the newline.
struct IoCase
{
    const char *name;
    std::vector<std::string> args;
    std::string message;
};

class IoErrors : public ::testing::TestWithParam<IoCase>
{
};

// Run inside a folder holding a file "in.txt", a folder "folder" and a symbolic
// link loop "loop".
TEST_P(IoErrors, ExitOneWithFileAndReason)
{
    TempDir dir;
    writeFile(dir / "in.txt", "some words\n");
    fs::create_directory(dir / "folder");
    // The target is a relative name, resolved from the folder that holds the link, so the link
    // points to itself and opening it fails with ELOOP.
    fs::create_symlink("loop", dir / "loop");
    ChildOptions options;
    // Running inside the folder lets the rows use short relative names. The messages repeat those
    // names, so the expected text does not depend on where the temporary folder is.
    options.cwd = dir.path();
    const Result r = runCli(GetParam().args, {}, options);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiffle-cli: " + GetParam().message + "\n");
}

// The reasons are the system's own wording on Linux, except for an empty output name, which has
// its own. A folder gives "cannot read" and not "cannot open" because Linux opens it for reading
// and only the read fails. The output rows use in.txt, which is readable, so the output is the
// sole cause of failure; in OutputUnderAFile that same regular file stands where a folder is
// needed.
INSTANTIATE_TEST_SUITE_P(
    Files, IoErrors,
    ::testing::Values(
        IoCase{"MissingInput", {"x.txt"}, "cannot open 'x.txt': No such file or directory"},
        IoCase{"EmptyName", {""}, "cannot open '': No such file or directory"},
        IoCase{"InputIsAFolder", {"folder"}, "cannot read 'folder': Is a directory"},
        IoCase{
            "InputIsALinkLoop", {"loop"}, "cannot open 'loop': Too many levels of symbolic links"},
        IoCase{"ControlBytesInName",
               {"new\nline"},
               "cannot open 'new\\x0Aline': No such file or directory"},
        IoCase{
            "OutputIsAFolder", {"in.txt", "-o", "folder"}, "cannot write 'folder': Is a directory"},
        IoCase{"OutputNameEmpty", {"in.txt", "-o", ""}, "cannot write '': The file name is empty"},
        IoCase{"OutputInMissingFolder",
               {"in.txt", "-o", "nowhere/out.txt"},
               "cannot write 'nowhere/out.txt': No such file or directory"},
        IoCase{"OutputIsALinkLoop",
               {"in.txt", "-o", "loop"},
               "cannot write 'loop': Too many levels of symbolic links"},
        IoCase{"OutputUnderAFile",
               {"in.txt", "-o", "in.txt/out.txt"},
               "cannot write 'in.txt/out.txt': Not a directory"}),
    rowName);

TEST(IoErrors, StdinThatIsAFolder)
{
    TempDir dir;
    ChildOptions options;
    // A folder can be opened as standard input, so the error appears at the first read. The
    // program has no file name to report there, hence "standard input" in the message.
    options.stdinPath = dir.path();
    const Result r = runCli({}, {}, options);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot read standard input: Is a directory\n");
}

// /dev/full only as standard output opened by the test: nothing can be renamed
// over it, whatever the program does.
TEST(IoErrors, FullStandardOutput)
{
    ChildOptions options;
    // Each write to /dev/full fails with ENOSPC. The input is only six bytes, so even an error
    // that first shows when a buffer is flushed at the end has to change the exit status.
    options.stdoutPath = "/dev/full";
    const Result r = runCli({}, "words\n", options);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-cli: cannot write standard output: No space left on device\n");
}

// `quiffle-cli big.txt | head`: the reader leaves early and the run ends quietly.
TEST(ClosedPipe, EndsQuietlyWithSuccess)
{
    TempDir dir;
    // 4 << 20 is 4,194,304, far more than the 65,536 bytes a Linux pipe holds by default, so the
    // child still has output to write when the reader leaves.
    writeFile(dir / "big.txt", variedText(4 << 20));
    ChildOptions options;
    options.env = {{"QUIFFLE_CLI_BUFFER_BYTES", "4096"}};
    Child child({cliPath(), (dir / "big.txt").string()}, options);
    // Reading first proves that output has begun. Closing the pipe before this point would test a
    // reader that was never there.
    EXPECT_FALSE(child.readSomeOutput(10).empty());
    child.closeOutput();
    const Result r = child.finish();
    // An unhandled SIGPIPE would end the child by signal, so this check tells a handled closed
    // pipe from a killed process.
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
}

// `quiffle-cli big.txt -o out.txt --key=- | head`: the key's reader leaves early; the
// key ends there, and out.txt is still written whole.
TEST(ClosedPipe, UnderTheKeyStillWritesTheOutputFile)
{
    TempDir dir;
    // The text is kept in memory because the expected output is computed from it at the end.
    const std::string text = variedText(4 << 20);
    writeFile(dir / "big.txt", text);
    ChildOptions options;
    options.env = {{"QUIFFLE_CLI_BUFFER_BYTES", "4096"}};
    // The text goes to out.txt and only the key goes to the pipe, so closing the pipe must stop
    // one stream and not the other.
    Child child({cliPath(), "--seed=5", (dir / "big.txt").string(), "-o",
                 (dir / "out.txt").string(), "--key=-"},
                options);
    EXPECT_FALSE(child.readSomeOutput(10).empty());
    child.closeOutput();
    const Result r = child.finish();
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The 5 must match --seed=5 above. Comparing inside EXPECT_TRUE keeps a failure from printing
    // both multi-megabyte strings.
    EXPECT_TRUE(readFile(dir / "out.txt") == corePass(text, 5)) << "out.txt was not written whole";
}

} // namespace
