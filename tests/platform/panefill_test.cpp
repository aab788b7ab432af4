// A text into a pane: its line breaks made the document's own, a big text's lines
// packed into paragraphs and read back exactly, and a big result filled after its
// first screen between turns of the event loop.
#include "platform/panefill.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/text/textfile.h"
#include "platform/panelayout.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// What the packer writes, with its two kinds of break made visible: "|" starts a
// paragraph, "~" is a line break inside one.
std::string visible(const QString &packed)
{
    std::string out;
    for (const QChar c : packed)
        out += c == QLatin1Char('\n') ? '|' : c == QChar::LineSeparator ? '~' : char(c.unicode());
    return out;
}

struct PackRow
{
    const char *name;
    std::vector<std::string> pieces;
    // The most characters that several lines may fill together in one paragraph; 0 gives each line
    // its own.
    qsizetype paragraphChars;
    std::string packed;
    std::vector<int> lines; // of each paragraph
};

class Packing : public ::testing::TestWithParam<PackRow>
{
};

TEST_P(Packing, WritesEachBreakOnceAndCountsTheLines)
{
    const PackRow &row = GetParam();
    BreakPacker packer(row.paragraphChars);
    std::string out;
    for (const std::string &piece : row.pieces) {
        // What the packer holds back must go in front of the next piece. With "a\r" and then "\nb"
        // that is the CR: written at once, it would make a break of its own and the LF a second
        // one.
        QString text = packer.held() + QString::fromStdString(piece);
        packer.pack(text);
        out += visible(text);
    }
    // Text still waiting for a next piece comes out here, so this has to precede the line counts.
    out += visible(packer.flush());
    EXPECT_EQ(out, row.packed);
    std::vector<int> lines = packer.takeEnded();
    lines.push_back(packer.linesOfLast());
    EXPECT_EQ(lines, row.lines);
}

// With a limit of 5, "ab~cd" is 2 + 1 + 2 = 5 characters and fits, while "~ef" would make 8, so ef
// starts a paragraph. A break at the end leaves an empty last line, hence 2 lines in "ef~". Where
// cd and ef come in separate pieces, cd alone would still fit after ab, but the whole line cdef
// makes 7, so the break before it cannot be settled until the rest has come.
INSTANTIATE_TEST_SUITE_P(
    BreakPacker, Packing,
    ::testing::Values(
        PackRow{"every_kind_of_break_starts_a_paragraph",
                {"a\r\nb\rc\nd\n\re"},
                0,
                "a|b|c|d||e",
                {1, 1, 1, 1, 1, 1}},
        PackRow{"cr_lf_cut_between_pieces_is_one_break", {"a\r", "\nb"}, 0, "a|b", {1, 1}},
        PackRow{"cr_at_a_piece_end_before_other_text",
                {"a\r", "b\r", "\r\n"},
                0,
                "a|b||",
                {1, 1, 1, 1}},
        PackRow{"lines_share_a_paragraph_while_they_fit", {"ab\ncd\nef\n"}, 5, "ab~cd|ef~", {2, 2}},
        PackRow{"a_long_line_has_a_paragraph_of_its_own",
                {"ab\ncdefgh\nij"},
                5,
                "ab|cdefgh|ij",
                {1, 1, 1}},
        PackRow{"a_line_cut_between_pieces_is_measured_whole",
                {"ab\ncd", "ef\ngh"},
                5,
                "ab|cdef|gh",
                {1, 1, 1}},
        PackRow{
            "a_break_cut_between_cr_and_lf_waits_too", {"ab\r", "\ncd\r", "\n"}, 6, "ab~cd~", {3}},
        PackRow{
            "a_line_too_long_already_is_not_held", {"ab\ncdefgh", "ij"}, 5, "ab|cdefghij", {1, 1}}),
    rowName);

TEST(LineSeparator, IsFoundAlsoWhenCutBetweenTwoPieces)
{
    EXPECT_TRUE(holdsLineSeparator("a\xE2\x80\xA8z"));
    // The second argument is the text just before the first: E2 from there and 80 A8 from here
    // together are U+2028 in UTF-8.
    EXPECT_TRUE(holdsLineSeparator("\x80\xA8z", "a\xE2"));
    EXPECT_TRUE(holdsLineSeparator("\xA8z", "a\xE2\x80"));
    EXPECT_FALSE(holdsLineSeparator("\xA9z", "a\xE2\x80")) << "U+2029 is another character";
    EXPECT_FALSE(holdsLineSeparator("plain text"));
}

// Lines of many lengths and kinds, with their breaks in every form, to at least
// `bytes` bytes.
std::string bigText(std::size_t bytes)
{
    // Breaks in all three forms, an empty line, and characters of two, three and four bytes for
    // pieces to cut through. The text after the lone CR never begins with LF, so that CR stays a
    // break of its own.
    const char *lines[] = {"The quick brown fox jumps over the lazy dog.\r\n",
                           "caf\xc3\xa9 na\xc3\xafve\xc2\xa0words \xf0\x9f\x98\x80 here\n", "\n",
                           "a line that ends the old way\r",
                           "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2\r\n"};
    std::string text;
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        text += lines[i % 5];
        if (i % 997 == 0)
            text += std::string(5000 + i % 3000, 'x') + "\r\n"; // longer than a paragraph
    }
    return text;
}

// The lines of a text: its line breaks and one.
int linesOf(const std::string &text)
{
    const std::string lf = withLfBreaks(text);
    return int(std::count(lf.begin(), lf.end(), '\n')) + 1;
}

class PackedPane : public ::testing::Test
{
protected:
    PackedPane()
    {
        // The layout is put in before any text; layout() below relies on it and throws
        // std::bad_cast if another kind is in place.
        usePaneLayout(&pane);
        pane.resize(400, 300);
        pane.show();
    }
    PaneLayout &layout() { return dynamic_cast<PaneLayout &>(*pane.document()->documentLayout()); }
    QTextDocument &document() { return *pane.document(); }
    QPlainTextEdit pane;
};

} // namespace

TEST_F(PackedPane, BigTextComesBackExactlyFromFewParagraphs)
{
    const std::string text = bigText(2 * packedTextBytes);
    setPaneBytes(&pane, text);
    EXPECT_TRUE(layout().linesPacked());
    EXPECT_LT(document().blockCount(), linesOf(text) / 20) << "many lines to a paragraph";
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of this size.
    EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(text));
    EXPECT_TRUE(paneText(&pane) == textFromUtf8(withLfBreaks(text)));
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(document().isUndoAvailable());
    for (QTextBlock block = document().begin(); block.isValid(); block = block.next()) {
        // A paragraph without a separator is a single line, such as the runs of x, and may be
        // longer than the limit.
        if (block.text().contains(QChar::LineSeparator)) {
            ASSERT_LE(block.length(), PaneLayout::longBlockChars)
                << "a paragraph of packed lines is laid out by Qt itself";
        }
    }
}

TEST_F(PackedPane, BigTextFromPiecesComesBackAsFromOneString)
{
    const std::string text = bigText(2 * packedTextBytes);
    QPlainTextEdit whole;
    usePaneLayout(&whole);
    setPaneBytes(&whole, text);
    // Pieces cut inside characters and between CR and LF.
    setPaneTextFromUtf8(&pane, utf8Pieces(withLfBreaks(text), 4099));
    EXPECT_TRUE(layout().linesPacked());
    EXPECT_TRUE(paneBytes(&pane) == paneBytes(&whole));
    setPaneTextFromUtf8(&pane, text, 4099);
    EXPECT_TRUE(paneBytes(&pane) == paneBytes(&whole));
}

TEST_F(PackedPane, TextWithItsOwnLineSeparatorKeepsItAndALineToEachParagraph)
{
    std::string text = bigText(2 * packedTextBytes);
    const std::size_t middle = text.size() / 2;
    // The literal is split because a hex escape takes every hex digit that follows: the a of
    // "arated" would join \xA8. The insertion is right after a break, so no line is cut, and in
    // the middle, so that with small pieces others have gone in before it.
    text.insert(text.find('\n', middle) + 1, "sep\xE2\x80\xA8"
                                             "arated\n");
    for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{4096}}) {
        SCOPED_TRACE(piece);
        setPaneTextFromUtf8(&pane, utf8Pieces(std::string(text), piece));
        EXPECT_FALSE(layout().linesPacked());
        EXPECT_EQ(document().blockCount(), linesOf(text));
        EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(text));
    }
}

TEST_F(PackedPane, LineSeparatorTypedIntoPackedTextIsALineBreakUntilThePaneIsEmptied)
{
    setPaneBytes(&pane, bigText(2 * packedTextBytes));
    QTextCursor cursor(&document());
    cursor.insertText(QStringLiteral("one") + QChar(QChar::LineSeparator) + QStringLiteral("two"));
    // The typed separator reads back as CR LF like the packed breaks; Th begins the first line of
    // bigText, as the cursor stood at position 0.
    EXPECT_EQ(paneBytes(&pane).substr(0, 10), "one\r\ntwoTh");

    // Everything removed by hand: what comes next is taken as it is.
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.insertText(QStringLiteral("one") + QChar(QChar::LineSeparator) + QStringLiteral("two"));
    EXPECT_FALSE(layout().linesPacked());
    EXPECT_EQ(paneBytes(&pane), "one\xE2\x80\xA8two");
}

TEST_F(PackedPane, ScrollBarCountsEveryLineBeforeAndAfterTheWidthChanges)
{
    const std::string text = bigText(2 * packedTextBytes);
    const int lines = linesOf(text);
    setPaneBytes(&pane, text);
    QCoreApplication::processEvents();
    // Lines wrapped at the pane's width count more, and only once laid out.
    EXPECT_GE(document().lineCount(), lines);
    EXPECT_LT(document().lineCount(), lines + lines / 4);
    // The bar's maximum falls short of the line count by about a screenful, and a pane 300 pixels
    // high shows far fewer than 100 lines.
    EXPECT_GT(pane.verticalScrollBar()->maximum(), lines - 100);
    // A new width makes paragraphs be laid out anew. If their counts fell back to one each, the
    // total would drop to the block count, less than a twentieth of the lines.
    pane.resize(300, 300);
    QCoreApplication::processEvents();
    EXPECT_GE(document().lineCount(), lines) << "Qt counts one line to a paragraph again";
    EXPECT_GT(pane.verticalScrollBar()->maximum(), lines - 100);
}

TEST_F(PackedPane, EditedParagraphIsCountedAgain)
{
    setPaneBytes(&pane, bigText(2 * packedTextBytes));
    QCoreApplication::processEvents();
    const int before = document().lineCount();
    // Far below the screen, where nothing is laid out: a paragraph split in two and
    // line breaks added to one.
    QTextBlock packed = document().findBlockByNumber(document().blockCount() / 2);
    // The paragraph in the middle may be one long line, so this steps on to one that holds packed
    // lines.
    while (!packed.text().contains(QChar::LineSeparator))
        packed = packed.next();
    QTextCursor cursor(packed);
    // In an edit block, which spares the cursor laying its paragraph out.
    cursor.beginEditBlock();
    // The LF begins a new paragraph and each separator adds a line within it: 1 + 2 gives the 3
    // more lines expected.
    cursor.insertText(QStringLiteral("a\nb") + QChar(QChar::LineSeparator) +
                      QChar(QChar::LineSeparator));
    cursor.endEditBlock();

    EXPECT_EQ(document().lineCount(), before + 3);
}

TEST_F(PackedPane, TripleClickSelectsALineWithItsBreakAsWhereEachLineIsAParagraph)
{
    const std::string start = "first line\r\nsecond line\r\nthird\r\n";
    for (const std::string &text : {start, start + bigText(2 * packedTextBytes)}) {
        setPaneBytes(&pane, text);
        SCOPED_TRACE(layout().linesPacked() ? "packed" : "a line to a paragraph");
        QCoreApplication::processEvents();
        QTextCursor second(&document());
        // CR LF is one character in the document: "first line" and its break take positions 0 to
        // 10, so 15 lies inside "second".
        second.setPosition(15);
        const QPoint at = pane.cursorRect(second).center();
        // Qt takes a press soon after a double click at the same spot as the third click.
        QTest::mouseDClick(pane.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
        QString selected = pane.textCursor().selectedText();
        // A packed line ends in a line separator, an unpacked one in a paragraph separator; made
        // alike, one expectation serves both.
        selected.replace(QChar::LineSeparator, QChar::ParagraphSeparator);
        EXPECT_EQ(selected, QStringLiteral("second line") + QChar(QChar::ParagraphSeparator));
    }
}

// Reading a pane's text: the whole text at once for many short paragraphs, paragraph
// by paragraph otherwise, in slices that never cut a character.
struct ReadRow
{
    const char *name;
    // A function, so that a big text is built when its test runs and not when the rows are
    // registered.
    std::function<QString()> text;
};

class ReadBack : public ::testing::TestWithParam<ReadRow>
{
};

TEST_P(ReadBack, GivesTheCharactersAndCrLfBreaks)
{
    const QString text = GetParam().text();
    QPlainTextEdit pane;
    setPaneText(&pane, text);
    QString expected = text;
    expected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(expected.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    PaneBytes, ReadBack,
    ::testing::Values(ReadRow{"many_short_lines",
                              [] { return QStringLiteral("ab\n\u00e9\n\n").repeated(100'000); }},
                      ReadRow{"long_lines_with_a_pair_at_every_slice_end",
                              [] {
                                  // 16383 units and a surrogate pair: the high half is at index
                                  // 16383 and the low half at 16384, so a slice of 16384 units
                                  // would cut between them.
                                  QString line = QString(16383, QLatin1Char('a')) +
                                                 QStringLiteral("\U0001F600");
                                  return (line.repeated(5) + QLatin1Char('\n')).repeated(8);
                              }},
                      ReadRow{"a_lone_surrogate_and_a_line_separator",
                              [] {
                                  return QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y") +
                                         QChar(QChar::LineSeparator) +
                                         QString(20000, QLatin1Char('z'));
                              }}),
    rowName);

// A big result goes into the pane after its first screen, a slice at a time.
class SlicedFillTest : public PackedPane
{
protected:
    // Slices are taken after this call has returned, so the shared owner goes along to keep the
    // text alive for them.
    void fill(const std::string &text)
    {
        const auto shared = std::make_shared<const std::string>(text);
        fillPaneInSlices(&pane, shared, *shared);
    }
    // Gives up after 60 seconds, so a fill that does not end fails the checks that follow instead
    // of hanging the run.
    void letItFinish()
    {
        QElapsedTimer clock;
        clock.start();
        while (paneFilling(&pane) && clock.elapsed() < 60'000)
            QCoreApplication::processEvents();
    }
};

TEST_F(SlicedFillTest, ShowsTheStartAtOnceAndTheRestBetweenTurnsOfTheLoop)
{
    const std::string text = bigText(8 * packedTextBytes);
    int changes = 0;
    QObject::connect(&pane, &QPlainTextEdit::textChanged, [&] { ++changes; });
    fill(text);
    ASSERT_TRUE(paneFilling(&pane));
    EXPECT_GT(document().characterCount(), 1000) << "the first screen is there";
    EXPECT_LT(std::size_t(document().characterCount()), text.size() / 2);
    bool turned = false;
    // A zero timer fires on a turn of the loop; turned becomes true only if that turn came before
    // the last slice went in.
    QTimer::singleShot(0, &pane, [&] { turned = paneFilling(&pane); });
    letItFinish();
    EXPECT_TRUE(turned) << "the event loop ran while the text came in";
    EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(text));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(document().isModified());
    EXPECT_FALSE(document().isUndoAvailable());
    EXPECT_TRUE(document().isUndoRedoEnabled());
    EXPECT_EQ(pane.textCursor().position(), 0);
}

TEST_F(SlicedFillTest, SmallTextGoesInAtOnce)
{
    fill("a small\r\ntext");
    EXPECT_FALSE(paneFilling(&pane));
    EXPECT_EQ(pane.toPlainText(), QStringLiteral("a small\ntext"));
}

TEST_F(SlicedFillTest, ReadingThePaneGetsAllOfIt)
{
    const std::string text = bigText(8 * packedTextBytes);
    fill(text);
    // Reading in the middle of a fill must first bring in the rest, so afterwards no fill is left.
    EXPECT_TRUE(paneText(&pane) == textFromUtf8(withLfBreaks(text)));
    EXPECT_FALSE(paneFilling(&pane));
}

TEST_F(SlicedFillTest, TheUsersFirstKeyWaitsForAllOfIt)
{
    const std::string text = bigText(8 * packedTextBytes);
    fill(text);
    // Ctrl+End on a partly filled pane would put the cursor at the end of that part, and the x
    // would land in the middle of the result.
    QTest::keyClick(&pane, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_X);
    EXPECT_FALSE(paneFilling(&pane));
    EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(text) + "x");
    EXPECT_TRUE(document().isUndoAvailable()) << "the typing is an edit";
}

TEST_F(SlicedFillTest, TextPutIntoThePaneMeanwhileEndsTheFill)
{
    fill(bigText(8 * packedTextBytes));
    setPaneText(&pane, QStringLiteral("another text"));
    // If the old fill were still running, its remaining slices would come in here and spoil the
    // text.
    letItFinish();
    EXPECT_EQ(paneText(&pane), QStringLiteral("another text"));
    // A fill cut short does not reach its normal end, and undo must be on all the same.
    EXPECT_TRUE(document().isUndoRedoEnabled());

    fill(bigText(8 * packedTextBytes));
    // Shorter than the first text, so slices left over from the first fill would show as extra
    // text.
    const std::string second = bigText(3 * packedTextBytes);
    fill(second);
    letItFinish();

    EXPECT_TRUE(paneBytes(&pane) == withCrLfBreaks(second)) << "a new fill replaces the one before";
}
