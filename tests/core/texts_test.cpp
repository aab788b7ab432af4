#include "core/texts.h"

#include <gtest/gtest.h>

using namespace quiffle;

TEST(FinalStop, AppendedOnlyAfterCharactersThatSortAfterIt)
{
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
