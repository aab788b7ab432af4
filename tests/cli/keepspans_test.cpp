// quiffle-cli's kept spans: their flags checked, the spans left as written however
// the input arrives, and the key's comment lines as CSV fields a spreadsheet shows
// as they are.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "tests/support/rows.h"

using namespace clitest;

namespace {

struct BadKeep
{
    const char *name;
    std::vector<std::string> args;
    const char *message;
};

class BadKeepValue : public ::testing::TestWithParam<BadKeep>
{
};

TEST_P(BadKeepValue, IsRefusedWithStatusTwoAndTheReason)
{
    const Result r = runCli(GetParam().args, "some words here\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadKeepValue,
    ::testing::Values(
        BadKeep{
            "unknown_kind", {"--keep=urls,emoji"}, "invalid kinds to keep 'urls,emoji' (a list"},
        BadKeep{
            "unreadable_pattern", {"--keep-pattern=(a"}, "invalid pattern '(a' (missing ): (a)"},
        BadKeep{"empty_pattern", {"--keep-pattern="}, "(an empty pattern keeps nothing)"},
        BadKeep{"switch_with_a_value", {"--keep-capitalised=yes"}, "takes no value"},
        BadKeep{"no_file_of_words", {"--keep-words="}, "needs a file name"}),
    quiffle::testing::rowName);

// The issue's probe as plain text: the address and the code come out as they went in,
// whatever the size of the reads, and the words around them change.
TEST(KeepSpans, LeaveAddressesAndCodeAsWrittenForEveryReadSize)
{
    const std::string text = "Visit https://example.com/index.html and call `foo_bar()` now\n"
                             "Please\n```\nfenced words stay\n```\nPlease\r\n";
    const std::vector<std::string> args = {"-s", "3", "--keep=urls,code"};
    const Result whole = runCli(args, text);
    ASSERT_EQ(whole.exitCode, 0) << whole.err;
    EXPECT_NE(whole.out.find("https://example.com/index.html and "), std::string::npos)
        << whole.out;
    EXPECT_NE(whole.out.find("`foo_bar()`"), std::string::npos) << whole.out;
    EXPECT_NE(whole.out.find("\nfenced words stay\n"), std::string::npos) << whole.out;
    EXPECT_EQ(whole.out.find("Visit"), std::string::npos) << "the rest still changes";
    for (const char *bytes : {"1", "2", "3", "5", "8", "13"}) {
        ChildOptions setup;
        setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", bytes}};
        const Result small = runCli(args, text, setup);
        EXPECT_EQ(small.out, whole.out) << "reads of " << bytes << " bytes";
    }
}

TEST(KeepSpans, AListOfWordsThatCannotBeReadEndsTheRunWithItsNameEscaped)
{
    TempDir dir;
    writeFile(dir.path() / "out.txt", "kept");
    const Result r =
        runCli({"--keep-words=/nonexistent/a\nb\x1b[31m", "-o", (dir.path() / "out.txt").string()},
               "words\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("words to keep: cannot open '/nonexistent/a\\x0Ab\\x1B[31m'"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(readFile(dir.path() / "out.txt"), "kept");
}

// The comment lines of the key a run with these files and patterns writes.
std::vector<std::string> commentLines(const std::string &key)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; key.compare(at, 1, "#") == 0;) {
        const std::size_t end = key.find("\r\n", at);
        lines.push_back(key.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// A value of a comment line is a CSV field of its own: a comma or a quote in a path
// stays in its cell, a value a spreadsheet would compute gets a ' before it, and a
// control character cannot end the line.
TEST(KeyHeader, QuotesItsValuesAsSpreadsheetsNeed)
{
    TempDir dir;
    writeFile(dir.path() / ",=1+2", "words\n");
    writeFile(dir.path() / "=SUM(A1)", "other\n");
    writeFile(dir.path() / "a\tb\"c", "more\n");
    ChildOptions setup;
    setup.cwd = dir.path();
    const Result r =
        runCli({"-s", "5", "--word-list=,=1+2", "--keep-words==SUM(A1)", "--keep-pattern=@x",
                "--keep-pattern=a,b", "--key=key.csv", "-o", "out.txt"},
               "scrambled words here\n", setup);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> lines = commentLines(readFile(dir.path() / "key.csv"));
    const auto has = [&lines](const std::string &line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("# word-list,\",=1+2\""));
    EXPECT_TRUE(has("# keep-words,'=SUM(A1)"));
    EXPECT_TRUE(has("# keep-pattern,'@x"));
    EXPECT_TRUE(has("# keep-pattern,\"a,b\""));
    EXPECT_TRUE(has("# repeat with,\"quiffle-cli --seed=5 --letters=ascii --mode=shuffle "
                    "--min-length=4 --share=100 --only=any --word-list=',=1+2' "
                    "--keep-pattern=@x --keep-pattern=a,b --keep-words='=SUM(A1)'\""));
    for (const std::string &line : lines)
        EXPECT_TRUE(line.starts_with("# ") && line.find(',') != std::string::npos) << line;

    const Result tab =
        runCli({"--word-list=a\tb\"c", "--key=tab.csv", "-o", "out2.txt"}, "words\n", setup);
    ASSERT_EQ(tab.exitCode, 0) << tab.err;
    EXPECT_NE(readFile(dir.path() / "tab.csv").find("\r\n# word-list,\"a\\x09b\"\"c\"\r\n"),
              std::string::npos);
}

} // namespace
