/*
 * Checks how the bytes of a text file turn into pane text and back again. Decoding takes bytes
 * that are valid UTF-8 as they are and reads anything else as Windows-1252; either way the text
 * gets LF breaks, and the encoding and break form come back beside it. The round-trip tests hand
 * all three to the encoder and expect the file's bytes again, while other tests cover the
 * characters an encoding cannot hold. The last suite feeds one encoder object the same text in
 * pieces and holds it to the result of the whole-text call.
 */
#include "core/text/textfile.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/files/filereader.h"
#include "core/files/filewriter.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The bytes are a std::string because some rows contain NUL. Those rows go through bytes(), since
// a conversion from a plain literal would stop at the first NUL.
struct BytesRow
{
    const char *name;
    std::string bytes;
};

} // namespace

class ValidUtf8 : public ::testing::TestWithParam<BytesRow>
{
};

TEST_P(ValidUtf8, IsAccepted)
{
    EXPECT_TRUE(isValidUtf8(GetParam().bytes));
}

// The boundary rows sit on the edges of the encoding: c2 80 is U+0080, e0 a0 80 is U+0800, ed 9f
// bf is U+D7FF, ee 80 80 is U+E000 and f4 8f bf bf is U+10FFFF. In the last row the first two-byte
// character starts at offset 8, right after eight ASCII bytes, where a check that steps over ASCII
// in eights has to slow down again.
INSTANTIATE_TEST_SUITE_P(
    Rows, ValidUtf8,
    ::testing::Values(BytesRow{"Empty", ""}, BytesRow{"Ascii", "plain text\r\n"},
                      BytesRow{"NulByte", bytes("a\0b")}, BytesRow{"TwoBytes", "caf\xc3\xa9"},
                      BytesRow{"LowestTwoByte", "\xc2\x80"}, BytesRow{"ThreeBytes", "\xe2\x82\xac"},
                      BytesRow{"LowestThreeByte", "\xe0\xa0\x80"},
                      BytesRow{"LastBeforeSurrogates", "\xed\x9f\xbf"},
                      BytesRow{"FirstAfterSurrogates", "\xee\x80\x80"},
                      BytesRow{"NonCharacterFFFF", "\xef\xbf\xbf"},
                      BytesRow{"FourBytes", "\xf0\x9f\x98\x80"},
                      BytesRow{"HighestCodePoint", "\xf4\x8f\xbf\xbf"},
                      BytesRow{"ByteOrderMark", "\xef\xbb\xbftext"},
                      BytesRow{"LongAsciiThenTwoBytesAcrossEightByteRuns",
                               "eight by\xc3\xa9tes of ascii, caf\xc3\xa9"}),
    rowName);

class InvalidUtf8 : public ::testing::TestWithParam<BytesRow>
{
};

TEST_P(InvalidUtf8, IsRejected)
{
    EXPECT_FALSE(isValidUtf8(GetParam().bytes));
}

// Overlong rows spell a small code in too many bytes: c0 af would be 0x2F, c1 bf 0x7F, e0 9f bf
// 0x7FF and f0 8f bf bf U+FFFF. The surrogate rows are U+D800 and U+DFFF, and f4 90 80 80 would be
// U+110000, one past the last code point. Two rows put the bad byte after exactly eight or sixteen
// ASCII bytes, so that skipping ASCII in blocks cannot skip it too.
INSTANTIATE_TEST_SUITE_P(
    Rows, InvalidUtf8,
    ::testing::Values(BytesRow{"LoneLeadByte", "a\xc3 b"}, BytesRow{"LeadByteAtTheEnd", "ab\xc3"},
                      BytesRow{"StrayByteAfterEightAscii", "abcdefgh\xff"},
                      BytesRow{"LeadByteCutAfterSixteenAscii", "abcdefghijklmnop\xe2\x82"},
                      BytesRow{"LoneContinuationByte", "\x80"}, BytesRow{"OverlongNul", "\xc0\x80"},
                      BytesRow{"OverlongSlash", "\xc0\xaf"},
                      BytesRow{"OverlongTwoByteLead", "\xc1\xbf"},
                      BytesRow{"OverlongThreeByte", "\xe0\x9f\xbf"},
                      BytesRow{"OverlongFourByte", "\xf0\x8f\xbf\xbf"},
                      BytesRow{"HighSurrogate", "\xed\xa0\x80"},
                      BytesRow{"LowSurrogate", "\xed\xbf\xbf"},
                      BytesRow{"PastTheLastCodePoint", "\xf4\x90\x80\x80"},
                      BytesRow{"LeadByteF5", "\xf5\x80\x80\x80"}, BytesRow{"ByteFF", "\xff"},
                      BytesRow{"TruncatedThreeByte", "\xe2\x82"},
                      BytesRow{"TruncatedFourByteBeforeAscii", "\xf0\x9f\x98x"},
                      BytesRow{"Windows1252Text", "caf\xe9"}),
    rowName);

// From 0xa0 up a byte is its own code point, so 0xe9 becomes U+00E9, written c3 a9. Between 0x80
// and 0x9f the table decides: 0x80 is U+20AC. The five bytes that have no character there, 0x81,
// 0x8d, 0x8f, 0x90 and 0x9d, become the control codes of the same number, which is what lets them
// be written back.
TEST(Windows1252, MapsEveryByteToItsCharacter)
{
    const struct
    {
        unsigned char byte;
        const char *utf8;
    } rows[] = {
        {0x41, "A"},        {0x80, "\xe2\x82\xac"}, {0x81, "\xc2\x81"},
        {0x8a, "\xc5\xa0"}, {0x8d, "\xc2\x8d"},     {0x8f, "\xc2\x8f"},
        {0x90, "\xc2\x90"}, {0x93, "\xe2\x80\x9c"}, {0x99, "\xe2\x84\xa2"},
        {0x9d, "\xc2\x9d"}, {0x9f, "\xc5\xb8"},     {0xa0, "\xc2\xa0"},
        {0xe9, "\xc3\xa9"}, {0xff, "\xc3\xbf"},
    };
    // The byte is printed as an int on failure, since an unsigned char would be streamed as a raw
    // character.
    for (const auto &row : rows)
        EXPECT_EQ(windows1252ToUtf8(std::string(1, static_cast<char>(row.byte))), row.utf8)
            << int(row.byte);
}

TEST(Windows1252, EveryByteComesBackWhenEncoded)
{
    std::string all;
    // CR and LF are left out because decoding turns both into LF and encoding then writes CR LF,
    // so they could not come back as single bytes. The other 254 bytes must.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            all += static_cast<char>(b);
    const DecodedText decoded = decodeTextFile(all);
    // 0x80 follows 0x7f here with no lead byte before it, so the string is not valid UTF-8 and the
    // fallback is taken. Without that the rest of the test would not exercise Windows-1252 at all.
    ASSERT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(isValidUtf8(decoded.text));
    const EncodedText encoded = encodeTextFile(decoded.text, TextEncoding::Windows1252);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, all);
}

// CR LF counts as one break, but LF CR as two, because a CR joins only with an LF that comes after
// it. So "a\r\r\nb" holds a lone CR and then a CR LF, giving two breaks, and "\r\n\n\r" gives
// three.
TEST(LineBreaks, EachFormBecomesOneBreak)
{
    const struct
    {
        const char *file;
        const char *pane;
    } rows[] = {
        {"a\r\nb", "a\nb"},
        {"a\rb", "a\nb"},
        {"a\nb", "a\nb"},
        {"a\n\rb", "a\n\nb"},
        {"a\r\r\nb", "a\n\nb"},
        {"a\r\n\r\n", "a\n\n"},
        {"\r", "\n"},
        {"\r\n\n\r", "\n\n\n"},
        {"no break", "no break"},
        // Each kind of break looked for afresh after the other kind ran out.
        {"one\ntwo\nthree\rfour\rfive\r\nsix\n", "one\ntwo\nthree\nfour\nfive\nsix\n"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(withLfBreaks(row.file), row.pane) << row.file;
}

// A CR LF already in the text must not grow into CR CR LF, and a lone CR also becomes CR LF. Text
// without a final break gets none added.
TEST(LineBreaks, PaneTextIsWrittenWithCrLfAndNothingAdded)
{
    EXPECT_EQ(withCrLfBreaks("a\nb"), "a\r\nb");
    EXPECT_EQ(withCrLfBreaks("a\nb\n"), "a\r\nb\r\n");
    EXPECT_EQ(withCrLfBreaks("\n\n"), "\r\n\r\n");
    EXPECT_EQ(withCrLfBreaks("a\r\nb\rc"), "a\r\nb\r\nc") << "breaks already in CR LF form";
    EXPECT_EQ(withCrLfBreaks(""), "");
}

TEST(DecodeTextFile, ValidUtf8StaysAsItIs)
{
    const DecodedText decoded = decodeTextFile("caf\xc3\xa9 \xe2\x82\xac\r\nline");
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
    EXPECT_EQ(decoded.text, "caf\xc3\xa9 \xe2\x82\xac\nline");
}

// The mark stays in the text as ef bb bf, so that saving writes it back and the file keeps its
// first three bytes.
TEST(DecodeTextFile, ByteOrderMarkStaysAsText)
{
    EXPECT_EQ(decodeTextFile("\xef\xbb\xbfhi").text, "\xef\xbb\xbfhi");
    // A UTF-16 mark is not valid UTF-8: its bytes become Windows-1252 characters.
    const DecodedText utf16 = decodeTextFile(bytes("\xff\xfeh\0"));
    EXPECT_EQ(utf16.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(utf16.text, bytes("\xc3\xbf\xc3\xbeh\0"));
}

TEST(DecodeTextFile, KeepsTextAfterNulBytes)
{
    const std::string file = bytes("before\0after\r\n\0\0end");
    const DecodedText decoded = decodeTextFile(file);
    EXPECT_EQ(decoded.text, bytes("before\0after\n\0\0end"));
    // No break form is passed, so the default CR LF applies; it matches the one break in this
    // file. The NUL bytes must not end the text on the way in or out.
    EXPECT_EQ(encodeTextFile(decoded.text, decoded.encoding).bytes, file);
}

TEST(DecodeTextFile, EmptyFileIsEmptyUtf8Text)
{
    const DecodedText decoded = decodeTextFile("");
    EXPECT_EQ(decoded.text, "");
    EXPECT_EQ(decoded.encoding, TextEncoding::Utf8);
}

TEST(EncodeTextFile, Windows1252TakesTheCharactersItHas)
{
    // Traced through: c3 a9 becomes e9, the euro sign e2 82 ac becomes 80, LF becomes CR LF and
    // U+0178, written c5 b8, becomes 9f.
    const EncodedText encoded =
        encodeTextFile("caf\xc3\xa9 \xe2\x82\xac\n\xc5\xb8", TextEncoding::Windows1252);
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, "caf\xe9 \x80\r\n\x9f");
}

TEST(EncodeTextFile, ReportsCharactersWindows1252CannotHold)
{
    // Typed into a document read as Windows-1252: the save must not drop them.
    const std::string text = "snow \xe2\x98\x83, \xe6\x97\xa5\xe6\x9c\xac \xe2\x98\x83 "
                             "\xf0\x9f\x98\x80 \xc2\x80";
    const EncodedText encoded = encodeTextFile(text, TextEncoding::Windows1252);
    EXPECT_FALSE(encoded.ok());
    // One character that does not fit empties the whole result, so that a partly encoded text can
    // never be taken for a file to save.
    EXPECT_EQ(encoded.bytes, "");
    // Each character is listed once, in order of first appearance: the snowman U+2603 occurs twice
    // but is reported once. U+0080 is refused because byte 0x80 already stands for the euro sign.
    EXPECT_EQ(encoded.unencodable,
              (std::vector<char32_t>{0x2603, 0x65E5, 0x672C, 0x1F600, 0x0080}));
    EXPECT_TRUE(encodeTextFile(text, TextEncoding::Utf8).ok());
}

TEST(EncodeTextFile, ReportsAtMostAFewDozenCharacters)
{
    std::string text;
    // Builds 1000 different characters by hand as three-byte UTF-8, which suits this range as it
    // lies between U+0800 and U+FFFF. U+4E00 gives e4 b8 80.
    for (char32_t c = 0x4E00; c < 0x4E00 + 1000; ++c) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    const EncodedText encoded = encodeTextFile(text, TextEncoding::Windows1252);
    EXPECT_EQ(encoded.unencodable.size(), maxReportedCharacters);
    // When the list is full it is the earliest characters that are kept.
    EXPECT_EQ(encoded.unencodable.front(), 0x4E00u);
}

// Files with CR LF breaks come back byte for byte after being opened and saved,
// whatever their bytes.
class TextFileRoundTrip : public ::testing::TestWithParam<BytesRow>
{
};

// Goes the whole way a document goes: from disk to bytes, to pane text, back to bytes and onto
// disk over the same file. The result of each step is asserted before the next step uses it.
TEST_P(TextFileRoundTrip, OpenedAndSavedFileIsUnchanged)
{
    TempFolder temp;
    writeFile(temp / "doc.txt", GetParam().bytes);
    const FileRead read = readWholeFile(temp / "doc.txt");
    ASSERT_TRUE(read.error.ok());
    const DecodedText pane = decodeTextFile(read.bytes);
    EXPECT_TRUE(isValidUtf8(pane.text)) << "the pane needs UTF-8";
    // The encoding and break form found on opening must both be passed on. With the default form
    // the LF and CR rows would come back with CR LF breaks.
    const EncodedText saved = encodeTextFile(pane.text, pane.encoding, pane.lineBreak);
    ASSERT_TRUE(saved.ok());
    ASSERT_TRUE(writeFileAtomically(temp / "doc.txt", saved.bytes).ok());
    EXPECT_EQ(contentsOf(temp / "doc.txt"), GetParam().bytes);
}

// No row mixes break forms, as saving writes a single form and a mixed file would change. The rows
// that are not valid UTF-8 come back because every byte has a Windows-1252 reading that can be
// reversed.
INSTANTIATE_TEST_SUITE_P(
    Rows, TextFileRoundTrip,
    ::testing::Values(BytesRow{"Windows1252", "caf\xe9\r\n\x80 \x81\r\n"},
                      BytesRow{"InvalidUtf8", "lone \xc3\r\noverlong \xc0\xaf\r\nend"},
                      BytesRow{"SurrogateBytes", "\xed\xa0\x80\r\n"},
                      BytesRow{"Utf8", "caf\xc3\xa9\r\n\xe2\x82\xac\r\n"},
                      BytesRow{"Utf8WithByteOrderMark", "\xef\xbb\xbf\x41\r\n"},
                      BytesRow{"NulBytes", bytes("a\0b\r\n\0")},
                      BytesRow{"UndefinedWindows1252Bytes", "\x81\x8d\x8f\x90\x9d\r\n"},
                      BytesRow{"LfUtf8", "caf\xc3\xa9\nline\n"},
                      BytesRow{"LfWindows1252", "caf\xe9\nline\n"},
                      BytesRow{"CrUtf8", "caf\xc3\xa9\rline\r"},
                      BytesRow{"CrWindows1252", "caf\xe9\rline\r"}, BytesRow{"Empty", ""}),
    rowName);

namespace {

struct BreakRow
{
    const char *name;
    std::string file;
    // The form of the first break in the file, or CR LF when it has none.
    LineBreak form;
    std::string saved;
};

} // namespace

// A document writes every break in the form of its file's first break.
class LineBreakForm : public ::testing::TestWithParam<BreakRow>
{
};

// The form is read from the raw file bytes, since the decoded text has only LF breaks and no
// longer shows it. It has to travel beside the text to the encoder.
TEST_P(LineBreakForm, IsReadOffTheFileAndWrittenBack)
{
    const BreakRow &row = GetParam();
    const DecodedText decoded = decodeTextFile(row.file);
    EXPECT_EQ(decoded.lineBreak, row.form);
    EXPECT_EQ(firstLineBreak(row.file), row.form);
    const EncodedText saved = encodeTextFile(decoded.text, decoded.encoding, decoded.lineBreak);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.bytes, row.saved);
}

// In a mixed file the later breaks give way to the first: "a\rb\r\nc\n" is decoded to "a\nb\nc\n"
// and saved as "a\rb\rc\r". A CR at the very end counts as a lone CR, as no LF follows it.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineBreakForm,
    ::testing::Values(
        BreakRow{"LfStaysLf", "a\nb\n", LineBreak::Lf, "a\nb\n"},
        BreakRow{"CrStaysCr", "a\rb\r", LineBreak::Cr, "a\rb\r"},
        BreakRow{"CrLfStaysCrLf", "a\r\nb\r\n", LineBreak::CrLf, "a\r\nb\r\n"},
        BreakRow{"LfWithoutAFinalBreak", "a\nb", LineBreak::Lf, "a\nb"},
        BreakRow{"LoneCrAtTheEnd", "a\r", LineBreak::Cr, "a\r"},
        BreakRow{"MixedStartingWithLf", "a\nb\r\nc\rd", LineBreak::Lf, "a\nb\nc\nd"},
        BreakRow{"MixedStartingWithCrLf", "a\r\nb\nc\rd", LineBreak::CrLf, "a\r\nb\r\nc\r\nd"},
        BreakRow{"MixedStartingWithCr", "a\rb\r\nc\n", LineBreak::Cr, "a\rb\rc\r"},
        BreakRow{"LfCrIsTwoLfBreaks", "a\n\rb", LineBreak::Lf, "a\n\nb"},
        BreakRow{"MixedWindows1252", "caf\xe9\nx\r\ny", LineBreak::Lf, "caf\xe9\nx\ny"},
        BreakRow{"NoBreakKeepsCrLf", "one line", LineBreak::CrLf, "one line"},
        BreakRow{"EmptyKeepsCrLf", "", LineBreak::CrLf, ""}),
    rowName);

namespace {

struct FormsRow
{
    const char *name;
    std::string file;
    std::vector<LineBreak> forms; // in order of first appearance
};

} // namespace

// A file whose breaks are not all of one form cannot be saved back byte for byte:
// the opening warns when more than one form is found.
class LineBreakForms : public ::testing::TestWithParam<FormsRow>
{
};

// The list comes from the raw bytes, and decoding must carry the same list, so that a caller who
// opens a file need not scan it again.
TEST_P(LineBreakForms, AreListedInOrderOfFirstAppearance)
{
    const FormsRow &row = GetParam();
    EXPECT_EQ(lineBreakForms(row.file), row.forms);
    EXPECT_EQ(decodeTextFile(row.file).lineBreakForms, row.forms);
    // A file without breaks has an empty list, on which front() is undefined, although
    // firstLineBreak still answers CR LF for it.
    if (!row.forms.empty()) {
        EXPECT_EQ(row.forms.front(), firstLineBreak(row.file)) << "saving writes the first form";
    }
}

// A form is listed once however often it returns: "a\r\nb\nc\r\n" gives CR LF and LF. The CR of a
// CR LF pair is not a CR form of its own, but in LF CR the two stand apart and both are listed.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineBreakForms,
    ::testing::Values(
        FormsRow{"NoBreak", "one line", {}}, FormsRow{"Empty", "", {}},
        FormsRow{"OnlyCrLf", "a\r\nb\r\nc\r\n", {LineBreak::CrLf}},
        FormsRow{"OnlyLf", "a\nb\n", {LineBreak::Lf}},
        FormsRow{"OnlyCr", "a\rb\r", {LineBreak::Cr}},
        FormsRow{"CrLfThenLf", "a\r\nb\nc\r\n", {LineBreak::CrLf, LineBreak::Lf}},
        FormsRow{"LfThenCrLf", "a\nb\r\n", {LineBreak::Lf, LineBreak::CrLf}},
        FormsRow{"LfCrIsAnLfAndACr", "a\n\rb", {LineBreak::Lf, LineBreak::Cr}},
        FormsRow{"CrAtTheVeryEnd", "a\r\nb\r", {LineBreak::CrLf, LineBreak::Cr}},
        FormsRow{"AllThree", "a\rb\r\nc\nd\r", {LineBreak::Cr, LineBreak::CrLf, LineBreak::Lf}},
        FormsRow{"Windows1252", "caf\xe9\r\nx\ny", {LineBreak::CrLf, LineBreak::Lf}}),
    rowName);

TEST(LineBreakForms, AMixAfterALongUniformStretchIsFound)
{
    // The only LF break comes after 600,000 bytes of CR LF lines, so looking at just the start of
    // a file would miss it.
    std::string file;
    for (int i = 0; i < 100000; ++i)
        file += "line\r\n";
    file += "last\n";
    EXPECT_EQ(lineBreakForms(file), (std::vector<LineBreak>{LineBreak::CrLf, LineBreak::Lf}));
}

TEST(LineBreaks, TextNeverReadFromAFileIsWrittenWithCrLf)
{
    EXPECT_EQ(encodeTextFile("typed\nlines\n", TextEncoding::Utf8).bytes, "typed\r\nlines\r\n");
}

// The 0xe9 in every line makes the file Windows-1252, and each one grows to two bytes in the text.
// All the conversions therefore work on a large input with changes throughout, where a step that
// moved the rest of the text for each change would take very long.
TEST(TextFile, LargeTextDecodesAndEncodesInLinearTime)
{
    std::string file;
    for (int i = 0; i < 200000; ++i)
        file += "Line with caf\xe9 and a few more words to make it longer\r\n";
    const DecodedText decoded = decodeTextFile(file); // about 11 MB
    ASSERT_EQ(decoded.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(encodeTextFile(decoded.text, decoded.encoding).bytes, file);
}

namespace {

struct PiecesRow
{
    const char *name;
    std::string text; // pane text: UTF-8 with "\n" breaks, and what else a pane holds
    TextEncoding encoding;
    LineBreak lineBreak;
};

// Every 40th character of a run of letters Windows-1252 cannot hold, some twice:
// more than are reported.
std::string manyUnencodable()
{
    std::string text;
    // Fifty different letters, U+0400 to U+0431. Where the code is a multiple of three, first at
    // U+0402 (1026), U+0400 follows again with a break; elsewhere " y " follows. The repeats check
    // that a character already reported in an earlier piece is not listed again.
    for (char32_t c = 0x0400; c < 0x0400 + 50; ++c) {
        appendUtf8(text, c);
        text += c % 3 == 0 ? "\xd0\x80 x\n" : " y ";
    }
    return text;
}

// The text cut into pieces of `size` bytes, then of sizes that run 1, 2, 3 and
// over; each way through an encoder.
EncodedText byPieces(const PiecesRow &row, const std::vector<std::size_t> &cuts)
{
    // One encoder takes all the pieces, so whatever it has to remember from one to the next, such
    // as half a character, lives in this object.
    TextFileEncoder encoder(row.encoding, row.lineBreak);
    std::string out;
    std::size_t at = 0;
    // The cuts are offsets into the text and must ascend and stay within it, because cut - at is
    // unsigned. Cuts 3 and 6 in a text of 7 bytes give pieces of 3, 3 and 1.
    for (const std::size_t cut : cuts) {
        encoder.encode(std::string_view(row.text).substr(at, cut - at), out);
        at = cut;
    }
    // The rest after the last cut may be empty. finish comes after it, once no more text can
    // follow.
    encoder.encode(std::string_view(row.text).substr(at), out);
    encoder.finish(out);
    // Output from pieces before a failure may already be in out. It is dropped here to match
    // encodeTextFile, which gives no bytes when a character cannot be encoded.
    return {encoder.ok() ? out : std::string(), encoder.unencodable()};
}

} // namespace

class EncodedByPieces : public ::testing::TestWithParam<PiecesRow>
{
};

// Every cut between two bytes, one at a time and all together: CR LF, a character
// and the report of characters that cannot be encoded are whole again.
TEST_P(EncodedByPieces, GiveTheBytesOfTheWholeText)
{
    const PiecesRow &row = GetParam();
    const EncodedText whole = encodeTextFile(row.text, row.encoding, row.lineBreak);
    // The cuts at 0 and at the full size make an empty first or last piece, which must change
    // nothing. The assertions here stop at the first cut that differs.
    for (std::size_t cut = 0; cut <= row.text.size(); ++cut) {
        const EncodedText pieces = byPieces(row, {cut});
        ASSERT_EQ(pieces.bytes, whole.bytes) << "cut at " << cut;
        ASSERT_EQ(pieces.unencodable, whole.unencodable) << "cut at " << cut;
    }
    // Pieces of one byte spread a four-byte character over four calls, so a part has to be carried
    // over more than one piece.
    for (const std::size_t size : {1u, 2u, 3u, 5u}) {
        std::vector<std::size_t> cuts;
        for (std::size_t at = size; at < row.text.size(); at += size)
            cuts.push_back(at);
        const EncodedText pieces = byPieces(row, cuts);
        EXPECT_EQ(pieces.bytes, whole.bytes) << "pieces of " << size;
        EXPECT_EQ(pieces.unencodable, whole.unencodable) << "pieces of " << size;
    }
}

// The rows hold what a cut can split: CR LF pairs inside the pane text, characters of two to four
// bytes, and characters that Windows-1252 lacks. In the row windows1252_unencodable U+0416 occurs
// twice and must be reported once, before U+0417.
INSTANTIATE_TEST_SUITE_P(
    Table, EncodedByPieces,
    ::testing::Values(
        PiecesRow{"utf8_crlf", "one\ntwo caf\xc3\xa9\n\xf0\x9f\x98\x80\n", TextEncoding::Utf8,
                  LineBreak::CrLf},
        PiecesRow{"utf8_lf_with_cr_kept", "a\r\nb\rc\n\r\n\r", TextEncoding::Utf8, LineBreak::Lf},
        PiecesRow{"utf8_cr", "\xe2\x80\xa8 sep\n\nend", TextEncoding::Utf8, LineBreak::Cr},
        PiecesRow{"windows1252", "caf\xc3\xa9 \xe2\x82\xac\n\xc5\xb8\r\n",
                  TextEncoding::Windows1252, LineBreak::CrLf},
        PiecesRow{"windows1252_unencodable", "a \xd0\x96 b\n\xe2\x82\xac \xd0\x96\xd0\x97\n",
                  TextEncoding::Windows1252, LineBreak::Lf},
        PiecesRow{"windows1252_more_than_reported", manyUnencodable(), TextEncoding::Windows1252,
                  LineBreak::CrLf}),
    rowName);
