/*
 * Checks withFinalStop on a table of messages: it ends a message with a full stop only where the
 * last character sorts after the stop.
 */
#include "core/windows/messages.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace quiffle;

TEST(FinalStop, AppendedOnlyAfterCharactersThatSortAfterIt)
{
    // A slash (0x2F) sorts after the stop (0x2E), while ")" (0x29) and "!" (0x21) sort before it.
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
