/*
 * Runs assignAccessKeys over whole menu levels, one row per level, and checks each row twice. One
 * test compares the marked captions with the expected ones. The other undoes the marking with
 * shownText and expects the original captions back, to show that marking leaves the visible text
 * alone.
 */
#include "core/windows/accesskeys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

using Captions = std::vector<std::string>;

struct AccessKeyCase
{
    const char *name;
    Captions captions;
    Captions marked;
};

class AccessKeysTest : public ::testing::TestWithParam<AccessKeyCase>
{
};

// The text a menu shows for a caption in the "&" convention.
std::string shownText(const std::string &marked)
{
    std::string shown;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        // The ampersand is skipped and the character after it is shown, so "&&" gives one "&" and
        // "&File" gives "File".
        if (marked[i] == '&') {
            ++i;
            if (i == marked.size())
                break;
        }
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
    // Fatal, since the loop reads both lists by the same index.
    ASSERT_EQ(marked.size(), GetParam().captions.size());
    for (std::size_t i = 0; i < marked.size(); ++i)
        EXPECT_EQ(shownText(marked[i]), GetParam().captions[i]) << marked[i];
}

INSTANTIATE_TEST_SUITE_P(
    MenuLevels, AccessKeysTest,
    ::testing::Values(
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
        AccessKeyCase{"letters_of_every_alphabet",
                      {"\u0424\u0430\u0439\u043b", "\u00c9tat", "\u00e9t\u00e9", "\u03a9"},
                      {"&\u0424\u0430\u0439\u043b", "&\u00c9tat", "\u00e9&t\u00e9", "&\u03a9"}},
        AccessKeyCase{"cases_of_one_letter_share_its_key",
                      {"\u0424", "\u0444\u0430"},
                      {"&\u0424", "\u0444&\u0430"}},
        AccessKeyCase{"stray_bytes_stay_and_give_no_key", {"\xff\xc3x"}, {"\xff\xc3&x"}},
        AccessKeyCase{"paths_in_a_reopen_list",
                      {"/x/R&D.txt", "/x/plain.txt"},
                      {"/&x/R&&D.txt", "/x/&plain.txt"}}),
    rowName);
