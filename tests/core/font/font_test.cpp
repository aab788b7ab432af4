// The font value's derived size, its face-name rule and the font dialog's answer.
#include "core/font/font.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Both conversions share this row. sizeFromHeight takes height and ppi and must give size, while
// HeightFromSize feeds size in and expects height. A negative height is a character height and
// gives positive points; a positive one is a cell height and gives negative points.
struct SizeRow
{
    const char *name;
    std::int32_t height;
    int ppi;
    // Empty means that no size can be worked out, as with a resolution of 0.
    std::optional<std::int32_t> size;
};

class SizeFromHeight : public ::testing::TestWithParam<SizeRow>
{
};

TEST_P(SizeFromHeight, GivesPoints)
{
    EXPECT_EQ(sizeFromHeight(GetParam().height, GetParam().ppi), GetParam().size);
}

// Points are -height * 72 / ppi, rounded to the nearest whole number: -11 at 96 gives 8.25, so 8,
// and 13 gives -9.75, so -10. The -2 row lands on exactly 1.5, where cutting off the fraction
// would give 1 instead of 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, SizeFromHeight,
    ::testing::Values(SizeRow{"CharacterHeightElevenIsEightPoints", -11, 96, 8},
                      SizeRow{"CharacterHeightSixteenIsTwelvePoints", -16, 96, 12},
                      SizeRow{"CellHeightGivesNegativePoints", 13, 96, -10},
                      SizeRow{"HalfRoundsAwayFromZero", -2, 96, 2}, // 1.5 points
                      SizeRow{"LargerResolutionGivesFewerPoints", -16, 120, 10},
                      SizeRow{"ZeroResolutionHasNoSize", -11, 0, std::nullopt}),
    rowName);

class HeightFromSize : public ::testing::TestWithParam<SizeRow>
{
};

// Each row below gives a size, so value_or only satisfies the type. A row left empty would be
// tested as 0 points, not skipped.
TEST_P(HeightFromSize, GivesCharacterHeight)
{
    // Here the row's size is the input and its height the answer.
    EXPECT_EQ(heightFromSize(GetParam().size.value_or(0), GetParam().ppi),
              std::optional<std::int32_t>(GetParam().height));
}

// The height is -(size * ppi / 72), rounded: 8 points at 96 are 10.67 pixels, so -11. Because both
// directions round, they are not exact inverses: a height of -2 gives 2 points, and 2 points give
// 2.67 pixels, so -3.
INSTANTIATE_TEST_SUITE_P(Rows, HeightFromSize,
                         ::testing::Values(SizeRow{"EightPointsAreElevenPixels", -11, 96, 8},
                                           SizeRow{"TwelvePointsAreSixteenPixels", -16, 96, 12},
                                           SizeRow{"TenPointsAreThirteenPixels", -13, 96, 10},
                                           SizeRow{"FractionRoundsToNearest", -15, 96, 11}, // 14.67
                                           SizeRow{"TwelvePointsAtOneTwentyAreTwenty", -20, 120,
                                                   12}),
                         rowName);

// 2147483647 * 96 / 72 is about 2.86 billion, past the largest signed 32-bit value, so the answer
// must be empty and not a wrapped height.
TEST(HeightFromSize, RefusesAHeightBeyondThirtyTwoBits)
{
    EXPECT_EQ(heightFromSize(2147483647, 96), std::nullopt);
}

// Both heights are 8 points: 8 * 120 / 72 is 13.33, hence -13.
TEST(DefaultFont, FollowsTheResolution)
{
    EXPECT_EQ(defaultFont(96).Height, -11);
    EXPECT_EQ(defaultFont(120).Height, -13);
    EXPECT_EQ(defaultFont(96).Name, "MS Sans Serif");
    EXPECT_EQ(defaultFont(96).Color, clWindowText);
    EXPECT_EQ(defaultFont(96).Charset, DEFAULT_CHARSET);
}

struct NameRow
{
    const char *name;
    std::string given;
    std::string kept;
};

class FaceName : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(FaceName, IsKeptAs)
{
    // A new Font already has the name MS Sans Serif, which the row with the empty name expects to
    // survive.
    Font font;
    setFaceName(font, GetParam().given);
    EXPECT_EQ(font.Name, GetParam().kept);
}

// The limit of 31 does not count bytes. In the last row 30 x's and two accented letters take 34
// bytes, and what is kept is 31 characters in 32 bytes; a cut after byte 31 would leave half of
// the first accented letter.
INSTANTIATE_TEST_SUITE_P(
    Rows, FaceName,
    ::testing::Values(NameRow{"ShortNameWhole", "Arial", "Arial"},
                      NameRow{"EmptyNameKeepsThePrevious", "", "MS Sans Serif"},
                      NameRow{"LongNameCutToThirtyOne", std::string(40, 'x'), std::string(31, 'x')},
                      NameRow{"CutNeverSplitsACharacter", std::string(30, 'x') + "\xC3\xA9\xC3\xA9",
                              std::string(30, 'x') + "\xC3\xA9"}),
    rowName);

struct AnswerRow
{
    const char *name;
    FontDialogAnswer answer;
    Font expected;
};

Font startFont()
{
    // Fixed is not the default pitch, so losing the pitch would fail even the row where nothing
    // changes.
    Font f;
    f.Pitch = FontPitch::Fixed;
    return f;
}

Font changed(void (*change)(Font &))
{
    Font f = startFont();
    change(f);
    return f;
}

FontDialogAnswer answer(void (*change)(FontDialogAnswer &))
{
    FontDialogAnswer a;
    // The face is taken whatever the flags say, so it has to equal the start font's name or the
    // rows that leave it alone would fail.
    a.name = "MS Sans Serif";
    a.charset = 161; // the script shown; taken only when face or script changed
    a.color = 0xFF;  // the colour shown; taken only when changed
    change(a);
    return a;
}

class ConfirmedFont : public ::testing::TestWithParam<AnswerRow>
{
};

TEST_P(ConfirmedFont, Is)
{
    EXPECT_EQ(confirmedFont(startFont(), GetParam().answer), GetParam().expected);
}

// Bold starts above a weight of 400, not at it. A changed face brings the shown script 161 with it
// even though scriptChanged stays false.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfirmedFont,
    ::testing::Values(
        AnswerRow{"NothingChangedKeepsCharsetColourAndPitch", answer([](auto &) {}), startFont()},
        AnswerRow{"FaceAndHeightAlwaysTaken", answer([](auto &a) { a.height = -20; }),
                  changed([](Font &f) { f.Height = -20; })},
        AnswerRow{"WeightAboveFourHundredIsBold", answer([](auto &a) { a.weight = 500; }),
                  changed([](Font &f) { f.Style = fsBold; })},
        AnswerRow{"WeightFourHundredIsNotBold", answer([](auto &a) { a.weight = 400; }),
                  startFont()},
        AnswerRow{"EffectsTaken",
                  answer([](auto &a) { a.italic = a.underline = a.strikeOut = true; }),
                  changed([](Font &f) { f.Style = fsItalic | fsUnderline | fsStrikeOut; })},
        AnswerRow{"ChangedFaceTakesTheScript",
                  answer([](auto &a) { a.name = "Arial", a.faceChanged = true; }),
                  changed([](Font &f) { f.Name = "Arial", f.Charset = 161; })},
        AnswerRow{"ChangedScriptTaken", answer([](auto &a) { a.scriptChanged = true; }),
                  changed([](Font &f) { f.Charset = 161; })},
        AnswerRow{"ChangedColourTaken", answer([](auto &a) { a.colorChanged = true; }),
                  changed([](Font &f) { f.Color = 0xFF; })}),
    rowName);

} // namespace
