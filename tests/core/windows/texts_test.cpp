/*
 * Exercises three functions that prepare text for display: the closing full stop of a message, the
 * access keys of one menu level and the visible result of a run that may have been stopped early.
 * The access key cases run twice, first against the exact marked captions and then through
 * shownText, which undoes the marking to prove that no caption changes for the reader. The run
 * cases compare the size of the result with that of the source to tell a stopped run from a
 * finished one.
 */
#include "core/windows/texts.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quiffle;

TEST(FinalStop, AppendedOnlyAfterCharactersThatSortAfterIt)
{
    // The last byte of "caf\xc3\xa9" is above 0x7F. It must compare as unsigned, since a signed
    // char would make it negative and lose the stop. An empty message stays empty.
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
        EXPECT_EQ(withFinalStop(row.message), row.shown) << row.message;
}

namespace {

using Captions = std::vector<std::string>;

// The captions form one menu level, so a key taken by an earlier one is not free for those after
// it.
struct AccessKeyCase
{
    const char *behaviour;
    Captions captions;
    Captions marked;
};

// GoogleTest would otherwise describe the parameter by its raw bytes.
void PrintTo(const AccessKeyCase &row, std::ostream *out)
{
    *out << row.behaviour;
}

class AccessKeysTest : public testing::TestWithParam<AccessKeyCase>
{
};

// The text a menu shows for a caption in the "&" convention.
std::string shownText(const std::string &marked)
{
    std::string shown;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // The marker is skipped and the character after it copied unread, so "&&" gives one "&"
        // and "&&&File" gives "&File". A lone "&" at the end has nothing after it and ends the
        // loop.
        if (marked[i] == '&' && ++i == marked.size())
            break;
        shown += marked[i];
    }
    return shown;
}

} // namespace

TEST_P(AccessKeysTest, MarksTheFirstFreeLetterOrDigit)
{
    EXPECT_EQ(assignAccessKeys(GetParam().captions), GetParam().marked);
}

TEST_P(AccessKeysTest, MenusStillShowTheCaptionsAsWritten)
{
    const Captions marked = assignAccessKeys(GetParam().captions);
    // The loop below indexes the captions by the marked list, so a difference in length has to end
    // the test here.
    ASSERT_EQ(marked.size(), GetParam().captions.size());
    for (std::size_t i = 0; i < marked.size(); ++i)
        EXPECT_EQ(shownText(marked[i]), GetParam().captions[i]) << marked[i];
}

// Keys ignore case: after "Save", "Save As" and "Sort" have taken s, a and o, "saved" is left with
// v. In the paths, x goes to the first caption, so the second moves on to p. A literal "&" is
// doubled, so it is not read as a marker.
INSTANTIATE_TEST_SUITE_P(
    MenuLevels, AccessKeysTest,
    testing::Values(
        AccessKeyCase{
            "first_letters_when_free", {"File", "Options", "Help"}, {"&File", "&Options", "&Help"}},
        AccessKeyCase{"taken_letters_pass_to_the_next_free_one",
                      {"Save", "Save As", "Sort", "saved"},
                      {"&Save", "S&ave As", "S&ort", "sa&ved"}},
        AccessKeyCase{
            "separators_stay_empty_and_take_nothing", {"Open", "", "Exit"}, {"&Open", "", "&Exit"}},
        AccessKeyCase{"digits_count_as_keys", {"1 file", "1 more"}, {"&1 file", "1 &more"}},
        AccessKeyCase{"no_letter_or_digit_no_key", {"...", "x"}, {"...", "&x"}},
        AccessKeyCase{"literal_ampersands_are_doubled_and_never_chosen",
                      {"/tmp/R&D/a.txt", "&&", "&File", "a&&b", "&/x/&&y&"},
                      {"/&tmp/R&&D/a.txt", "&&&&", "&&&File", "&a&&&&b", "&&/&x/&&&&y&&"}},
        AccessKeyCase{"paths_in_a_reopen_list",
                      {"/x/R&D.txt", "/x/plain.txt"},
                      {"/&x/R&&D.txt", "/x/&plain.txt"}}),
    [](const testing::TestParamInfo<AccessKeyCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, which binds the behaviour strings.
        return std::string(info.param.behaviour);
    });

namespace {

// A result shorter than sourceSize comes from a stopped run and may end in the middle of
// something; one of equal size is complete.
struct RunStop
{
    const char *behaviour;
    std::string result;
    std::size_t sourceSize;
    std::string shown;
};

void PrintTo(const RunStop &row, std::ostream *out)
{
    *out << row.behaviour;
}

class ShownRunResultTest : public testing::TestWithParam<RunStop>
{
};

} // namespace

TEST_P(ShownRunResultTest, KeepsWholeCharactersAndLineBreaks)
{
    EXPECT_EQ(shownRunResult(GetParam().result, GetParam().sourceSize), GetParam().shown);
}

// In "a\r\xe2\x82" the unfinished character has to go first, because only then does the CR stand
// at the end and get dropped as half a line break. A finished run keeps its final CR, as "ab\r" of
// size 3 shows, and a whole "\r\n" or character is kept in a stopped one too.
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
