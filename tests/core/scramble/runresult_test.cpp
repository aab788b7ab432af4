/*
 * Checks how the output of a run is trimmed for display when the run stopped part way. A table of
 * cases feeds one parameterized test, which compares the trimmed text byte for byte.
 */
#include "core/scramble/runresult.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct RunStop
{
    const char *name;
    std::string result;
    // A result shorter than this counts as stopped and may be trimmed; one of equal size is
    // finished and stays whole, even with a CR at its end.
    std::size_t sourceSize;
    std::string shown;
};

class ShownRunResultTest : public ::testing::TestWithParam<RunStop>
{
};

} // namespace

TEST_P(ShownRunResultTest, KeepsWholeCharactersAndLineBreaks)
{
    EXPECT_EQ(shownRunResult(GetParam().result, GetParam().sourceSize), GetParam().shown);
}

// In "a\r\xe2\x82" the cut character goes first, which leaves the CR last, so it goes too.
INSTANTIATE_TEST_SUITE_P(
    StoppedAndFinishedRuns, ShownRunResultTest,
    ::testing::Values(RunStop{"finished_run_shows_everything", "ab\r\ncd", 6, "ab\r\ncd"},
                      RunStop{"stop_between_cr_and_lf_drops_the_cr", "abcd\r", 10, "abcd"},
                      RunStop{"stop_after_a_whole_break_keeps_it", "ab\r\n", 6, "ab\r\n"},
                      RunStop{"stop_inside_a_two_byte_character", "caf\xc3", 9, "caf"},
                      RunStop{"stop_inside_a_four_byte_character", "x \xf0\x9f\x98", 8, "x "},
                      RunStop{"stop_after_a_whole_character", "caf\xc3\xa9", 9, "caf\xc3\xa9"},
                      RunStop{"stop_inside_a_character_after_a_cr", "a\r\xe2\x82", 9, "a"},
                      RunStop{"stop_before_anything_shows_nothing", "", 4, ""},
                      RunStop{"finished_run_ending_in_cr_keeps_it", "ab\r", 3, "ab\r"}),
    rowName);
