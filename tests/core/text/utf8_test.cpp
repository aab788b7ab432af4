/*
 * Feeds byte strings to completeUtf8Prefix, some of them cut inside a multi-byte UTF-8 character,
 * and compares what comes back with the part that ends on a whole character.
 */
#include "core/text/utf8.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct PrefixCase
{
    const char *name;
    std::string text;
    std::string prefix;
};

class CompletePrefix : public ::testing::TestWithParam<PrefixCase>
{
};

} // namespace

TEST_P(CompletePrefix, EndsOnAWholeCharacter)
{
    EXPECT_EQ(completeUtf8Prefix(GetParam().text), GetParam().prefix);
}

// Only an unfinished character at the end is dropped: \xe2 announces three bytes, so "x\xe2\x82"
// shrinks to "x". Bytes that no further input could complete, such as \xff or four \x80 in a row,
// stay where they are, so damaged text is not eaten away from its end.
INSTANTIATE_TEST_SUITE_P(
    CutTexts, CompletePrefix,
    ::testing::Values(PrefixCase{"empty", "", ""}, PrefixCase{"ascii", "abc", "abc"},
                      PrefixCase{"whole_two_byte", "caf\xc3\xa9", "caf\xc3\xa9"},
                      PrefixCase{"cut_two_byte", "caf\xc3", "caf"},
                      PrefixCase{"whole_three_byte", "\xe2\x82\xac", "\xe2\x82\xac"},
                      PrefixCase{"three_byte_cut_after_one", "x\xe2", "x"},
                      PrefixCase{"three_byte_cut_after_two", "x\xe2\x82", "x"},
                      PrefixCase{"whole_four_byte", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
                      PrefixCase{"four_byte_cut_after_three", "ab\xf0\x9f\x98", "ab"},
                      PrefixCase{"only_a_cut_character", "\xf0\x9f", ""},
                      PrefixCase{"stray_continuation_bytes_stay", "a\x80\x80\x80\x80",
                                 "a\x80\x80\x80\x80"},
                      PrefixCase{"byte_that_starts_nothing_stays", "a\xff", "a\xff"}),
    rowName);
