// The font descriptor: the exact text written, what the reader accepts and refuses
// with which message, and that every font the dialog can give reads back equal.
#include "core/font/fontdescriptor.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/commatext.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The numbers in the rows depend on this value: at 96 the default height is -11 and a Font.Size of
// 12 reads as a height of -16.
constexpr int ppi = 96;

// Joins plain lines into comma text, the form FontToText writes and TextToFont takes. Lines
// containing blanks come out in double quotes, so the rows can state their lines without that
// quoting.
std::string descriptor(const std::vector<std::string> &lines)
{
    return toCommaText(lines);
}

// The carrier's lines around the given property lines.
std::string carrier(const std::vector<std::string> &properties)
{
    std::vector<std::string> lines{"object TFontWrapper"};
    lines.insert(lines.end(), properties.begin(), properties.end());
    // Reading fails without this closing word, so the row that tests a missing end builds its
    // lines with descriptor directly.
    lines.push_back("end");
    return descriptor(lines);
}

// Builds the font expected when a text sets only what change sets. Reading starts from the default
// font at the given resolution, and properties the text does not mention keep their default
// values. Called without an argument, it gives that default font itself.
Font font(const std::function<void(Font &)> &change = {})
{
    Font f = defaultFont(ppi);
    // Calling an empty std::function throws std::bad_function_call, so the default argument must
    // be skipped here.
    if (change)
        change(f);
    return f;
}

// Writing.

struct WriteRow
{
    const char *name;
    Font font;
    // Lines in the exact order the writer must produce, before quoting. The joined text is
    // compared as a whole, so a missing, extra or moved line fails the row.
    std::vector<std::string> lines;
};

// Both tests below run over the same rows, so a row added for its written text is also checked to
// read back.
class FontToTextTable : public ::testing::TestWithParam<WriteRow>
{
};

TEST_P(FontToTextTable, WritesTheseLines)
{
    EXPECT_EQ(FontToText(GetParam().font), descriptor(GetParam().lines));
}

// Comparing the whole font catches a property that the writer drops or garbles. Pitch may be
// missing from the text only when it has its default value, because the reader's starting font
// then supplies it.
TEST_P(FontToTextTable, ReadsBackEqual)
{
    const FontReading read = TextToFont(FontToText(GetParam().font), ppi);
    // This has to stop the test: after a refusal the font is empty, and dereferencing it on the
    // next line would be undefined behaviour.
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(*read.font, GetParam().font);
}

// The properties appear in alphabetical order, with the height written and never the size. A name
// is split into quoted runs and # codes: an apostrophe becomes #39, an accented e #233 and the
// euro sign #8364, while the blank between those two goes back into quotes. The emoji does not fit
// in 16 bits, so it is written as its two UTF-16 halves, #55357#56832.
INSTANTIATE_TEST_SUITE_P(
    Rows, FontToTextTable,
    ::testing::Values(
        WriteRow{"DialogFontAtCreation",
                 dialogFontAtCreation(),
                 {"object TFontWrapper", "  Font.Charset = DEFAULT_CHARSET",
                  "  Font.Color = clWindowText", "  Font.Height = -11",
                  "  Font.Name = 'MS Sans Serif'", "  Font.Style = []", "end"}},
        WriteRow{"ArialTwelveBoldItalicRed",
                 font([](Font &f) {
                     // The charset and the colour both have names, so they are written as
                     // ANSI_CHARSET and clRed and not as numbers.
                     f.Name = "Arial", f.Height = -16, f.Charset = ANSI_CHARSET, f.Color = 0xFF;
                     f.Style = fsBold | fsItalic;
                 }),
                 {"object TFontWrapper", "  Font.Charset = ANSI_CHARSET", "  Font.Color = clRed",
                  "  Font.Height = -16", "  Font.Name = 'Arial'",
                  "  Font.Style = [fsBold, fsItalic]", "end"}},
        WriteRow{"ApostropheInNameAsCode",
                 font([](Font &f) { f.Name = "Bob's Hand"; }),
                 {"object TFontWrapper", "  Font.Charset = DEFAULT_CHARSET",
                  "  Font.Color = clWindowText", "  Font.Height = -11",
                  "  Font.Name = 'Bob'#39's Hand'", "  Font.Style = []", "end"}},
        WriteRow{"CharactersAboveAsciiAsUtf16Codes",
                 font([](Font &f) { f.Name = "Caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80"; }),
                 {"object TFontWrapper", "  Font.Charset = DEFAULT_CHARSET",
                  "  Font.Color = clWindowText", "  Font.Height = -11",
                  "  Font.Name = 'Caf'#233' '#8364#55357#56832", "  Font.Style = []", "end"}},
        WriteRow{"PitchOnlyWhenNotDefault",
                 font([](Font &f) { f.Pitch = FontPitch::Fixed; }),
                 {"object TFontWrapper", "  Font.Charset = DEFAULT_CHARSET",
                  "  Font.Color = clWindowText", "  Font.Height = -11",
                  "  Font.Name = 'MS Sans Serif'", "  Font.Pitch = fpFixed", "  Font.Style = []",
                  "end"}},
        WriteRow{"UnnamedValuesAsNumbers",
                 font([](Font &f) {
                     // Neither value has a name in the writer, so both come out in decimal. The
                     // colour has its top bit set and turns negative as a signed 32-bit number:
                     // 0x80000030 is -2147483648 + 48, which is -2147483600.
                     f.Charset = 163, f.Color = static_cast<std::int32_t>(0x80000030u);
                     // A positive height means a cell height, so the sign must survive both
                     // writing and reading.
                     f.Height = 20, f.Pitch = FontPitch::Variable;
                     // With all four styles set, this row fixes the order of the names inside the
                     // brackets.
                     f.Style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
                 }),
                 {"object TFontWrapper", "  Font.Charset = 163", "  Font.Color = -2147483600",
                  "  Font.Height = 20", "  Font.Name = 'MS Sans Serif'",
                  "  Font.Pitch = fpVariable",
                  "  Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]", "end"}},
        WriteRow{"RgbColourWithoutNameInDecimal",
                 font([](Font &f) { f.Color = 0x123456; }),
                 {"object TFontWrapper", "  Font.Charset = DEFAULT_CHARSET",
                  "  Font.Color = 1193046", "  Font.Height = -11", "  Font.Name = 'MS Sans Serif'",
                  "  Font.Style = []", "end"}}),
    rowName);

// The table's expected texts pass through toCommaText, so a change in its quoting could go
// unnoticed there. This literal pins the quotes themselves: lines with blanks are quoted, while
// the final end has none and stays bare.
TEST(FontToText, WorkedExampleByteForByte)
{
    EXPECT_EQ(FontToText(dialogFontAtCreation()),
              "\"object TFontWrapper\",\"  Font.Charset = DEFAULT_CHARSET\",\"  Font.Color = "
              "clWindowText\",\"  Font.Height = -11\",\"  Font.Name = 'MS Sans Serif'\",\"  "
              "Font.Style = []\",end");
}

// Reading what the program never writes.

struct ReadRow
{
    const char *name;
    // Comma text just as TextToFont receives it, already quoted, unlike the plain lines of
    // WriteRow.
    std::string text;
    Font expected;
};

class TextToFontReads : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(TextToFontReads, TheFont)
{
    const FontReading read = TextToFont(GetParam().text, ppi);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(*read.font, GetParam().expected);
}

// Assignments apply in order, so the later of two heights wins. -2147483640 is clWindowText as a
// number, which is why that row expects the unchanged default. The outermost object may be
// inherited and of an unknown class such as TAnything. A nested object's Font.Height of -40 must
// not reach the outer font, and the later inherited Memo is accepted because a Memo came before
// it. Two surrogate halves join even across a plus, while a lone half becomes U+FFFD, the bytes EF
// BF BD.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextToFontReads,
    ::testing::Values(
        ReadRow{"CarrierAloneGivesTheDefaultFont", "\"object TFontWrapper\",end", font()},
        ReadRow{"KeywordsInAnyCase",
                descriptor({"OBJECT TFontWrapper", "  font.HEIGHT = -20", "END"}),
                font([](Font &f) { f.Height = -20; })},
        ReadRow{"InheritedWithNameAndIndex",
                descriptor({"inherited Pane: TAnything [3]", "  Font.Height = -20", "end"}),
                font([](Font &f) { f.Height = -20; })},
        ReadRow{"InlineKeyword", descriptor({"Inline TFontWrapper", "  Font.Height = -20", "end"}),
                font([](Font &f) { f.Height = -20; })},
        ReadRow{"HexadecimalInteger", carrier({"  Font.Color = $0000fF"}),
                font([](Font &f) { f.Color = 0xFF; })},
        ReadRow{"NegativeNumberForSystemColour", carrier({"  Font.Color = -2147483640"}), font()},
        ReadRow{"TableIdentifiersInAnyCase",
                carrier({"  Font.Charset = greek_charset", "  Font.Color = CLRED",
                         "  Font.Pitch = FPFIXED", "  Font.Style = [FSBOLD, fsunderline]"}),
                font([](Font &f) {
                    // These are the values that greek_charset and CLRED must resolve to, although
                    // the text's letter case differs from the usual spelling.
                    f.Charset = 161, f.Color = 0xFF, f.Pitch = FontPitch::Fixed;
                    f.Style = fsBold | fsUnderline;
                })},
        ReadRow{"StringPiecesJoinedByPlus", carrier({"  Font.Name = 'Ar' + 'i'#97'l'"}),
                font([](Font &f) { f.Name = "Arial"; })},
        ReadRow{"SurrogatePairAcrossPlus", carrier({"  Font.Name = 'x'#55357 + #56832"}),
                font([](Font &f) { f.Name = "x\xF0\x9F\x98\x80"; })},
        ReadRow{"LoneSurrogateBecomesReplacement", carrier({"  Font.Name = 'x'#55357'y'"}),
                font([](Font &f) { f.Name = "x\xEF\xBF\xBDy"; })},
        ReadRow{"SizeSetsTheHeight", carrier({"  Font.Size = 12"}),
                font([](Font &f) { f.Height = -16; })},
        ReadRow{"LaterLineWins", carrier({"  Font.Height = -20", "  Font.Height = -30"}),
                font([](Font &f) { f.Height = -30; })},
        ReadRow{"EmptyNameKeepsTheName", carrier({"  Font.Name = ''"}), font()},
        ReadRow{"LongNameCut", carrier({"  Font.Name = '" + std::string(40, 'n') + "'"}),
                font([](Font &f) { f.Name = std::string(31, 'n'); })},
        ReadRow{"EmptySetClearsStyle", carrier({"  Font.Style = [fsBold]", "  Font.Style = []"}),
                font()},
        ReadRow{"CarrierPropertiesRead",
                carrier({"  Tag = 5", "  Hint = 'a hint'", "  HelpType = htKeyword",
                         "  Cursor = crHandPoint", "  IsControl = True", "  Width = 10",
                         "  Name = 'Carrier1'"}),
                font()},
        ReadRow{
            "NestedObjectsLeaveTheCarrierFont",
            descriptor({"object TFontWrapper", "  Font.Height = -20", "  object Memo: TPrinterMemo",
                        "    Font.Height = -40", "    Lines.Strings = (", "      'one'",
                        "      'two')", "    Align = alClient", "    object Inner: TFontWrapper",
                        "    end", "  end", "  inherited Memo: TPrinterMemo", "  end", "end"}),
            font([](Font &f) { f.Height = -20; })},
        ReadRow{"TextAfterTheLastEndIgnored",
                descriptor({"object TFontWrapper", "  Font.Height = -20", "end", "what ever"}),
                font([](Font &f) { f.Height = -20; })},
        ReadRow{"TokensNeedNoLineBreaks", "\"object TFontWrapper Font.Height=-20 end\"",
                font([](Font &f) { f.Height = -20; })}),
    rowName);

// Refusals, with the message the user is shown.

struct ErrorRow
{
    const char *name;
    std::string text;
    // Compared in full, line number and property path included, so rewording a message means
    // changing its rows too.
    std::string message;
};

// Instantiated twice below: one set of rows expects messages that give a line, the other messages
// that name a property, object or class. The two prefixes must differ, since googletest builds the
// test names from them.
class TextToFontRefuses : public ::testing::TestWithParam<ErrorRow>
{
};

TEST_P(TextToFontRefuses, WithMessage)
{
    const FontReading read = TextToFont(GetParam().text, ppi);
    // A refusal gives no font at all, not one filled in up to the point of the error.
    EXPECT_FALSE(read.font.has_value());
    EXPECT_EQ(read.error, GetParam().message);
}

// Opening of the message for an outer object without a name, where the class takes the name's
// place. The full property path, a colon and the reason follow. An object with a name shows that
// instead, as in "Error reading Pane.Font.Bogus".
const std::string carrierError = "Error reading TFontWrapper.";

INSTANTIATE_TEST_SUITE_P(
    TextReader, TextToFontRefuses,
    ::testing::Values(
        ErrorRow{"PlainWord", "Quiffle", "OBJECT expected on line 1"},
        ErrorRow{"EmptyText", "", "OBJECT expected on line 1"},
        ErrorRow{"MissingEquals", carrier({"  Font.Height -11"}), "'=' expected on line 2"},
        ErrorRow{"UnclosedString", carrier({"  Font.Name = 'Arial"}),
                 "Invalid string constant on line 2"},
        ErrorRow{"CodeAboveUtf16", carrier({"  Font.Name = #65536"}),
                 "Invalid string constant on line 2"},
        ErrorRow{"PlusWithoutString", carrier({"  Font.Name = 'a' + 5"}),
                 "String expected on line 2"},
        ErrorRow{"SetWithoutComma", carrier({"  Font.Style = [fsBold fsItalic]"}),
                 "',' expected on line 2"},
        ErrorRow{"SetOfReal", carrier({"  Font.Style = [1.5]"}), "Identifier expected on line 2"},
        ErrorRow{"NoValue", carrier({"  Font.Color = )"}), "Invalid property value on line 2"},
        ErrorRow{"OddBinary", carrier({"  Font.Color = {0}"}), "Invalid binary value on line 2"},
        ErrorRow{"BadIndex", descriptor({"object TFontWrapper [x]", "end"}),
                 "Number expected on line 1"},
        ErrorRow{"UnclosedIndex", descriptor({"object TFontWrapper [1", "end"}),
                 "']' expected on line 2"},
        ErrorRow{"CollectionWithoutItem", carrier({"  Font.Color = <x>"}),
                 "item expected on line 2"},
        ErrorRow{"PathEndingInDot", carrier({"  Font. = 1"}), "Identifier expected on line 2"},
        ErrorRow{"DottedValueEndingInDot", carrier({"  Font.Color = a."}),
                 "Identifier expected on line 2"},
        ErrorRow{"NoEnd", descriptor({"object TFontWrapper", "  Font.Height = -11"}),
                 "Identifier expected on line 3"},
        ErrorRow{"LineTooLong", carrier({"  Hint = '" + std::string(5000, 'x') + "'"}),
                 "Line too long on line 2"},
        ErrorRow{"TextErrorBeforeComponentError", carrier({"  Font.Bogus = 1", "  Font.Name = 'x"}),
                 "Invalid string constant on line 3"}),
    rowName);

// These texts are well formed, even the lone minus sign, and fail only when they are applied to
// objects. Numbers must fit the property: 300 exceeds a charset's byte, 4294967296 is 2 to the
// 32nd, and 2147483647 points at 96 would need a height of about 2.86 billion. Nested objects face
// stricter rules than the outermost one: their class must be known, and an inherited one needs an
// earlier object of that name. Names ignore case, so memo clashes with Memo, and the message shows
// the later spelling.
INSTANTIATE_TEST_SUITE_P(
    ComponentReader, TextToFontRefuses,
    ::testing::Values(ErrorRow{"UnknownFontProperty", carrier({"  Font.Bogus = 1"}),
                               carrierError + "Font.Bogus: Property Bogus does not exist"},
                      ErrorRow{"UnknownCarrierProperty", carrier({"  Colour = clRed"}),
                               carrierError + "Colour: Property Colour does not exist"},
                      ErrorRow{"UnknownObjectInPath", carrier({"  Brush.Color = clRed"}),
                               carrierError + "Brush.Color: Property Brush does not exist"},
                      ErrorRow{"PathThroughAValue", carrier({"  Font.Name.First = 'x'"}),
                               carrierError + "Font.Name.First: Invalid property path"},
                      ErrorRow{"StringForHeight", carrier({"  Font.Height = '11'"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"UnknownColourName", carrier({"  Font.Color = clPink"}),
                               carrierError + "Font.Color: Invalid property value"},
                      ErrorRow{"CharsetAboveAByte", carrier({"  Font.Charset = 300"}),
                               carrierError + "Font.Charset: Invalid property value"},
                      ErrorRow{"HeightBeyondThirtyTwoBits", carrier({"  Font.Height = 4294967296"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"NumberBeyondSixtyFourBits",
                               carrier({"  Font.Height = 99999999999999999999999"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"SizeBeyondThirtyTwoBits", carrier({"  Font.Size = 2147483647"}),
                               carrierError + "Font.Size: Invalid property value"},
                      ErrorRow{"SignAlone", carrier({"  Font.Height = -"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"UnknownStyle", carrier({"  Font.Style = [fsBold, fsWide]"}),
                               carrierError + "Font.Style: Invalid property value"},
                      ErrorRow{"StyleNotASet", carrier({"  Font.Style = fsBold"}),
                               carrierError + "Font.Style: Invalid property value"},
                      ErrorRow{"UnknownPitch", carrier({"  Font.Pitch = fpNarrow"}),
                               carrierError + "Font.Pitch: Invalid property value"},
                      ErrorRow{"RealValue", carrier({"  Font.Height = 1.5"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"ListValue", carrier({"  Font.Height = (1 2)"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"CollectionValue", carrier({"  Font.Height = <item end>"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"BinaryValue", carrier({"  Font.Height = {00FF}"}),
                               carrierError + "Font.Height: Invalid property value"},
                      ErrorRow{"ValueForTheWholeFont", carrier({"  Font = nil"}),
                               carrierError + "Font: Invalid property value"},
                      ErrorRow{"BadComponentName", carrier({"  Name = 'two words'"}),
                               carrierError + "Name: 'two words' is not a valid component name"},
                      ErrorRow{"NamedCarrierInMessage",
                               descriptor({"object Pane: TFontWrapper", "  Font.Bogus = 1", "end"}),
                               "Error reading Pane.Font.Bogus: Property Bogus does not exist"},
                      ErrorRow{"UnregisteredNestedClass",
                               descriptor({"object TFontWrapper", "  object Helper: TNoSuchClass",
                                           "  end", "end"}),
                               "Class TNoSuchClass not found"},
                      ErrorRow{"NestedObjectInMessage",
                               descriptor({"object TFontWrapper", "  object Memo: TPrinterMemo",
                                           "    Lines.Strings = (1)", "  end", "end"}),
                               "Error reading Memo.Lines.Strings: Invalid property value"},
                      ErrorRow{"DuplicateNestedName",
                               descriptor({"object TFontWrapper", "  object Memo: TPrinterMemo",
                                           "  end", "  object memo: TFontWrapper", "  end", "end"}),
                               "A component named memo already exists"},
                      ErrorRow{"InheritedWithoutAncestor",
                               descriptor({"object TFontWrapper", "  inherited Gone: TPrinterMemo",
                                           "  end", "end"}),
                               "Ancestor for 'Gone' not found"}),
    rowName);

} // namespace
