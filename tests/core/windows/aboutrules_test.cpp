/*
 * Drives the rules behind the About box with plain values and no window: typed keys that reveal a
 * quotation, the blink steps, the rare swap of the title, and the texts it shows. Key rows start
 * from an empty buffer and pass it through countTypedKey key by key. The title tests share one
 * global random generator, so they set its seed before they tick.
 */
#include "core/windows/aboutrules.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scramble/random.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Windows virtual-key codes, as the box receives them.
constexpr std::uint16_t keypad1 = 0x61, keypad9 = 0x69, keypadMultiply = 0x6A, keypadDivide = 0x6F,
                        f1 = 0x70, f11 = 0x7A, f12 = 0x7B, space = 0x20, digit1 = 0x31, left = 0x25,
                        enter = 0x0D, shift = 0x10;

// Works for capital letters because their virtual-key codes equal their ASCII codes.
std::vector<std::uint16_t> letters(std::string_view text)
{
    return {text.begin(), text.end()};
}

std::vector<std::uint16_t> brWith(std::uint16_t between)
{
    return {'B', 'R', between, 'I', 'S', 'K'};
}

struct KeyRow
{
    const char *name;
    std::vector<std::uint16_t> keys;
    int quotations;
    // What the buffer holds after the last key; a completed word leaves it empty.
    std::string typedAfter;
};

class TypedKeys : public ::testing::TestWithParam<KeyRow>
{
};

TEST_P(TypedKeys, QuotationAndLettersKept)
{
    std::string typed;
    int shown = 0;
    for (std::uint16_t key : GetParam().keys)
        shown += countTypedKey(typed, key) ? 1 : 0;
    EXPECT_EQ(shown, GetParam().quotations);
    EXPECT_EQ(typed, GetParam().typedAfter);
}

// A key blocks when its code leaves a character in the buffer: keypad 1 is 0x61, stored as 'a', so
// "BRaISK" does not contain the word. F12 (0x7B) and the main digits leave nothing. Only the last
// twenty characters are kept, so 25 letters lose A to E, and 0x142 counts as 0x42, 'B'.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedKeys,
    ::testing::Values(
        KeyRow{"TriggerWordShowsTheQuotationAndClears", letters("BRISK"), 1, ""},
        KeyRow{"TriggerWordAfterOtherLetters", letters("HELLOBRISK"), 1, ""},
        KeyRow{"TriggerWordTwiceShowsItTwice", letters("BRISKBRISK"), 2, ""},
        KeyRow{"LettersAfterTheTriggerStartAfresh", letters("BRISKAB"), 1, "AB"},
        KeyRow{"MainDigitDoesNotBlock", brWith(digit1), 1, ""},
        KeyRow{"SpaceDoesNotBlock", brWith(space), 1, ""},
        KeyRow{"ArrowDoesNotBlock", brWith(left), 1, ""},
        KeyRow{"EnterAndShiftDoNotBlock", {'B', 'R', enter, shift, 'I', 'S', 'K'}, 1, ""},
        KeyRow{"KeypadOneBlocks", brWith(keypad1), 0, "BRaISK"},
        KeyRow{"KeypadNineBlocks", brWith(keypad9), 0, "BRiISK"},
        KeyRow{"KeypadMultiplyBlocks", brWith(keypadMultiply), 0, "BRjISK"},
        KeyRow{"KeypadDivideBlocks", brWith(keypadDivide), 0, "BRoISK"},
        KeyRow{"F1Blocks", brWith(f1), 0, "BRpISK"}, KeyRow{"F11Blocks", brWith(f11), 0, "BRzISK"},
        KeyRow{"F12DoesNotBlock", brWith(f12), 1, ""},
        KeyRow{"LowerCaseEntriesNeverFormTheWord", {0x62, 0x72, 0x69, 0x73, 0x6B}, 0, "brisk"},
        KeyRow{"TwentyFiveKeysKeepTheLastTwenty", letters("ABCDEFGHIJKLMNOPQRSTUVWXY"), 0,
               "FGHIJKLMNOPQRSTUVWXY"},
        KeyRow{"TriggerAfterManyLettersStillCounts",
               letters("QWERTYUIOPASDFGHJKLZXCVBNMQWERTYBRISK"), 1, ""},
        KeyRow{"OnlyTheLowByteIsTaken", {0x142, 'R', 'I', 'S', 'K'}, 1, ""}),
    rowName);

TEST(Blink, PhaseTogglesAndTheFirstTickRaisesWhatIsAlreadyOnTop)
{
    const BlinkStep first = nextBlink(0);
    EXPECT_EQ(first.phase, 1);
    EXPECT_TRUE(first.raiseUpper);
    const BlinkStep second = nextBlink(first.phase);
    EXPECT_EQ(second.phase, 0);
    EXPECT_FALSE(second.raiseUpper);
}

// A seed whose next draws, as a blink tick makes them, give `first` and then `second`.
std::uint32_t seedDrawing(std::uint32_t first, std::optional<std::uint32_t> second)
{
    // Tries seeds in turn with no upper limit, so callers must ask for draws that some seed can
    // give.
    for (std::uint32_t seed = 1;; ++seed) {
        setRandomSeed(seed);
        // The second draw is made only if the first matched and a second value was asked for, so
        // the generator is used in the same order as in a tick.
        if (RandomInt(42) == first && (!second || RandomInt(2) == *second))
            return seed;
    }
}

TEST(TitleSwap, SetsTheTitleOnlyOnADrawOfSeven)
{
    struct Row
    {
        std::uint32_t first;
        // Empty when the first draw is not 7, because the tick then ends after one draw.
        std::optional<std::uint32_t> second;
        std::optional<std::string_view> title;
        int draws;
    } rows[] = {
        {7, 1, ApplicationTitle, 2},         {7, 0, AboutSwappedTitle, 2},
        {6, std::nullopt, std::nullopt, 1},  {0, std::nullopt, std::nullopt, 1},
        {41, std::nullopt, std::nullopt, 1},
    };
    for (const Row &row : rows) {
        const std::uint32_t seed = seedDrawing(row.first, row.second);
        setRandomSeed(seed);
        EXPECT_EQ(titleAfterTick(), row.title) << "first draw " << row.first;
        // The tick draws from the shared generator: once, or twice on a seven.
        setRandomSeed(seed);
        // The bound passed here does not matter as long as a draw moves the seed on by the same
        // step whatever its bound; only the final seed is compared.
        for (int i = 0; i < row.draws; ++i)
            RandomInt(2);
        const std::uint32_t expected = randomSeed();
        setRandomSeed(seed);
        titleAfterTick();
        EXPECT_EQ(randomSeed(), expected) << "first draw " << row.first;
    }
}

TEST(TitleSwap, AboutOneTickInFortyTwoSetsATitle)
{
    // A fixed seed makes the counts repeatable. 42000 ticks at one in 42 should give about 1000
    // titles, split evenly between the two, and the margin of 150 applies to both checks.
    setRandomSeed(12345);
    int normal = 0, swapped = 0;
    constexpr int ticks = 42000;
    for (int i = 0; i < ticks; ++i)
        if (const auto title = titleAfterTick())
            ++(*title == ApplicationTitle ? normal : swapped);
    EXPECT_NEAR(normal + swapped, ticks / 42.0, 150);
    EXPECT_NEAR(normal, swapped, 150);
}

TEST(Mailto, TitleAsDisplayNameAndTheAddressInAngleBrackets)
{
    EXPECT_EQ(mailtoText("someone@example.com"),
              "mailto:FLARB quiffle program <someone@example.com>");
}

TEST(VersionCaption, NumbersOrTheNotice)
{
    EXPECT_EQ(versionCaption(std::array<int, 4>{1, 0, 1, 1}), "Version 1.0 Release 1.1");
    EXPECT_EQ(versionCaption(std::array<int, 4>{12, 0, 345, 65535}),
              "Version 12.0 Release 345.65535");
    EXPECT_EQ(versionCaption(std::nullopt), "Version number not available.");
}

std::vector<std::string> splitCrLf(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string_view::npos; start = at + 2)
        lines.emplace_back(text.substr(start, at - start));
    // The rest after the last break is added even when empty, so n breaks give n + 1 lines.
    lines.emplace_back(text.substr(start));
    return lines;
}

TEST(Quotation, FourUpperCaseLinesInQuotesAndAnIndentedAuthor)
{
    const std::vector<std::string> lines = splitCrLf(quotation());
    // Fatal on a mismatch, because the checks below index lines up to 4.
    ASSERT_EQ(lines.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(lines[i].empty());
        for (char c : lines[i])
            EXPECT_FALSE(c >= 'a' && c <= 'z') << lines[i];
    }
    EXPECT_EQ(lines[0].front(), '"');
    EXPECT_EQ(lines[3].back(), '"');
    EXPECT_EQ(lines[4].substr(0, 10), std::string(10, ' '));
    EXPECT_NE(lines[4][10], ' ');
    EXPECT_EQ(quotation().find('\n') - 1, quotation().find('\r')) << "CR LF between lines";
}

} // namespace
