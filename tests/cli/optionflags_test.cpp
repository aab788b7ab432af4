// quiffle-cli's options beyond the rule: their values checked, the stream unchanged
// by them, the word list read once, and the answer key.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"

using namespace clitest;
namespace fs = std::filesystem;

namespace {

// Holds sample.txt, which the default-output test and the answer-key tests use as input.
const std::filesystem::path sampleDir = QUIFFLE_CLI_DATA_DIR;

// Here message is a fragment searched for in standard error, not the whole line, so a row can
// quote just the part that identifies its error.
struct BadValue
{
    const char *name;
    std::vector<std::string> args;
    const char *message;
};

class BadOptionValue : public ::testing::TestWithParam<BadValue>
{
};

TEST_P(BadOptionValue, IsRefusedWithStatusTwoBeforeAnythingIsWritten)
{
    TempDir dir;
    std::vector<std::string> args = GetParam().args;
    // The output option is added after the row's own arguments. A row should therefore not end
    // with an option that lacks its value, since "-o" could then be taken as that value.
    args.insert(args.end(), {"-o", (dir.path() / "out.txt").string()});
    const Result r = runCli(args, "some words here\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    // The folder starts empty and is where the output would go, so an empty listing shows that no
    // output or temporary file was left in it.
    EXPECT_TRUE(dir.names().empty());
}

// Several values lie just outside their range: a share of 101, a minimum length of 0, and a gap of
// 3 where a gap of 2 is accepted in the RunNotice table. The gap rows that test a value also pass
// --mode=swap, because --gap without a suitable mode is refused for a different reason, as
// gap_without_swap shows.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptionValue,
    ::testing::Values(BadValue{"mode", {"--mode=rotate"}, "invalid mode 'rotate'"},
                      BadValue{"gap_too_wide", {"--mode=swap", "--gap=3"}, "invalid gap '3'"},
                      BadValue{"gap_negative", {"--mode=swap", "--gap=-1"}, "invalid gap '-1'"},
                      BadValue{"gap_without_swap", {"--gap=1"}, "'--gap' applies to"},
                      BadValue{"share_over", {"--share=101"}, "invalid share '101'"},
                      BadValue{"share_fraction", {"--share=4.5"}, "invalid share '4.5'"},
                      BadValue{"min_length_zero", {"--min-length=0"}, "invalid minimum length '0'"},
                      BadValue{
                          "min_length_word", {"--min-length", "five"}, "invalid minimum length"},
                      BadValue{"only", {"--only=digits"}, "invalid letters to move 'digits'"},
                      BadValue{"word_list_empty", {"--word-list="}, "needs a file name"},
                      BadValue{"key_empty", {"--key="}, "needs a file name"}),
    quiffle::testing::rowName);

TEST(KeyOption, ToStandardOutputNeedsAnOutputFile)
{
    // Without -o the text itself goes to standard output, and a key sent there too would be mixed
    // with it.
    const Result r = runCli({"--key=-"}, "words\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("the key can go to standard output only"), std::string::npos);
}

TEST(WordListOption, UnreadableListEndsTheRunWithStatusOne)
{
    TempDir dir;
    // The output file exists beforehand with known content. Finding it unchanged at the end shows
    // that the failed list stopped the run before the output was replaced. The status is 1 because
    // the arguments are well formed and only the file is at fault.
    writeFile(dir.path() / "out.txt", "kept");
    const Result r = runCli({"--word-list", (dir.path() / "none.txt").string(), "-o",
                             (dir.path() / "out.txt").string()},
                            "words\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("word list: cannot open"), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir.path() / "out.txt"), "kept");
}

// With every option at its default, a key asks for the options' pass: its output
// is still the rule's, byte for byte, under both letter rules.
TEST(KeyOption, LeavesTheDefaultOutputAsItWas)
{
    TempDir dir;
    const std::string text = readFile(sampleDir / "sample.txt");
    for (const char *letters : {"--letters=ascii", "--letters=unicode"}) {
        const Result plain = runCli({"--seed=42", letters}, text);
        // The key goes to a file, so standard output holds nothing but the text and can be
        // compared directly with the run that has no key.
        const Result keyed =
            runCli({"--seed=42", letters, "--key", (dir.path() / "key.csv").string()}, text);
        EXPECT_EQ(keyed.exitCode, 0) << keyed.err;
        EXPECT_EQ(keyed.out, plain.out) << letters;
    }
}

// The rows list only the options that vary. The test adds the seed, the key, the output and the
// input itself, so a row must not set them.
struct KeyCase
{
    const char *name;
    std::vector<std::string> args;
};

class AnswerKey : public ::testing::TestWithParam<KeyCase>
{
};

// Python's csv module reads the key, each row's words stand at its line and column
// in the input and the output, and the same seed gives the same key; small reads
// change nothing.
TEST_P(AnswerKey, MatchesInputAndOutputAndRepeats)
{
    TempDir dir;
    // The sample is extended with what makes lines and columns hard to count: a CRLF, a lone
    // carriage return, letters of several bytes, and an e followed by a separate combining accent.
    // The byte FF never occurs in UTF-8, and C3 starts a two-byte character that the following
    // space cuts short. The first 200,000 bytes of the licence texts add bulk.
    std::string text = readFile(sampleDir / "sample.txt") +
                       "\r\nÉtude, naïve\rcafé — Программирование\xFF\xC3 e\xCC\x81tude\n" +
                       quiffle::reference::licenceTexts().substr(0, 200'000);
    writeFile(dir.path() / "in.txt", text);
    // Runs the program once on in.txt. The tag keeps the results apart: "1" gives key1 and out1,
    // "2" gives key2 and out2. The seed is the same each time, so the two runs may differ only in
    // the environment passed in.
    const auto run = [&](const std::string &tag,
                         const std::vector<std::pair<std::string, std::string>> &env) {
        std::vector<std::string> args = GetParam().args;
        args.insert(args.end(),
                    {"--seed=7", "--key", (dir.path() / ("key" + tag)).string(), "-o",
                     (dir.path() / ("out" + tag)).string(), (dir.path() / "in.txt").string()});
        ChildOptions setup;
        setup.env = env;
        const Result r = runCli(args, {}, setup);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    };
    run("1", {});
    // A buffer of 5 bytes makes words, multi-byte characters and CRLF pairs fall across reads,
    // which must not shift a position in the key.
    run("2", {{"QUIFFLE_CLI_BUFFER_BYTES", "5"}});
    // Only the first run's files go to the Python checker. The second run is covered by the
    // byte-for-byte comparisons that follow.
    const Result check =
        runCommand({"python3", QUIFFLE_CLI_CHECK_KEY, (dir.path() / "in.txt").string(),
                    (dir.path() / "out1").string(), (dir.path() / "key1").string()});
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(readFile(dir.path() / "key1"), readFile(dir.path() / "key2"));
    EXPECT_EQ(readFile(dir.path() / "out1"), readFile(dir.path() / "out2"));
    // The seed is recorded in a comment line of the key, and that line ends in CRLF.
    EXPECT_NE(readFile(dir.path() / "key1").find("# seed,7\r\n"), std::string::npos);
}

// The word-list row needs the hunspell dictionary installed at this path, since a list that cannot
// be opened ends the run with status 1. The empty argument list covers a key with every other
// option at its default.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerKey,
    ::testing::Values(
        KeyCase{"rule_ascii", {}}, KeyCase{"rule_unicode", {"--letters=unicode"}},
        KeyCase{"swap_end_share", {"--mode=swap-end", "--share=40", "--min-length=5"}},
        KeyCase{"substitute_unicode", {"--letters=unicode", "--mode=substitute", "--gap=1"}},
        KeyCase{"swap_vowels_word_list",
                {"--letters=unicode", "--mode=swap", "--only=vowels", "--word-list",
                 "/usr/share/hunspell/en_US.dic"}},
        KeyCase{"every_kind_kept", {"--letters=unicode", "--keep=all", "--keep-capitalised"}}),
    quiffle::testing::rowName);

} // namespace

namespace {

// A key that names the input or the output, however it is spelt, is refused before
// anything is written: every file keeps its bytes and no key appears.
struct KeyTargetCase
{
    const char *name;
    std::vector<std::string> args; // in the folder holding story.txt
    // A fragment that says which file the key collides with, so a refusal for the wrong reason
    // also fails the test.
    const char *refusal;
    // When set, the test creates this file empty before the run, and it must still be empty
    // afterwards.
    std::optional<std::string> stdoutFile; // standard output redirected to this file
    std::optional<std::string> stdinFile;  // standard input read from this file
};

class KeyTarget : public ::testing::TestWithParam<KeyTargetCase>
{
};

TEST_P(KeyTarget, IsRefusedAndNoFileChanges)
{
    TempDir dir;
    const std::string story = "A story that must survive the run.\n";
    const std::string out = "the previous output\n";
    writeFile(dir / "story.txt", story);
    writeFile(dir / "same.txt", out);
    // A second name for the input that leads to it through a symbolic link.
    fs::create_symlink("story.txt", dir / "link.txt");
    // A hard link is another name for the same file, with no link to follow, so comparing resolved
    // paths cannot reveal it; the files' identity has to be compared. ASSERT stops the test here
    // because the hard-link row would mean nothing without it.
    ASSERT_EQ(::link((dir / "same.txt").c_str(), (dir / "hard.txt").c_str()), 0);
    ChildOptions setup;
    setup.cwd = dir.path();
    if (GetParam().stdoutFile) {
        writeFile(dir / *GetParam().stdoutFile, "");
        setup.stdoutPath = dir / *GetParam().stdoutFile;
    }
    if (GetParam().stdinFile)
        setup.stdinPath = dir / *GetParam().stdinFile;
    // Taken after all the setup, including the file for standard output, so that a later
    // difference in the listing can only come from the run.
    const std::vector<std::string> before = dir.names();
    const Result r = runCli(GetParam().args, {}, setup);
    // The status is 1 and not 2: the options are valid in themselves, and the conflict lies in the
    // files they name.
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find(GetParam().refusal), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir / "story.txt"), story);
    EXPECT_EQ(readFile(dir / "same.txt"), out);
    EXPECT_EQ(dir.names(), before);
    if (GetParam().stdoutFile) {
        EXPECT_EQ(readFile(dir / *GetParam().stdoutFile), "") << "nothing was written";
    }
}

// Each row reaches one file by two routes. In key_is_a_new_output, new.txt does not exist yet, so
// there is no file identity to compare and "new.txt" and "./new.txt" must be matched as paths. The
// last two rows give the program no name for the other file: it is known only as the open standard
// output or standard input.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyTarget,
    ::testing::Values(KeyTargetCase{"key_is_the_input",
                                    {"story.txt", "-o", "out.txt", "--key=story.txt"},
                                    "is the input file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_the_input_through_a_link",
                                    {"story.txt", "-o", "out.txt", "--key=link.txt"},
                                    "is the input file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_the_input_by_another_path",
                                    {"./story.txt", "-o", "out.txt", "--key=././story.txt"},
                                    "is the input file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_the_output",
                                    {"story.txt", "-o", "same.txt", "--key=same.txt"},
                                    "is the output file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_the_output_by_a_hard_link",
                                    {"story.txt", "-o", "same.txt", "--key=hard.txt"},
                                    "is the output file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_a_new_output",
                                    {"story.txt", "-o", "new.txt", "--key=./new.txt"},
                                    "is the output file",
                                    std::nullopt,
                                    std::nullopt},
                      KeyTargetCase{"key_is_where_standard_output_goes",
                                    {"story.txt", "--key=shown.txt"},
                                    "is the output file",
                                    "shown.txt",
                                    std::nullopt},
                      KeyTargetCase{"key_is_standard_input",
                                    {"-", "-o", "out.txt", "--key=story.txt"},
                                    "is the input file",
                                    std::nullopt,
                                    "story.txt"}),
    quiffle::testing::rowName);

} // namespace

namespace {

// The field said leaves out the program name and the final newline, which the test adds.
struct NoticeCase
{
    const char *name;
    std::vector<std::string> args;
    std::string input;
    const char *said; // on standard error; empty: nothing
};

class RunNotice : public ::testing::TestWithParam<NoticeCase>
{
};

// A run that could not change the text says why on standard error, and still succeeds.
TEST_P(RunNotice, SaysWhyOnStandardErrorAndSucceeds)
{
    std::vector<std::string> args = GetParam().args;
    // A fixed seed makes every run repeatable, so chance cannot decide whether a word changes and
    // a notice appears.
    args.push_back("--seed=1");
    const Result r = runCli(args, GetParam().input);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A row with no notice needs a separate check. The other comparison would expect the program
    // name and a newline even with nothing to say.
    if (std::string(GetParam().said).empty())
        EXPECT_EQ(r.err, "");
    else
        EXPECT_EQ(r.err, "quiffle-cli: " + std::string(GetParam().said) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunNotice,
    ::testing::Values(
        NoticeCase{"english", {}, "Reading scrambled sentences\n", ""},
        NoticeCase{"russian_under_the_default_rule",
                   {},
                   "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e\n",
                   "no word changed: the text's letters are Cyrillic; --letters=unicode "
                   "scrambles them"},
        NoticeCase{"hindi_beside_english",
                   {},
                   "Reading \u0939\u093f\u0928\u094d\u0926\u0940 sentences\n",
                   "the Devanagari letters were left as they are; --letters=unicode scrambles "
                   "them"},
        NoticeCase{"five_letter_words_and_a_gap_of_two",
                   {"--mode=swap", "--gap=2"},
                   "house mouse\n",
                   "no word changed: no word has room for a swap with 2 letters between (it "
                   "needs 6 letters)"},
        NoticeCase{"empty_input", {}, "", ""},
        NoticeCase{"russian_records_under_the_default_rule",
                   {"--format=jsonl", "--field=p", "--jobs=2"},
                   "{\"p\":\"\u041f\u0440\u0438\u0432\u0435\u0442\"}\n{\"p\":"
                   "\"\u0434\u0435\u043b\u0430\"}\n",
                   "no word changed: the text's letters are Cyrillic; --letters=unicode "
                   "scrambles them"},
        NoticeCase{"short_words_in_csv_cells",
                   {"--format=csv", "--column=text"},
                   "text\nthe\ncat\n",
                   "no word changed: no word has 4 letters or more"}),
    quiffle::testing::rowName);

} // namespace
