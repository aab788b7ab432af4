// The print layout control: its lines, wrapped at its width in its font.
#include "ui/printermemo.h"

#include <random>
#include <string>

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include "platform/panetext.h"
#include "tests/support/rows.h"
using namespace quiffle;
using namespace quiffle::testing;

namespace {

// One layout of the whole paragraph, as Qt's own wrapping gives it.
QStringList wrappedAtOnce(const TPrinterMemo &memo, const QString &paragraph)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tabs have to be as wide here as in the control, or lines with tabs would break at other
    // places; randomWords puts in a tab after about one word in nine.
    option.setTabStopDistance(8.0 * QFontMetricsF(memo.font()).averageCharWidth());
    QTextLayout layout(paragraph, memo.font());
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    // The text has the control's width less the frame and the document margin on both sides: with
    // a frame of 1 and a margin of 4, a control 400 wide leaves 390.
    const qreal width =
        memo.width() - 2.0 * memo.frameWidth() - 2.0 * memo.document()->documentMargin();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it is set before textStart and
        // textLength are read. Once the text is used up, createLine returns an invalid line and
        // the loop ends.
        line.setLineWidth(width);
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Words of 1 to 14 letters, each followed by a space or a tab, the last one too. The output of
// mt19937 is fixed by the standard and is reduced with plain remainders, so a seed gives the same
// text with any standard library.
QString randomWords(int count, unsigned seed)
{
    std::mt19937 random(seed);
    QString text;
    for (int i = 0; i < count; ++i) {
        const int length = 1 + static_cast<int>(random() % 14);
        for (int j = 0; j < length; ++j)
            text += QChar(u'a' + static_cast<char16_t>(random() % 26));
        text += (random() % 9 == 0) ? QStringLiteral("\t") : QStringLiteral(" ");
    }
    return text;
}

// The paragraph is made by the test that lays it out, not by every test process
// at start-up.
struct MemoCase
{
    std::string name;
    QString (*text)();
    int width;
};

class PrinterMemoTest : public ::testing::TestWithParam<MemoCase>
{
protected:
    TPrinterMemo memo{nullptr};
    // GetParam is already valid while the fixture is constructed, so the text exists before SetUp
    // and stays the same for the comparison.
    const QString text = GetParam().text();
    void SetUp() override
    {
        memo.setFont(QFont(QStringLiteral("Liberation Serif"), 11));
        memo.resize(GetParam().width, 100);
        memo.setPlainText(text);
    }
};

TEST_P(PrinterMemoTest, LinesAreThoseOfOneLayoutOfTheWholeParagraph)
{
    EXPECT_EQ(memo.lines().text, wrappedAtOnce(memo, text));
}

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, PrinterMemoTest,
    ::testing::Values(MemoCase{"shortSentence",
                               [] { return QStringLiteral("The quick brown fox."); }, 300},
                      MemoCase{"manyWindowsOfWords", [] { return randomWords(6000, 1); }, 400},
                      MemoCase{"narrowControl", [] { return randomWords(3000, 2); }, 60},
                      MemoCase{"wideControl", [] { return randomWords(3000, 3); }, 3000},
                      MemoCase{"longWordsAmongShortOnes",
                               [] {
                                   // The run of 20000 letters has no place to break at a word, so
                                   // it must be cut inside; the first word after it joins on
                                   // without a space.
                                   return randomWords(500, 4) + QString(20000, QLatin1Char('y')) +
                                          randomWords(500, 5);
                               },
                               400}),
    rowName);

TEST(PrinterMemo, MegabyteLineWithoutSpacesIsBrokenWithinTheWidthAndKeptWhole)
{
    TPrinterMemo memo(nullptr);
    memo.setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    memo.resize(500, 100);
    const QString line(1 << 20, QLatin1Char('x'));
    memo.setPlainText(line);
    const QStringList lines = memo.lines().text;
    // The line has 1048576 characters, so 1000 lines would still mean over 1000 characters in
    // each, far more than 500 pixels hold.
    ASSERT_GT(lines.size(), 1000);
    EXPECT_EQ(lines.join(QString()), line);
    const QFontMetricsF metrics(memo.font());
    // An assertion stops at the first line that is too wide instead of reporting thousands of
    // them.
    for (const QString &l : lines)
        ASSERT_LE(metrics.horizontalAdvance(l), 500.0);
}

TEST(PrinterMemo, FinalLineBreakGivesNoEmptyLastLineButALoneBreakIsOneLine)
{
    TPrinterMemo memo(nullptr);
    memo.resize(500, 100);
    memo.setPlainText(QStringLiteral("one\ntwo\n"));
    EXPECT_EQ(memo.lines().text, (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    memo.setPlainText(QStringLiteral("\n"));
    // The expected list holds one empty string, unlike the empty list that the empty text gives
    // below.
    EXPECT_EQ(memo.lines().text, QStringList{QString()});
    memo.setPlainText(QString());
    EXPECT_TRUE(memo.lines().text.isEmpty());
    EXPECT_TRUE(memo.lines().rightToLeft.isEmpty());
}

TEST(PrinterMemo, EveryLineTakesTheDirectionOfItsParagraph)
{
    TPrinterMemo memo(nullptr);
    memo.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    memo.resize(120, 100);
    // Hebrew, then English, then Arabic that starts with a digit (not a strong letter).
    const QString hebrew =
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ").repeated(6);
    const QString english = QStringLiteral("hello world ").repeated(6);
    const QString arabic =
        QStringLiteral("12 \u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645 ").repeated(6);
    memo.setPlainText(hebrew + QLatin1Char('\n') + english + QLatin1Char('\n') + arabic);
    const MemoLines lines = memo.lines();
    ASSERT_EQ(lines.rightToLeft.size(), lines.text.size());
    EXPECT_GT(lines.text.size(), 6) << "each paragraph wraps";
    const QStringList paragraphs{hebrew, english, arabic};
    qsizetype at = 0;
    // Lines carry no paragraph number, so they are gathered until they are as long as the
    // paragraph. This works because a wrapped line keeps the spaces at its end. Only paragraph 1,
    // the English one, runs left to right.
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        QString joined;
        while (joined.size() < paragraphs[p].size() && at < lines.text.size()) {
            EXPECT_EQ(lines.rightToLeft[at], p != 1) << "line " << at;
            joined += lines.text[at++];
        }
        EXPECT_EQ(joined, paragraphs[p]) << "paragraph " << p;
    }
    // Catches surplus lines after the last paragraph, which the loop would pass over.
    EXPECT_EQ(at, lines.text.size());
}

} // namespace

namespace {

struct PartsCase
{
    std::string name;
    QString text;
};

class LinesOfParts : public ::testing::TestWithParam<PartsCase>
{
};

} // namespace

// A print job lays the pane's text out a part at a time: the lines and their
// directions are those of the whole text laid out at once, for parts of any size.
TEST_P(LinesOfParts, AreTheLinesOfTheWholeText)
{
    QPlainTextEdit pane;
    pane.setPlainText(GetParam().text);
    TPrinterMemo memo(nullptr);
    memo.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    memo.resize(120, 100);
    memo.setPlainText(paneText(&pane));
    const MemoLines whole = memo.lines();
    // One character gives the smallest parts, nine gives small ones, and 2097152 is longer than
    // any text in the table, so that it goes through in one part.
    for (const qsizetype partChars : {qsizetype{1}, qsizetype{9}, qsizetype{1} << 21}) {
        MemoLines joined;
        int lastParts = 0;
        forEachPaneTextPart(
            &pane,
            [&](const QString &part, bool last) {
                lastParts += last ? 1 : 0;
                // A part other than the last ends at a line break, so no paragraph is cut in two
                // and wrapped differently. As a final break gives no empty line, the lines of
                // "one\n" and "two\n" simply follow one another.
                EXPECT_TRUE(last || part.endsWith(QLatin1Char('\n'))) << partChars;
                memo.setPlainText(part);
                const MemoLines lines = memo.lines();
                joined.text += lines.text;
                joined.rightToLeft += lines.rightToLeft;
            },
            partChars);
        // Holds for the empty text as well: the callback still runs once, with last set.
        EXPECT_EQ(lastParts, 1);
        EXPECT_EQ(joined.text, whole.text) << partChars;
        EXPECT_EQ(joined.rightToLeft, whole.rightToLeft) << partChars;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LinesOfParts,
    ::testing::Values(
        PartsCase{"wrapped_paragraphs_and_blank_lines",
                  QStringLiteral("hello world ").repeated(8) + QStringLiteral("\n\n\nshort\n") +
                      QStringLiteral("more words here ").repeated(5)},
        PartsCase{"final_line_break", QStringLiteral("one\ntwo\n")},
        PartsCase{"only_line_breaks", QStringLiteral("\n\n")},
        PartsCase{
            "right_to_left_between",
            QStringLiteral("abc\n") +
                QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ").repeated(5) +
                QStringLiteral("\nend")},
        PartsCase{"empty", QString()}),
    rowName);
