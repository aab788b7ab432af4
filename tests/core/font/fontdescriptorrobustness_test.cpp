// The descriptor reader against inputs nobody would write by hand, and the round trip
// of every kind of font the dialog gives.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/font/fontdescriptor.h"
#include "core/text/commatext.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The reader and heightFromSize are given the same resolution, so heights made from point sizes
// and heights read back stay on one scale.
constexpr int screenPpi = 96;

// The stored form: lines packed as comma text.
std::string lines(const std::vector<std::string> &all)
{
    return toCommaText(all);
}

std::vector<std::string> repeated(const std::string &line, int count)
{
    // count must not be negative: the cast would turn -1 into the largest size_t and the vector
    // could not be built.
    return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

// The left side is taken by value, so in a chain such as head + x + y each intermediate list is
// moved on rather than copied before the next part is appended.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each row makes its text when its own test runs: every test is a process of its
// own, and none should pay for the megabytes of the others.
struct HostileRow
{
    const char *name;
    // A plain function pointer, so only a lambda without captures fits here. The lambdas can still
    // use head, because it lives at namespace scope.
    std::string (*text)();
    // Empty when the text must give a font; otherwise the exact error expected.
    std::string message;
};

class HostileDescriptor : public ::testing::TestWithParam<HostileRow>
{
};

TEST_P(HostileDescriptor, GivesThisAnswer)
{
    const FontReading read = TextToFont(GetParam().text(), screenPpi);
    EXPECT_EQ(read.error, GetParam().message);
    // A font and a message exclude each other: the font must be there exactly when the row expects
    // no message.
    EXPECT_EQ(read.font.has_value(), GetParam().message.empty());
}

const std::vector<std::string> head{"object TFontWrapper"};

INSTANTIATE_TEST_SUITE_P(
    Rows, HostileDescriptor,
    ::testing::Values(
        HostileRow{"DeeplyNestedLists",
                   [] {
                       // 300 lines of 1000 brackets open 300,000 lists and the next 300 close them
                       // all. A reader that called itself once for each list would need that many
                       // stack frames. The brackets balance and "end" is there, so the message
                       // names the property and not a line.
                       return lines(head + std::vector<std::string>{"  Tag = "} +
                                    repeated(std::string(1000, '('), 300) +
                                    repeated(std::string(1000, ')'), 300) +
                                    std::vector<std::string>{"end"});
                   },
                   "Error reading TFontWrapper.Tag: Invalid property value"},
        HostileRow{"DeeplyNestedListsWithoutEnd",
                   [] {
                       return lines(head + std::vector<std::string>{"  Tag = "} +
                                    repeated(std::string(1000, '('), 300));
                   },
                   "Invalid property value on line 303"},
        HostileRow{"DeeplyNestedCollections",
                   [] { return lines(head + repeated("  Tag = < item", 100000)); },
                   "Identifier expected on line 100002"},
        HostileRow{"DeeplyNestedObjects",
                   [] {
                       // The head opens one more object than the 100000 repeated lines do, hence
                       // 100001 ends. With that balance the nesting is accepted, whatever its
                       // depth.
                       return lines(head + repeated("object TFontWrapper", 100000) +
                                    repeated("end", 100001));
                   },
                   ""},
        HostileRow{"HugeNumber",
                   [] {
                       // 4000 digits fit no built-in integer type, so the number must be refused
                       // as a value instead of wrapping round to some height.
                       return lines(head + std::vector<std::string>{
                                               "  Font.Height = " + std::string(4000, '9'), "end"});
                   },
                   "Error reading TFontWrapper.Font.Height: Invalid property value"},
        HostileRow{"EndlessString",
                   [] {
                       return lines(head + std::vector<std::string>{"  Font.Name = '" +
                                                                    std::string(3000, 'x')});
                   },
                   "Invalid string constant on line 2"},
        HostileRow{"StringContinuedOverManyLines",
                   [] {
                       // The name is one string joined from 50001 pieces on as many lines, each
                       // later piece being three character codes. It must be read as a value, with
                       // no limit met on the way.
                       return lines(head + std::vector<std::string>{"  Font.Name = 'a'"} +
                                    repeated("  + #66#67#68", 50000) +
                                    std::vector<std::string>{"end"});
                   },
                   ""},
        HostileRow{"HugeSet",
                   [] {
                       // The set stays open over 100000 further lines that name the same member
                       // again. Repeats are no error, and the closing bracket may stand on a line
                       // of its own.
                       return lines(head + std::vector<std::string>{"  Font.Style = [fsBold"} +
                                    repeated(", fsItalic", 100000) +
                                    std::vector<std::string>{"]", "end"});
                   },
                   ""},
        HostileRow{"OneLineWithoutEnd",
                   [] { return std::string("\"object TFontWrapper Font.Height = -20\""); },
                   "Identifier expected on line 2"},
        HostileRow{"LongLineWithoutEnd",
                   [] { return lines({"object TFontWrapper " + std::string(10000, ' ') + "x"}); },
                   "Line too long on line 1"},
        HostileRow{"ManyEmptyLinesCounted",
                   [] { return lines(repeated("", 70000) + std::vector<std::string>{"Quiffle"}); },
                   "OBJECT expected on line 70001"},
        HostileRow{"NulEndsTheText",
                   [] { return std::string("\"object TFontWrapper\0 end\"", 26); },
                   "Identifier expected on line 2"},
        HostileRow{"BytesAboveAscii", [] { return std::string("\xFF\xFE object"); },
                   "OBJECT expected on line 1"}),
    rowName);

TEST(HostileDescriptor, LongestStoredValueIsRead)
{
    // The settings file gives back at most 2047 characters of a value.
    std::string hint = "  Hint = '";
    const std::string tail = "'";
    const std::string prefix = "\"object TFontWrapper\",\"";
    const std::string suffix = "\",end";
    // The padding fills what the fixed parts leave: 2047 - 23 - 5 - 10 - 1 = 2008 letters.
    // hint.size() is taken before the letters are added, so it counts only the opening of the
    // line.
    hint += std::string(2047 - prefix.size() - suffix.size() - hint.size() - tail.size(), 'h');
    // The comma text is put together by hand, so its length is known from its parts and does not
    // depend on how the packing quotes them.
    const std::string value = prefix + hint + tail + suffix;
    ASSERT_EQ(value.size(), 2047u);
    const FontReading read = TextToFont(value, screenPpi);
    EXPECT_EQ(read.error, "");
}

TEST(HostileDescriptor, RandomBytesGiveAFontOrAMessage)
{
    // The seed is fixed, so with the same standard library a failing input number stands for the
    // same bytes on the next run.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 300);
    const std::string start = "object TFontWrapper\r\n  Font.";
    for (int i = 0; i < 2000; ++i) {
        // Odd inputs begin with a good header and half a property name, so the random bytes reach
        // the code behind the header. Even inputs are random from their first byte.
        std::string text = i % 2 ? start : std::string();
        // The length is drawn once, when the loop starts. It may be 0, which makes an even input
        // empty.
        for (int n = length(random); n > 0; --n)
            text += static_cast<char>(byte(random));
        const FontReading read = TextToFont(text, screenPpi);
        EXPECT_NE(read.font.has_value(), !read.error.empty()) << "input " << i;
    }
}

// Round trips.

struct FaceRow
{
    // Kept apart from the face because GoogleTest allows only letters, digits and underscores in
    // test names, while faces hold spaces, quotes and bytes above ASCII.
    const char *name;
    std::string face;
};

class DialogFontRoundTrip : public ::testing::TestWithParam<FaceRow>
{
protected:
    static void expectRoundTrip(const Font &font)
    {
        const FontReading read = TextToFont(FontToText(font), screenPpi);
        // This must be an ASSERT: the next check dereferences the font, which is undefined when
        // there is none. It leaves only this helper, so the caller's loops go on with the next
        // font.
        ASSERT_EQ(read.error, "") << FontToText(font);
        EXPECT_EQ(*read.font, font) << FontToText(font);
    }

    // Puts the row's face into a copy of the answer and confirms it over a fresh creation font, so
    // a test sets just the fields it is about and no font inherits from the one before.
    Font chosen(const FontDialogAnswer &answer) const
    {
        FontDialogAnswer a = answer;
        a.name = GetParam().face;
        a.faceChanged = true;
        return confirmedFont(dialogFontAtCreation(), a);
    }
};

const std::vector<std::int32_t> basicColours{
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
    0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
const std::vector<std::uint8_t> scripts{0,   1,   2,   77,  128, 129, 130, 134, 136, 161,
                                        162, 163, 177, 178, 186, 204, 222, 238, 255};
const std::vector<std::int32_t> points{1, 8, 10, 12, 72, 1638};

TEST_P(DialogFontRoundTrip, EveryStyleAndSize)
{
    // 16 style values by 6 sizes make 96 round trips for each face. The loop reaches every mix of
    // the four flags only while each flag is a bit of its own below 16.
    for (unsigned style = 0; style < 16; ++style)
        for (const std::int32_t size : points) {
            FontDialogAnswer a;
            a.weight = (style & fsBold) ? 700 : 400;
            a.italic = style & fsItalic;
            a.underline = style & fsUnderline;
            a.strikeOut = style & fsStrikeOut;
            // value() and not a bare dereference, so a size without a height fails the test
            // instead of passing on an undefined number.
            a.height = heightFromSize(size, screenPpi).value();
            expectRoundTrip(chosen(a));
        }
}

TEST_P(DialogFontRoundTrip, EveryColourAndScript)
{
    // 16 colours by 19 scripts, 304 round trips for each face. Each value is set together with its
    // own changed flag, as chosen() does for the face.
    for (const std::int32_t colour : basicColours)
        for (const std::uint8_t script : scripts) {
            FontDialogAnswer a;
            a.color = colour;
            a.colorChanged = true;
            a.charset = script;
            a.scriptChanged = true;
            expectRoundTrip(chosen(a));
        }
}

TEST_P(DialogFontRoundTrip, FixedAndVariablePitchKept)
{
    for (const FontPitch pitch : {FontPitch::Default, FontPitch::Variable, FontPitch::Fixed}) {
        Font font = chosen(FontDialogAnswer{});
        // The pitch is set on the finished font, after the answer has been applied, so all three
        // values are tried with every face.
        font.Pitch = pitch;
        expectRoundTrip(font);
    }
}

// The accented face is written as two literals because a hex escape takes every hex digit that
// follows: joined, the "a" of "and" would become part of \x91.
INSTANTIATE_TEST_SUITE_P(
    Faces, DialogFontRoundTrip,
    ::testing::Values(FaceRow{"Arial", "Arial"}, FaceRow{"CourierNew", "Courier New"},
                      FaceRow{"MsSansSerif", "MS Sans Serif"}, FaceRow{"Apostrophe", "Bob's Hand"},
                      FaceRow{"LatinAccents", "Caf\xC3\xA9 \xC3\x91"
                                              "and\xC3\xBA"},
                      FaceRow{"Japanese", "\xE3\x83\xA1\xE3\x82\xA4\xE3\x83\xAA\xE3\x82\xAA"},
                      FaceRow{"OutsideTheBasicPlane", "Emoji \xF0\x9F\x98\x80"},
                      FaceRow{"QuotesAndCommas", "A \"quoted\", 'face'"},
                      FaceRow{"ThirtyOneCharacters", std::string(31, 'W')}),
    rowName);

} // namespace
