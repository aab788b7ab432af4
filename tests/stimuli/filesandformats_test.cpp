// The files: each format loads back in its reader with the long list's stimuli, the
// same seed gives the same bytes, and the problems are counted on standard error.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stimulirunner.h"
#include "tests/support/rows.h"

using namespace stimulitest;
using quiffle::testing::rowName;

namespace {

// The options shared by the tests that compare formats or runs. The seed is fixed, so two runs can
// be expected to draw the same stimuli.
const std::vector<std::string> listed{"-s", "5", "-c", "base,TL,SL,TL-end", "--lists=4"};

// Takes the first list by value and extends that copy, so the shared options stay unchanged and
// calls can be nested.
std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string> &more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The header line and the stimuli, as readback.py prints them; Debian's Python,
// which has openpyxl.
Result readBack(const std::string &kind, const std::string &path)
{
    return clitest::runCommand({"/usr/bin/python3", QUIFFLE_STIMULI_READBACK, kind, path});
}

std::string afterHeader(const std::string &printed)
{
    // Without a line break, find() gives npos, npos + 1 wraps to 0, and the whole text is
    // returned.
    return printed.substr(printed.find('\n') + 1);
}

// The output file's extension matters as well as the arguments: two rows pass the same
// --format=psychopy and differ in .csv or .xlsx, and jspsych does the same with .json and .js.
struct FormatRow
{
    const char *name;
    std::vector<std::string> args;
    const char *file;
    const char *reader;
    const char *firstColumns; // the start of the header
};

class EveryFormat : public ::testing::TestWithParam<FormatRow>
{
};

// Makes the long list first and reads it back as the reference, then makes the row's format from
// the same seed, words and lexicon. The header is checked by its start and cut off, since its
// columns differ by format; what follows must be identical.
TEST_P(EveryFormat, LoadsBackInItsReaderWithTheLongListsStimuli)
{
    const FormatRow &row = GetParam();
    Inputs in;
    const std::vector<std::string> base = with(listed, {"--lexicon=" + in.lexicon, in.words});
    const Result longList = runStimuli(with(base, {"-o", in.path("long.csv")}));
    ASSERT_EQ(longList.exitCode, 0) << longList.err;
    const Result expected = readBack("csv", in.path("long.csv"));
    ASSERT_EQ(expected.exitCode, 0) << expected.err;

    const std::string out = in.path(row.file);
    const Result made = runStimuli(with(with(base, row.args), {"-o", out}));
    ASSERT_EQ(made.exitCode, 0) << made.err;
    const Result got = readBack(row.reader, out);
    ASSERT_EQ(got.exitCode, 0) << got.err;
    EXPECT_TRUE(got.out.starts_with(row.firstColumns)) << got.out.substr(0, 200);
    EXPECT_EQ(afterHeader(got.out), afterHeader(expected.out));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EveryFormat,
    ::testing::Values(
        FormatRow{"Long", {}, "list.csv", "csv", "item,word,condition,list,stimulus,length"},
        FormatRow{"PsychopyCsv", {"--format=psychopy"}, "cond.csv", "csv", "item,word,condition"},
        FormatRow{"PsychopyXlsx",
                  {"--format=psychopy"},
                  "cond.xlsx",
                  "xlsx",
                  "item,word,condition,list,stimulus"},
        FormatRow{"JspsychJson", {"--format=jspsych"}, "list.json", "json", "item,word"},
        FormatRow{"JspsychScript", {"--format=jspsych"}, "list.js", "js", "item,word"},
        FormatRow{"Pcibex", {"--format=pcibex"}, "pcibex.csv", "csv", "Group,Item,word"},
        FormatRow{"GorillaCsv", {"--format=gorilla"}, "gorilla.csv", "csv", "display,item"},
        FormatRow{"GorillaXlsx", {"--format=gorilla"}, "gorilla.xlsx", "xlsx", "display,item"}),
    rowName);

TEST(WideFormat, HasARowPerItemAndAColumnPerCondition)
{
    Inputs in;
    const Result r = runStimuli({"-s", "5", "-c", "base,TL,SL", "-f", "wide", in.csv});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Without -o the list goes to standard output, so it is saved for the reader, which takes a
    // path.
    clitest::writeFile(in.path("wide.csv"), r.out);
    const Result got = readBack("csv", in.path("wide.csv"));
    EXPECT_EQ(got.out.substr(0, got.out.find('\n')), "item,word,base,TL,SL,freq,label,problem");
    // Three line breaks: the header and two items.
    EXPECT_EQ(std::count(got.out.begin(), got.out.end(), '\n'), 3);
    // Searched in the raw output, not in what was read back, because the quotes around the field
    // are what is being checked.
    EXPECT_NE(r.out.find("\"a, b\""), std::string::npos) << "a carried field keeps its comma";
}

TEST(Reproducibility, TheSameSeedAndWordsGiveTheSameBytesInEveryFormat)
{
    Inputs in;
    for (const char *file : {"a.csv", "a.xlsx", "a.js", "a.json"}) {
        // Both endings are tested because "a.json" does not end with "js".
        const std::string format =
            std::string(file).ends_with("js") || std::string(file).ends_with("json") ? "jspsych"
                                                                                     : "psychopy";
        std::string first;
        for (int run = 0; run < 2; ++run) {
            // Both runs use the same paths, so a difference cannot come from a file name written
            // into the output.
            const Result r = runStimuli(
                with(listed, {"--order=seed", "-f", format, "--lexicon=" + in.lexicon, "-o",
                              in.path(file), "--methods=" + in.path("m.txt"), in.words}));
            ASSERT_EQ(r.exitCode, 0) << r.err;
            // The methods text is compared along with the list, so it too must hold nothing that
            // varies from run to run.
            const std::string bytes =
                clitest::readFile(in.path(file)) + clitest::readFile(in.path("m.txt"));
            if (run == 0)
                first = bytes;
            else
                EXPECT_EQ(bytes, first) << file;
        }
    }
    // The two calls differ in the seed alone, so the seed must be what changes the list.
    const Result other = runStimuli(with({"-s", "6", "-c", "base,TL,SL,TL-end"}, {in.words}));
    const Result again = runStimuli(with({"-s", "5", "-c", "base,TL,SL,TL-end"}, {in.words}));
    EXPECT_NE(other.out, again.out) << "another seed, another list";
}

TEST(Problems, AreCountedOnStandardErrorAndNamedInTheirRows)
{
    Inputs in;
    const Result r = runStimuli(
        {"-s", "1", "-c", "base,TL", "--lexicon=" + in.lexicon, "--no-ambiguous", "--position=3"},
        "trial\nbrain\nox\n");
    // Stimuli that cannot be made do not fail the run; its exit code stays 0.
    EXPECT_EQ(r.exitCode, 0);
    // trial: 3-4 is trail, so 2-3; brain: 2-3 is bairn's too and 3-4 brian; ox is short.
    EXPECT_NE(r.out.find("2,brain,TL,,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("also a transposition of 'bairn'"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1,trial,TL,tiral,5,2-3,CV,1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("too short: it needs 4 letters"), std::string::npos);
    // Three words in two conditions make 6 stimuli. The TL forms of brain and ox are the 2 not
    // made, and trial's, moved from 3-4 to 2-3, is the 1 at another position.
    EXPECT_EQ(r.err, "quiffle-stimuli: 2 of 6 stimuli could not be made; the problem column "
                     "says why\nquiffle-stimuli: 1 stimulus is at another position than asked\n");
}

TEST(Lists, AnUnevenNumberOfItemsIsWarnedAbout)
{
    // Three items over two lists leave one over, which earns a warning but still a list and exit
    // code 0.
    const Result r =
        runStimuli({"-s", "1", "-c", "base,TL", "--lists=2"}, "casino\nanimal\njudge\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("warning: 3 items are not a multiple of 2 lists"), std::string::npos);
}

TEST(Seed, IsDrawnAndToldWhenNotGiven)
{
    const Result r = runStimuli({"-c", "base,TL"}, "casino\n");
    EXPECT_EQ(r.exitCode, 0);
    // Just the start can be compared, since the number drawn is not known beforehand.
    EXPECT_TRUE(r.err.starts_with("quiffle-stimuli: seed ")) << r.err;
}

TEST(Lexicon, AHunspellDictionaryIsReadWithoutItsFlags)
{
    Inputs in;
    // The leading 3 is the dictionary's entry count, and letters after a slash are flags. Reading
    // "trail/SM" whole would leave trail unknown and position 3-4 free; taking the count for a
    // word would give 4 words, not 3.
    clitest::writeFile(in.path("tiny.dic"), "3\ntrail/SM\nCasino/S\ntiral\n");
    const Result r = runStimuli({"-s", "1", "-c", "TL", "--position=3",
                                 "--lexicon=" + in.path("tiny.dic"), "--methods=" + in.path("m")},
                                "trial\n");
    EXPECT_EQ(r.exitCode, 0);
    // 3-4 trail and 2-3 tiral are words; 4-5 is not inner: no position is left.
    EXPECT_NE(r.out.find("no position meets the constraints (3-4 a word of the lexicon; 2-3 a "
                         "word of the lexicon)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(clitest::readFile(in.path("m")).find("tiny.dic (3 different words"),
              std::string::npos);
}

TEST(Lexicon, TheFormsOfTheAffixFileBesideADictionaryAreWordsToo)
{
    Inputs in;
    clitest::writeFile(in.path("tiny.dic"), "2\ntrail/S\ncasino\n");
    const std::vector<std::string> args{"-s",
                                        "1",
                                        "-c",
                                        "TL",
                                        "--position=3",
                                        "--lexicon=" + in.path("tiny.dic"),
                                        "--methods=" + in.path("m")};
    // Without its affixes, "trails" is no word of the lexicon.
    Result r = runStimuli(args, "trials\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find(",trails,"), std::string::npos) << r.out;

    // The rule strips nothing (0) and adds s to any stem (.) that has the flag S. So trail also
    // gives trails, while casino, without the flag, gains no form. The arguments stay the same:
    // the file is found by its name beside the dictionary.
    clitest::writeFile(in.path("tiny.aff"), "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n");
    r = runStimuli(args, "trials\n");
    EXPECT_EQ(r.exitCode, 0);
    // With trails now a word, 3-4 is ruled out and the swap moves to 4-5, giving trilas. That
    // position is inner here because trials has a sixth letter.
    EXPECT_NE(r.out.find(",trilas,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("4-5"), std::string::npos) << r.out;
    // The count stays at the 2 entries of the dictionary; the forms made by the affixes are
    // mentioned but not counted.
    EXPECT_NE(
        clitest::readFile(in.path("m"))
            .find("tiny.dic (2 different words and the forms that tiny.aff makes of them with "
                  "their affixes, compared without case)"),
        std::string::npos)
        << clitest::readFile(in.path("m"));
}

} // namespace
