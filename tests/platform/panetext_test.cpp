/*
 * Checks that text put into a QPlainTextEdit comes out again with the same characters, whether it
 * goes in and out whole or in pieces. The simple tests fill a pane and read it back as text or
 * bytes. The two table-driven suites compare a piecewise path with the same work done at once:
 * filling from UTF-8 against setPaneText(), and saving to a file against encodeTextFile(). The
 * remaining tests cover saves that fail, where the old file and the error message matter. Large
 * inputs are built with repeatedLines(), so that a pane with its own layout packs them.
 */
#include "platform/panetext.h"

#include <string>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/panefill.h"
#include "platform/panelayout.h"
#include "platform/textfiles.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

TEST(PaneText, LinesJoinWithCrLfAndCharactersStayExact)
{
    QPlainTextEdit pane;
    // The no-break space is the character at risk: Qt's toPlainText() turns it into an ordinary
    // space, so paneBytes() has to read the document another way to give back c2 a0.
    pane.setPlainText(QStringLiteral("first\nsecond\u00a0line\n\nlast\n"));
    EXPECT_EQ(paneBytes(&pane), "first\r\nsecond\xc2\xa0line\r\n\r\nlast\r\n");
    pane.setPlainText(QString());
    EXPECT_EQ(paneBytes(&pane), "");
    EXPECT_TRUE(paneIsEmpty(&pane));
    pane.setPlainText(QStringLiteral("\n"));
    EXPECT_FALSE(paneIsEmpty(&pane)) << "a single line break is one line";
}

TEST(PaneText, EveryKindOfLineBreakBecomesOne)
{
    // CR LF counts as one break only in that order: the closing "\n\r" is two breaks and leaves an
    // empty line between d and e.
    EXPECT_EQ(paneTextFromBytes("a\r\nb\rc\nd\n\re"), QStringLiteral("a\nb\nc\nd\n\ne"));
    // The length is given because a view made from the bare literal would end at the NUL and hold
    // just x.
    EXPECT_EQ(paneTextFromBytes(std::string_view("x\0y", 3)).size(), 3);
}

TEST(PaneText, ProgramSetTextIsNotAnEdit)
{
    QPlainTextEdit pane;
    int changes = 0;
    QObject::connect(&pane, &QPlainTextEdit::textChanged, [&] { ++changes; });
    // The flag is raised first, so that finding it down afterwards shows that setPaneText()
    // cleared it.
    pane.document()->setModified(true);
    setPaneText(&pane, QStringLiteral("loaded"));
    EXPECT_FALSE(pane.document()->isModified());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("loaded"));
}

TEST(PaneText, BytesPutBackComeOutTheSame)
{
    QPlainTextEdit pane;
    int changes = 0;
    QObject::connect(&pane, &QPlainTextEdit::textChanged, [&] { ++changes; });
    // The byte order mark stands at the start of the second line, not of the text, where it is an
    // ordinary character that must survive.
    const std::string bytes = "caf\xc3\xa9\r\n\xef\xbb\xbfsecond\xc2\xa0line\r\n";
    setPaneBytes(&pane, bytes);
    EXPECT_EQ(paneBytes(&pane), bytes);
    EXPECT_FALSE(pane.document()->isModified());
    EXPECT_EQ(changes, 0);
}

// Filling a pane from UTF-8 a piece at a time gives the pane exactly what filling
// it from the whole text at once gives, wherever the pieces are cut.
struct Utf8FillCase
{
    const char *name;
    std::string utf8;
    // Piece size in bytes, not characters, so a cut can fall inside a UTF-8 sequence.
    std::size_t chunkBytes;
};

class PaneFillFromUtf8 : public ::testing::TestWithParam<Utf8FillCase>
{
};

TEST_P(PaneFillFromUtf8, MatchesFillingAtOnce)
{
    const Utf8FillCase &c = GetParam();
    // The reference: the same bytes decoded in one go and set as a whole.
    QPlainTextEdit whole;
    setPaneText(&whole, textFromUtf8(c.utf8));

    QPlainTextEdit pieces;
    // The pane starts with other text and a raised modified flag, so the fill has to replace the
    // one and clear the other. The counter is connected after this, so that only the fill can
    // raise it.
    pieces.setPlainText(QStringLiteral("old text\nwith lines"));
    pieces.document()->setModified(true);
    int changes = 0;
    QObject::connect(&pieces, &QPlainTextEdit::textChanged, [&] { ++changes; });
    setPaneTextFromUtf8(&pieces, c.utf8, c.chunkBytes);

    EXPECT_EQ(paneText(&pieces), paneText(&whole));
    // Compared besides the text, since lines can be held in one block with separators between them
    // and still read back as the same text.
    EXPECT_EQ(pieces.document()->blockCount(), whole.document()->blockCount());
    EXPECT_FALSE(pieces.document()->isModified());
    EXPECT_FALSE(pieces.document()->isUndoAvailable()) << "loading is not an edit to undo";
    EXPECT_EQ(pieces.textCursor().position(), 0);
    EXPECT_EQ(changes, 0);

    // The same from pieces that are let go on the way.
    QPlainTextEdit fromPieces;
    // The pieces are made from a copy, so the row's own text stays whole.
    setPaneTextFromUtf8(&fromPieces, utf8Pieces(std::string(c.utf8), c.chunkBytes));
    EXPECT_EQ(paneText(&fromPieces), paneText(&whole));
    EXPECT_FALSE(fromPieces.document()->isUndoAvailable());
}

// The sizes are chosen for where the cuts fall. With 4 bytes, "caf\xc3" ends halfway through the é
// and the next piece starts with a9; with 3, "ab\xe2" leaves two bytes of the euro sign for the
// last piece. A size of 1 << 20 is more than the text, so there is no cut. The NUL row gives its
// length, 6, because the literal would otherwise end at the first NUL, and the last row splits its
// literal because "\xa0b" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    PaneText, PaneFillFromUtf8,
    ::testing::Values(Utf8FillCase{"empty_text", "", 4},
                      Utf8FillCase{"lines_in_one_piece", "first\nsecond\n\nlast\n", 1 << 20},
                      Utf8FillCase{"lines_cut_into_small_pieces", "first\nsecond\n\nlast\n", 3},
                      Utf8FillCase{"two_byte_character_cut_in_half", "caf\xc3\xa9 au lait", 4},
                      Utf8FillCase{"four_byte_character_cut_everywhere",
                                   "a\xf0\x9f\x98\x80z\n\xf0\x9f\x98\x80", 1},
                      Utf8FillCase{"character_cut_at_the_very_end", "ab\xe2\x82\xac", 3},
                      Utf8FillCase{"byte_order_mark_stays_a_character", "\xef\xbb\xbfhello", 2},
                      Utf8FillCase{"paragraph_separator_becomes_a_break", "one\xe2\x80\xa9two", 5},
                      Utf8FillCase{"nul_bytes_kept", std::string("x\0y\0\nz", 6), 2},
                      Utf8FillCase{"no_break_space_kept",
                                   "a\xc2\xa0"
                                   "b",
                                   2}),
    rowName);

TEST(PaneText, CharactersPaneBreaksAreFoundInUtf8AsInText)
{
    // The text holds U+FDD1 twice and a paragraph separator once, so the two overloads must also
    // agree on how a repeated character is reported.
    const std::string utf8 = "a\xef\xb7\x91 b\xe2\x80\xa9 c\xef\xb7\x91";
    EXPECT_EQ(charactersPaneBreaks(utf8), charactersPaneBreaks(textFromUtf8(utf8)));
    EXPECT_EQ(charactersPaneBreaks(std::string_view("plain\ntext")), QString());
}

namespace {

struct SaveCase
{
    const char *name;
    std::string utf8; // what goes into the pane
    bool laidOut;     // by PaneLayout, which packs a big text's lines
    TextEncoding encoding;
    LineBreak lineBreak;
};

// Repeats whole lines until the text has at least the given bytes, so it may run over by less than
// one line and never ends inside a character. The line must not be empty, or the loop would not
// end.
std::string repeatedLines(std::string_view line, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += line;
    return text;
}

std::string fileBytes(const QString &path)
{
    // Opened without QIODevice::Text, so that CR LF reaches the comparison untranslated.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

// The rows run as Table/PaneSave; the plain tests named PaneSave further down do not use this
// class.
class PaneSave : public ::testing::TestWithParam<SaveCase>
{
};

// A save a piece at a time writes the bytes of the whole text encoded at once, its
// packed lines' separators turned back into line breaks, a pair of surrogates never
// cut, for pieces of any size.
TEST_P(PaneSave, WritesTheBytesOfTheWholeText)
{
    const SaveCase &c = GetParam();
    QPlainTextEdit pane;
    if (c.laidOut)
        usePaneLayout(&pane);
    setPaneTextFromUtf8(&pane, c.utf8);
    const QString text = paneText(&pane);
    // Guards the row itself: a big text with line breaks must really be packed, or the test would
    // pass without trying the separators. toRawText() is used because it leaves them as they are.
    // The row of pairs has no line break and is exempt.
    if (c.laidOut && c.utf8.size() > packedTextBytes && c.utf8.find('\n') != std::string::npos) {
        EXPECT_TRUE(pane.document()->toRawText().contains(QChar::LineSeparator))
            << "the lines were not packed";
    }
    // Pieces of 7 put many cuts in awkward places. In a row of "a" plus a surrogate pair, three
    // units each, a cut counted straight to 14 would fall between the halves of a pair.
    for (const qsizetype pieceChars : {qsizetype{7}, qsizetype{1} << 16}) {
        std::string joined;
        std::size_t pieces = 0;
        forEachPaneUtf8Piece(
            &pane,
            [&](std::string_view piece) {
                joined += piece;
                ++pieces;
            },
            pieceChars);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, over a megabyte
        // each for the big rows, on a failure.
        EXPECT_TRUE(joined == text.toStdString()) << pieceChars;
        // Shows that the text really comes in pieces, while letting them average 20000 characters
        // more than asked. The row of pairs has 360000 units: at least 17 pieces for a size of 7,
        // and 4 for 65536. An empty text needs none.
        EXPECT_GE(pieces, static_cast<std::size_t>(text.size() / (pieceChars + 20000)));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.txt"));
    const PaneFileWrite write = writePaneTextFile(path, &pane, c.encoding, c.lineBreak);
    ASSERT_TRUE(write.written) << write.written.message().toStdString();
    EXPECT_TRUE(write.unencodable.isEmpty());
    const EncodedFile whole = encodeTextFile(text, c.encoding, c.lineBreak);
    ASSERT_TRUE(whole.unencodable.isEmpty());
    EXPECT_TRUE(fileBytes(path) == whole.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PaneSave,
    ::testing::Values(
        SaveCase{"packed_crlf_utf8",
                 repeatedLines("caf\xc3\xa9 \xf0\x9f\x98\x80 words\r\nmore of them\n\n", 1500000),
                 true, TextEncoding::Utf8, LineBreak::CrLf},
        SaveCase{"packed_lf_windows1252", repeatedLines("caf\xc3\xa9 \xe2\x82\xac line\n", 1200000),
                 true, TextEncoding::Windows1252, LineBreak::Lf},
        SaveCase{"own_line_separator_cr", "one\xe2\x80\xa8same\xc2\xa0line\nnext\n", false,
                 TextEncoding::Utf8, LineBreak::Cr},
        SaveCase{"one_line_of_pairs", repeatedLines("a\xf0\x9f\x98\x80", 600000), true,
                 TextEncoding::Utf8, LineBreak::CrLf},
        SaveCase{"empty", "", false, TextEncoding::Utf8, LineBreak::CrLf}),
    rowName);

// A character the encoding cannot hold is reported, as the whole text's encoding
// reports it, and the file stays as it was.
TEST(PaneSave, WhatCannotBeEncodedLeavesTheFile)
{
    QPlainTextEdit pane;
    usePaneLayout(&pane);
    // The two characters that Windows-1252 lacks come at the very end, after more than 1500000
    // bytes that it can hold, so a save that wrote as it went would have much to undo.
    setPaneTextFromUtf8(&pane, repeatedLines("caf\xc3\xa9 line\n", 1500000) +
                                   "\xd0\x96 and \xe2\x84\x96\n");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("before");
    }
    const PaneFileWrite write =
        writePaneTextFile(path, &pane, TextEncoding::Windows1252, LineBreak::CrLf);
    EXPECT_EQ(
        write.unencodable,
        encodeTextFile(paneText(&pane), TextEncoding::Windows1252, LineBreak::CrLf).unencodable);
    EXPECT_EQ(write.unencodable, QStringLiteral("\u0416\u2116"));
    EXPECT_EQ(fileBytes(path), "before");
    // Hidden files are counted too, since a temporary file may have a name that starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "a temporary file was left";
}

// A file that cannot be created names itself, as writeTextFile() does.
TEST(PaneSave, AFileThatCannotBeCreatedIsNamed)
{
    QPlainTextEdit pane;
    pane.setPlainText(QStringLiteral("some text"));
    // The parent folder does not exist, so creating the file fails whatever the user's rights are.
    const QString path = QStringLiteral("/nonexistent-folder/quiffle/saved.txt");
    const PaneFileWrite write = writePaneTextFile(path, &pane, TextEncoding::Utf8, LineBreak::Lf);
    ASSERT_FALSE(write.written);
    EXPECT_EQ(write.written.message(), writeTextFile(path, "some text").message());
}
