// quiffle-cli --worksheet: three large-print versions of a story, each made again
// by quiffle-cli from the flags of its footer; the worksheet's options refused
// where they make no sense; a sheet that cannot be written leaves the old file.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/clirunner.h"
#include "tests/support/cupsserver.h"
#include "tests/support/rows.h"

using namespace clitest;
namespace fs = std::filesystem;

namespace {

fs::path lighthouseStory()
{
    return fs::path(QUIFFLE_WORKSHEET_DATA_DIR) / "lighthouse.txt";
}

std::vector<std::string> wordsOf(const std::string &text)
{
    std::vector<std::string> words;
    std::stringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The flags of each version's footer, by the version's letter.
std::vector<std::pair<char, std::string>> footers(const std::string &text)
{
    // Group 1 is the version's letter, group 2 the flags up to the end of their line; `\s+` spans
    // the line break between the footer's two lines. The seed is written out, so the run must be
    // given --seed=2027.
    const std::regex footer(
        R"re(Version ([A-Z]) · worksheet seed 2027 · page [0-9]+ of [0-9]+\s+This version's text: quiffle-cli ([^\n]*))re");
    std::vector<std::pair<char, std::string>> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), footer);
         it != std::sregex_iterator(); ++it)
        if (found.empty() || found.back().first != (*it)[1].str()[0])
            found.emplace_back((*it)[1].str()[0], (*it)[2].str());
    return found;
}

// The flags are split at white space with no regard to quotes, so this suits flags whose values
// hold no blanks.
std::vector<std::string> argumentsOf(const std::string &flags)
{
    std::vector<std::string> args = wordsOf(flags);
    return args;
}

// Makes a three-version PDF, then runs quiffle-cli once for each footer's flags and looks for that
// run's words, in order, in the version's part of the PDF text.
TEST(CliWorksheet, EachVersionIsMadeAgainFromTheFlagsOfItsFooter)
{
    TempDir dir;
    const fs::path pdf = dir / "sheet.pdf";
    const Result made =
        runCli({"--worksheet=" + pdf.string(), "--versions=3", "--layout=large", "--seed=2027",
                "--min-length=5", "--share=40", "--mode=swap", lighthouseStory().string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    EXPECT_EQ(made.err, "");
    const std::string text = quiffle::testing::pdfText(pdf);
    EXPECT_NE(text.find("Mixed-up words"), std::string::npos);
    const std::vector<std::pair<char, std::string>> versions = footers(text);
    ASSERT_EQ(versions.size(), 3u) << text.substr(0, 2000);
    // Start of the part still to be searched. With version A's key heading at 1000, A is sought in
    // 0 to 1000 and B from 1000 up to its own key heading, so B's part begins with A's key.
    std::size_t from = 0;
    for (const auto &[letter, flags] : versions) {
        std::vector<std::string> args = argumentsOf(flags);
        // The footer's flags name no input file, so the same story is added here.
        args.push_back(lighthouseStory().string());
        const Result again = runCli(args);
        ASSERT_EQ(again.exitCode, 0) << again.err;
        const std::size_t key = text.find(std::string("Answer key, version ") + letter, from);
        ASSERT_NE(key, std::string::npos) << letter;
        const std::string sheet = text.substr(from, key - from);
        // Moves past each word found, so a repeated word needs its own place and the order counts.
        // Titles and footers between the words are simply stepped over.
        std::size_t at = 0;
        for (const std::string &word : wordsOf(again.out)) {
            const std::size_t found = sheet.find(word, at);
            ASSERT_NE(found, std::string::npos) << letter << ": " << word;
            at = found + word.size();
        }
        from = key;
    }
    // Two versions with equal flags would hold the same text, and the loop above would not notice.
    EXPECT_NE(versions[0].second, versions[1].second);
}

TEST(CliWorksheet, WithoutASeedTellsTheOneItTookAndWritesAnOpenDocument)
{
    TempDir dir;
    // The upper-case ending also shows that the format is chosen without regard to case.
    const fs::path odt = dir / "sheet.ODT";
    const Result made = runCli({"--worksheet=" + odt.string(), "-v", "--word-bank",
                                "--title=Spelling test", lighthouseStory().string()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const std::regex told("quiffle-cli: seed ([0-9]+)\n");
    std::smatch seed;
    // regex_match takes the whole of stderr, so the seed's line must be the only output there. The
    // number captured is then looked for in the document, to show that the seed told is the seed
    // used.
    ASSERT_TRUE(std::regex_match(made.err, seed, told)) << made.err;
    // An ODT file is a zip archive with its text in content.xml; `unzip -p` writes that member to
    // standard output.
    const std::string content =
        quiffle::testing::runAndRead({"unzip", "-p", odt.string(), "content.xml"});
    EXPECT_NE(content.find("worksheet seed " + seed[1].str()), std::string::npos);
    EXPECT_NE(content.find("Spelling test"), std::string::npos);
    EXPECT_NE(content.find("Word bank"), std::string::npos);
}

struct UsageRow
{
    const char *name;
    std::vector<std::string> args;
    const char *message;
};

// Each row gives the worksheet flags and a piece of the message expected. An `@` in a flag stands
// for the test's own temporary folder, whose path is not known when the rows are built.
class CliWorksheetUsage : public ::testing::TestWithParam<UsageRow>
{
};

TEST_P(CliWorksheetUsage, IsRefusedBeforeAnythingIsWritten)
{
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    for (std::string &arg : args)
        if (arg.find('@') != std::string::npos)
            arg.replace(arg.find('@'), 1, dir.path().string() + "/");
    // The input is a good one, so the refusal can come only from the flags.
    args.push_back(lighthouseStory().string());
    const Result r = runCli(args);
    // Status 2 is for a command line that makes no sense; a file that cannot be read or written
    // gives 1, as the last test expects.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_TRUE(dir.names().empty());
}

// 0 and 27 are the nearest values outside the range, which has one version for each letter from A
// to Z.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliWorksheetUsage,
    ::testing::Values(
        UsageRow{
            "a_title_without_a_worksheet", {"--title=Words"}, "'--title' applies to --worksheet"},
        UsageRow{"no_versions", {"--worksheet=@a.pdf", "--versions=0"}, "from 1 to 26"},
        UsageRow{
            "more_versions_than_letters", {"--worksheet=@a.pdf", "--versions=27"}, "from 1 to 26"},
        UsageRow{"versions_not_a_number",
                 {"--worksheet=@a.pdf", "--versions=three"},
                 "invalid number of versions 'three'"},
        UsageRow{"an_unknown_layout",
                 {"--worksheet=@a.pdf", "--layout=huge"},
                 "normal, large or dyslexia"},
        UsageRow{"neither_pdf_nor_odt", {"--worksheet=@a.txt"}, "ending in .pdf or .odt"},
        UsageRow{"an_output_beside_it",
                 {"--worksheet=@a.pdf", "-o", "@out.txt"},
                 "takes no --output or --key"},
        UsageRow{"a_key_beside_it",
                 {"--worksheet=@a.pdf", "--key=@key.csv"},
                 "takes no --output or --key"},
        UsageRow{"variants_of_a_dataset",
                 {"--worksheet=@a.pdf", "--variants=3"},
                 "takes no dataset options"}),
    quiffle::testing::rowName);

TEST(CliWorksheet, ThatCannotBeWrittenLeavesThePreviousFile)
{
    TempDir dir;
    const fs::path pdf = dir / "sheet.pdf";
    writeFile(pdf, "last week's sheet");
    // Here the target could be written but the input is missing, so the old sheet must not be
    // touched before the story is read. It is compared at the end of the test, after the other
    // runs.
    const Result missingInput =
        runCli({"--worksheet=" + pdf.string(), (dir / "no-such-story.txt").string()});
    EXPECT_EQ(missingInput.exitCode, 1);
    EXPECT_NE(missingInput.err.find("no-such-story.txt"), std::string::npos);
    const Result folderGone = runCli(
        {"--worksheet=" + (dir / "gone" / "sheet.pdf").string(), lighthouseStory().string()});
    EXPECT_EQ(folderGone.exitCode, 1);
    EXPECT_NE(folderGone.err.find("cannot write '" + (dir / "gone" / "sheet.pdf").string() + "'"),
              std::string::npos)
        << folderGone.err;
    const fs::path small = dir / "small";
    fs::create_directory(small);
    // A file system of 64 KB makes a write fail for lack of space. Where it cannot be mounted,
    // this part is left out and the rest of the test still counts.
    const quiffle::testing::SmallTmpfs disk(small, "64k");
    if (disk.mounted()) {
        writeFile(small / "sheet.pdf", "last week's sheet");
        // The old sheet has to be written before the disk is filled, or there would be no room for
        // it.
        quiffle::testing::fillUp(small);
        // The most versions allowed make the largest sheet, so it cannot slip into a little space
        // left over.
        const Result full = runCli({"--worksheet=" + (small / "sheet.pdf").string(),
                                    "--versions=26", lighthouseStory().string()});
        EXPECT_EQ(full.exitCode, 1);
        EXPECT_NE(full.err.find("cannot write"), std::string::npos) << full.err;
        EXPECT_EQ(readFile(small / "sheet.pdf"), "last week's sheet");
    }
    EXPECT_EQ(readFile(pdf), "last week's sheet");
}

} // namespace
