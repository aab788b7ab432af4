/*
 * Checks that toCommaText and fromCommaText undo each other, and that reading is more lenient than
 * writing. One table is run in both directions and a second one through reading alone, since
 * several of its texts differ from what writing would give. Random lists then look for
 * combinations the tables miss, and a text of three million bytes exercises reading at size.
 */
#include "core/text/commatext.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

using List = std::vector<std::string>;

struct CommaRow
{
    const char *name;
    List list;
    std::string text;
};

} // namespace

// Lists whose written form is fixed; each must also read back from that form.
class CommaTextTable : public ::testing::TestWithParam<CommaRow>
{
};

TEST_P(CommaTextTable, WritesTheListAsThisText)
{
    EXPECT_EQ(toCommaText(GetParam().list), GetParam().text);
}

TEST_P(CommaTextTable, ReadsTheTextBackAsTheList)
{
    EXPECT_EQ(fromCommaText(GetParam().text), GetParam().list);
}

// A space, comma or control character puts an item in quotes, and quotes inside are doubled, so
// say "hi" is written as "say ""hi""". Empty items are written as nothing between commas. The
// exception is a list of one empty item: it is written as two quotes, because empty text already
// means no items.
INSTANTIATE_TEST_SUITE_P(
    Rows, CommaTextTable,
    ::testing::Values(
        CommaRow{"NoItemsGiveEmptyText", {}, ""},
        CommaRow{"OneEmptyItemGivesTwoQuotes", {""}, "\"\""},
        CommaRow{"TwoEmptyItemsGiveAComma", {"", ""}, ","},
        CommaRow{"PlainItemsAreJoinedByCommas", {"a", "b"}, "a,b"},
        CommaRow{"EmptyItemBetweenOthersIsWrittenAsNothing", {"a", "", "b"}, "a,,b"},
        CommaRow{"SpaceQuotesTheItem", {"x y"}, "\"x y\""},
        CommaRow{"CommaQuotesTheItem", {"a,b"}, "\"a,b\""},
        CommaRow{"QuotesInsideAreDoubled", {"say \"hi\""}, "\"say \"\"hi\"\"\""},
        CommaRow{"ControlCharacterQuotesTheItem", {"a\tb", "c\x01"}, "\"a\tb\",\"c\x01\""},
        CommaRow{"BytesAbove127AreOrdinary", {"caf\xc3\xa9", "\x7f"}, "caf\xc3\xa9,\x7f"},
        CommaRow{"TrailingEmptyItemAfterPlainOne", {"a", ""}, "a,"},
        CommaRow{"LeadingEmptyItem", {"", "a"}, ",a"},
        CommaRow{"QuotedEmptyItemIsNotNeededInLongerLists", {"", "", ""}, ",,"},
        CommaRow{"PathWithSpaceAmongPlainPaths",
                 {"/home/me/My Story.txt", "/home/me/Old.txt"},
                 "\"/home/me/My Story.txt\",/home/me/Old.txt"}),
    rowName);

// Forms that writing never produces but reading accepts.
class CommaTextReading : public ::testing::TestWithParam<CommaRow>
{
};

TEST_P(CommaTextReading, ReadsThisTextAsTheList)
{
    EXPECT_EQ(fromCommaText(GetParam().text), GetParam().list);
}

// A quote left open runs to the end of the text and loses its last character: "abc de gives abc d,
// and "a gives an empty item. Doubled quotes are folded first, so "a""b gives a" after the b is
// lost. A comma adds an empty item only as the very last character; with a blank after it, it adds
// none. The NUL row passes its length of 4, as the literal would otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Quirks, CommaTextReading,
    ::testing::Values(
        CommaRow{"TextAfterAClosingQuoteStartsTheNextItem", {"ab", "cd"}, "\"ab\"cd"},
        CommaRow{"SpaceEndsAPlainItem", {"a", "b"}, "a b"},
        CommaRow{"CommaThenSpaceAtTheEndAddsNoItem", {"a"}, "a, "},
        CommaRow{"CommaAtTheVeryEndAddsAnEmptyItem", {"a", ""}, "a,"},
        CommaRow{"SpacesAroundItemsAndCommasAreSkipped", {"a", "b"}, " a , b "},
        CommaRow{"ControlCharactersAreSkippedLikeSpaces", {"a", "b"}, "\t\x01\r\na\n,\x1f b"},
        CommaRow{"OnlyBlanksGiveNoItems", {}, " \t "},
        CommaRow{"QuoteInsideAPlainItemIsKept", {"a\"b"}, "a\"b"},
        CommaRow{"UnterminatedQuoteTakesTheRestLessItsLastCharacter", {"abc d"}, "\"abc de"},
        CommaRow{"UnterminatedQuoteEndsTheList", {"x", "a,"}, "x,\"a,b"},
        CommaRow{"UnterminatedQuoteOfOneCharacterIsEmpty", {""}, "\"a"},
        CommaRow{"LoneQuoteIsAnEmptyItem", {""}, "\""},
        CommaRow{"UnterminatedQuoteCountsDoubledQuotesAsOne", {"a\""}, "\"a\"\"b"},
        CommaRow{"BlankBetweenQuotedItemsSeparatesThem", {"a", "b"}, "\"a\" \"b\""},
        CommaRow{"NulEndsTheText", {"a"}, std::string("a\0,b", 4)}),
    rowName);

TEST(CommaText, EveryListReadsBackAsWritten)
{
    // Items drawn from the characters that steer the format, so that quoting,
    // doubling, empty items and their places in the list all meet.
    const std::vector<std::string> pieces = {"a", " ", ",", "\"", "\t", "\xc3\xa9", "", "[", "]"};
    // The seed is fixed and the standard defines the engine's output, so a failing list turns up
    // again on every run.
    std::mt19937 draw(20240611);
    for (int round = 0; round < 3000; ++round) {
        // Zero to four items of zero to four pieces, so empty lists and empty items come up often.
        List list(draw() % 5);
        for (std::string &item : list)
            for (unsigned n = draw() % 5; n > 0; --n)
                item += pieces[draw() % pieces.size()];
        EXPECT_EQ(fromCommaText(toCommaText(list)), list) << toCommaText(list);
    }
}

TEST(CommaText, LongTextsAreReadInOnePass)
{
    std::string text;
    // Ten bytes per round, the final comma included, which read back as a "b". The comma of the
    // last round separates it from the long plain item that follows.
    for (int i = 0; i < 200000; ++i)
        text += "\"a \"\"b\"\"\",";
    text += std::string(1000000, 'x');
    const List list = fromCommaText(text);
    // The 200000 quoted items and the one run of x. A reader that copied the remaining text for
    // each item would take very long here.
    ASSERT_EQ(list.size(), 200001u);
    EXPECT_EQ(list.front(), "a \"b\"");
    EXPECT_EQ(list.back().size(), 1000000u);
}
