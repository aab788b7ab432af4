// The command line: what it refuses with exit status 2, the files it cannot read
// with 1, and the help and the manual page.
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stimulirunner.h"
#include "tests/support/rows.h"

using namespace stimulitest;
using quiffle::testing::rowName;

namespace {

// Two tables of rows drive most of the checks: a row holds arguments and the exact message
// expected, and one test body runs the program with them and compares exit status and text.
// UsageErrors needs no files and expects this hint after the message; FileErrors builds a fresh
// folder for its row, swaps "@" for that folder, and expects the message without the hint. The
// last test compares the options found in the help with those in the manual page.
const std::string hint = "; try 'quiffle-stimuli --help'\n";

struct UsageRow
{
    const char *name;
    std::vector<std::string> args;
    // The part between "quiffle-stimuli: " and the hint. It is compared character for character,
    // so rewording a message in the program means changing its row too.
    std::string message;
};

class UsageErrors : public ::testing::TestWithParam<UsageRow>
{
};

TEST_P(UsageErrors, ExitTwoWithOneLineAndAHint)
{
    // The word goes to standard input because most rows name no input file.
    const Result r = runStimuli(GetParam().args, "casino\n");
    EXPECT_EQ(r.exitCode, 2);
    // Standard output is where a list could be piped from, so the complaint must appear on
    // standard error alone.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "quiffle-stimuli: " + GetParam().message + hint);
}

// Rows for numbers sit just outside the accepted range: 0 lists where 1 to 12 are allowed, and
// position 0 where letters count from 1. ListsOtherThanConditions passes no --conditions, so its
// "3 are asked for" also pins the number of default conditions.
INSTANTIATE_TEST_SUITE_P(
    Table, UsageErrors,
    ::testing::Values(
        UsageRow{"UnknownCondition",
                 {"--conditions=base,XL"},
                 "unknown condition 'XL' (base, TL, TL-gap1, TL-gap2, TL-start, TL-end, SL, "
                 "SL-gap1, SL-gap2, SL-start, SL-end or shuffle)"},
        UsageRow{"RepeatedCondition", {"-c", "TL,TL"}, "condition 'TL' is named twice"},
        UsageRow{"NoListsAtAll",
                 {"--lists=0"},
                 "invalid number of lists '0' (a whole number from 1 to 12)"},
        UsageRow{"ListsOtherThanConditions",
                 {"--lists=2"},
                 "--lists=2 needs as many conditions, and 3 are asked for"},
        UsageRow{
            "ConstraintWithoutLexicon", {"--no-ambiguous"}, "--no-ambiguous needs a --lexicon"},
        UsageRow{"BigramsWithoutLexicon", {"--legal-bigrams"}, "--legal-bigrams needs a --lexicon"},
        UsageRow{"BadPosition",
                 {"--position=centre"},
                 "invalid position 'centre' (middle, inner-initial, inner-final or a letter's "
                 "number from 1)"},
        UsageRow{"PositionZero",
                 {"--position=0"},
                 "invalid position '0' (middle, inner-initial, inner-final or a letter's number "
                 "from 1)"},
        UsageRow{"BadFormat",
                 {"--format=excel"},
                 "invalid format 'excel' (long, wide, psychopy, jspsych, pcibex or gorilla)"},
        UsageRow{"PcibexWithoutLists",
                 {"--format=pcibex"},
                 "--format=pcibex needs --lists: its Group column is the list"},
        UsageRow{"OrderWithoutLists",
                 {"--order=seed"},
                 "--order=seed shuffles the trials of each list and needs --lists"},
        UsageRow{"BadSeed", {"--seed=x"}, "invalid seed 'x' (a whole number from 0 to 4294967295)"},
        UsageRow{"UnknownOption", {"--mode=swap"}, "unknown option '--mode'"},
        UsageRow{"FlagWithValue", {"--sl-shape=yes"}, "option '--sl-shape' takes no value"},
        UsageRow{"MissingValue", {"--lexicon"}, "missing value for option '--lexicon'"},
        UsageRow{"ExtraOperand", {"a", "b"}, "extra operand 'b' (only one FILE can be given)"},
        UsageRow{"MethodsOverOutput",
                 {"-o", "x.csv", "--methods=x.csv"},
                 "--methods must name a file of its own"}),
    rowName);

struct FileRow
{
    const char *name;
    std::vector<std::string> args; // "@" stands for the test's folder
    std::string message;           // after "quiffle-stimuli: ", "@" the folder
};

class FileErrors : public ::testing::TestWithParam<FileRow>
{
};

// Takes the text by value, so the shared row stays unchanged. With the folder "/tmp/t",
// "@/none.txt" becomes "/tmp/t/none.txt", and a lone "@" becomes the folder itself. The search
// restarts at the front after a replacement, so the folder's path must hold no "@".
std::string placed(std::string text, const std::string &folder)
{
    for (std::size_t at; (at = text.find('@')) != std::string::npos;)
        text.replace(at, 1, folder);
    return text;
}

TEST_P(FileErrors, ExitOneAndLeaveTheOutputAsItWas)
{
    Inputs in;
    const std::string folder = in.dir.path().string();
    // The length 8 is given because a string built from the bare literal would end at the zero
    // byte, after "1", the newline and "ab". The zero byte is what makes the file binary.
    clitest::writeFile(in.path("binary.dic"), std::string("1\nab\0cd\n", 8));
    clitest::writeFile(in.path("flags.dic"), "1\ntrail/S\n");
    // Shares its stem with flags.dic. The row names only the .dic file, yet the error must name
    // this one. The length counts 10 bytes up to the newline, the zero byte and "SFX", 14 in all.
    clitest::writeFile(in.path("flags.aff"), std::string("SET UTF-8\n\0SFX", 14));
    clitest::writeFile(in.path("nowords.csv"), "item,freq\n1,2\n");
    // Blank lines and a space rather than zero bytes, so blank lines must not count as words.
    clitest::writeFile(in.path("empty.txt"), "\n \n");
    clitest::writeFile(in.path("out.csv"), "the old list\n");
    std::vector<std::string> args{"-s", "1", "-o", in.path("out.csv")};
    for (const std::string &a : GetParam().args)
        args.push_back(placed(a, folder));
    const Result r = runStimuli(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "quiffle-stimuli: " + placed(GetParam().message, folder) + "\n");
    // A failed run must not truncate or replace an existing output file, even when the failure is
    // in creating the methods file and the word list itself is readable.
    EXPECT_EQ(clitest::readFile(in.path("out.csv")), "the old list\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileErrors,
    ::testing::Values(
        FileRow{
            "MissingInput", {"@/none.txt"}, "cannot read '@/none.txt': No such file or directory"},
        FileRow{"InputIsAFolder", {"@"}, "cannot read '@': Is a directory"},
        FileRow{"EmptyList", {"@/empty.txt"}, "'@/empty.txt' holds no words"},
        FileRow{"CsvWithoutWordColumn", {"@/nowords.csv"}, "'@/nowords.csv' has no 'word' column"},
        FileRow{"MissingLexicon",
                {"--lexicon=@/none.dic", "@/words.txt"},
                "lexicon: cannot read '@/none.dic': No such file or directory"},
        FileRow{"BinaryLexicon",
                {"--lexicon=@/binary.dic", "@/words.txt"},
                "lexicon: cannot read '@/binary.dic': it is not a text file"},
        FileRow{"BinaryAffixesBesideTheLexicon",
                {"--lexicon=@/flags.dic", "@/words.txt"},
                "lexicon: cannot read '@/flags.aff': it is not a text file"},
        FileRow{"FrequencyOfAPlainLexicon",
                {"--lexicon=@/lexicon.txt", "--frequency=f", "@/words.txt"},
                "lexicon: --frequency names a column of a CSV lexicon, and '@/lexicon.txt' is "
                "not one (its name does not end in .csv)"},
        FileRow{"MethodsIntoAMissingFolder",
                {"--methods=@/no/such/methods.txt", "@/words.txt"},
                "cannot create '@/no/such/methods.txt': No such file or directory"}),
    rowName);

// Every long option --help names is in the manual page, and the other way round.
// The manual page's "\\-" is a hyphen.
std::set<std::string> longOptions(std::string text)
{
    // Without this step "\-\-lists" in the manual page would hold no "--" for the pattern to find.
    for (std::size_t at; (at = text.find("\\-")) != std::string::npos;)
        text.replace(at, 2, "-");
    std::set<std::string> names;
    // The name must start and end with a letter, so "--lexicon=FILE" yields "lexicon" and inner
    // hyphens, as in "sl-shape", are kept. The set then merges repeated mentions.
    const std::regex option(R"(--([a-z][a-z-]*[a-z]))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

TEST(HelpAndManualPage, NameTheSameOptions)
{
    const Result help = runStimuli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    std::ifstream page(QUIFFLE_STIMULI_MAN_PAGE);
    // A page that cannot be opened gives an empty string, which shows up as a difference between
    // the sets below.
    const std::string man((std::istreambuf_iterator<char>(page)), {});
    std::set<std::string> fromHelp = longOptions(help.out);
    std::set<std::string> fromMan = longOptions(man);
    EXPECT_EQ(fromHelp, fromMan);
    // Equal sets alone would not notice an option missing from both texts, or two empty sets, so
    // the expected names are also checked one by one.
    for (const char *option :
         {"conditions", "position", "only", "sl-shape", "lexicon", "no-ambiguous", "legal-bigrams",
          "frequency", "lists", "order", "format", "output", "methods", "seed", "letters"})
        EXPECT_TRUE(fromHelp.count(option)) << option;
    EXPECT_EQ(runStimuli({"-V"}).out, "quiffle-stimuli " QUIFFLE_VERSION_TEXT "\n");
}

} // namespace
