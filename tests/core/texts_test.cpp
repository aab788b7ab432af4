/*
 * Checks the functions that shape short texts before they are shown: messages get a closing full
 * stop, menu captions get access-key marks, and the result of a run that stopped early loses a
 * half-finished ending. The first two work from plain tables inside the tests. The run results go
 * through a parameterised suite, where each row pairs a result with the size of its source.
 */
#include "core/texts.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

using namespace quiffle;

TEST(FinalStop, AppendedOnlyAfterCharactersThatSortAfterIt)
{
    // The last byte decides. '!' (0x21) and ')' (0x29) lie below '.' (0x2E) and get no stop, while
    // '/' (0x2F) and '7' (0x37) lie above it and do. The last row ends in byte 0xA9, which is
    // above '.' only as an unsigned value. An empty message stays empty.
    const struct
    {
        const char *message;
        const char *shown;
    } rows[] = {
        {"Cannot open file /tmp/a.txt", "Cannot open file /tmp/a.txt."},
        {"Stream write error", "Stream write error."},
        {"Already a sentence.", "Already a sentence."},
        {"Really!", "Really!"},
        {"Ends in a bracket)", "Ends in a bracket)"},
        {"Ends in a digit 7", "Ends in a digit 7."},
        {"Ends in a slash/", "Ends in a slash/."},
        {"", ""},
        {"caf\xc3\xa9", "caf\xc3\xa9."},
    };
    for (const auto &row : rows)
        EXPECT_EQ(WithFinalStop(row.message), row.shown) << row.message;
}

TEST(AccessKeys, FirstFreeLetterOfEachCaption)
{
    const std::vector<std::string> file = {"Open...",
                                           "Reopen",
                                           "",
                                           "Save Source File",
                                           "Save Source File As...",
                                           "Close Source File",
                                           "",
                                           "Save Processed File",
                                           "Save Processed File As...",
                                           "Close Processed File",
                                           "",
                                           "Print Source File...",
                                           "Print Processed File...",
                                           "Set Up Printer...",
                                           "",
                                           "Exit"};
    // Keys are handed out from the top down, and the empty separators take none. By "Set Up
    // Printer..." the letters S and e are gone, so t gets the mark; in "Exit" the E is gone too,
    // so x does.
    const std::vector<std::string> expected = {"&Open...",
                                               "&Reopen",
                                               "",
                                               "&Save Source File",
                                               "S&ave Source File As...",
                                               "&Close Source File",
                                               "",
                                               "Sa&ve Processed File",
                                               "Sav&e Processed File As...",
                                               "C&lose Processed File",
                                               "",
                                               "&Print Source File...",
                                               "Pr&int Processed File...",
                                               "Se&t Up Printer...",
                                               "",
                                               "E&xit"};
    EXPECT_EQ(AssignAccessKeys(file), expected);
    EXPECT_EQ(AssignAccessKeys({"File", "Options", "Help"}),
              (std::vector<std::string>{"&File", "&Options", "&Help"}));
}

TEST(AccessKeys, LiteralAmpersandsAreDoubledAndNeverChosen)
{
    EXPECT_EQ(AssignAccessKeys({"/tmp/R&D/a.txt", "&&"}),
              (std::vector<std::string>{"/&tmp/R&&D/a.txt", "&&&&"}));
    EXPECT_EQ(AssignAccessKeys({"...", "x"}), (std::vector<std::string>{"...", "&x"}));
}

namespace {

struct RunStop
{
    const char *behaviour;
    std::string result;
    // A result shorter than this belongs to a run that stopped early; in the rows for finished
    // runs the two sizes are equal.
    std::size_t sourceSize;
    std::string shown;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of RunStop; without it a failing row would be printed as raw bytes.
void PrintTo(const RunStop &row, std::ostream *out)
{
    *out << row.behaviour;
}

class ShownRunResultTest : public testing::TestWithParam<RunStop>
{};

} // namespace

TEST_P(ShownRunResultTest, KeepsWholeCharactersAndLineBreaks)
{
    EXPECT_EQ(shownRunResult(GetParam().result, GetParam().sourceSize), GetParam().shown);
}

// The cut character goes first and the carriage return after it: "a\r\xe2\x82" loses \xe2\x82,
// then the bared \r, and leaves "a". A finished "ab\r", 3 bytes from a source of 3, keeps its \r
// because no \n is still to come.
INSTANTIATE_TEST_SUITE_P(
    StoppedAndFinishedRuns, ShownRunResultTest,
    testing::Values(RunStop{"finished_run_shows_everything", "ab\r\ncd", 6, "ab\r\ncd"},
                    RunStop{"stop_between_cr_and_lf_drops_the_cr", "abcd\r", 10, "abcd"},
                    RunStop{"stop_after_a_whole_break_keeps_it", "ab\r\n", 6, "ab\r\n"},
                    RunStop{"stop_inside_a_two_byte_character", "caf\xc3", 9, "caf"},
                    RunStop{"stop_inside_a_four_byte_character", "x \xf0\x9f\x98", 8, "x "},
                    RunStop{"stop_after_a_whole_character", "caf\xc3\xa9", 9, "caf\xc3\xa9"},
                    RunStop{"stop_inside_a_character_after_a_cr", "a\r\xe2\x82", 9, "a"},
                    RunStop{"stop_before_anything_shows_nothing", "", 4, ""},
                    RunStop{"finished_run_ending_in_cr_keeps_it", "ab\r", 3, "ab\r"}),
    [](const testing::TestParamInfo<RunStop> &info) { return std::string(info.param.behaviour); });
