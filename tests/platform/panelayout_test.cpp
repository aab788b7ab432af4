#include "platform/panelayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include "bench/peak.h"
#include "platform/panetext.h"
#include "tests/support/sanitizers.h"

using namespace quiffle;

namespace {

// Letters a-z over and over: one run with no place to break.
QString letters(qsizetype count)
{
    QString text(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    return text;
}

// Words of 3-9 letters with single spaces between them.
QString words(qsizetype count)
{
    QString text;
    for (int w = 0; text.size() < count; ++w) {
        text += letters(3 + w % 7);
        text += QLatin1Char(' ');
    }
    return text;
}

class LongParagraph : public ::testing::Test
{
protected:
    LongParagraph()
    {
        usePaneLayout(&pane);
        pane.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        pane.resize(400, 300);
        pane.show();
    }
    PaneLayout &layout() { return dynamic_cast<PaneLayout &>(*pane.document()->documentLayout()); }
    QTextLayout &lines() { return *pane.document()->firstBlock().layout(); }
    void show(const QString &text)
    {
        setPaneText(&pane, text);
        pane.viewport()->repaint();
    }
    // Lets the layout's slices run to the end.
    void finish()
    {
        QElapsedTimer clock;
        clock.start();
        while (layout().layingOut() && clock.elapsed() < 60'000)
            QCoreApplication::processEvents();
        ASSERT_FALSE(layout().layingOut());
    }
    std::vector<int> lineStarts()
    {
        const QTextLayout &l = lines();
        std::vector<int> starts(static_cast<std::size_t>(l.lineCount()));
        for (int i = 0; i < l.lineCount(); ++i)
            starts[static_cast<std::size_t>(i)] = l.lineAt(i).textStart();
        return starts;
    }
    // Every character on exactly one line, each line within the pane's width, and
    // the pane's line count that of the layout.
    void expectWholeAndFitting(const QString &text)
    {
        const QTextLayout &l = lines();
        ASSERT_GT(l.lineCount(), 1);
        int at = 0;
        const qreal width = l.lineAt(0).width();
        for (int i = 0; i < l.lineCount(); ++i) {
            const QTextLine line = l.lineAt(i);
            ASSERT_EQ(line.textStart(), at) << "line " << i;
            ASSERT_GT(line.textLength(), 0) << "line " << i;
            ASSERT_LE(line.naturalTextWidth(), width + 0.5) << "line " << i;
            at += line.textLength();
        }
        EXPECT_EQ(at, text.size());
        EXPECT_EQ(pane.document()->lineCount(), l.lineCount());
    }
    QPlainTextEdit pane;
};

} // namespace

TEST_F(LongParagraph, ShowsItsFirstScreenAtOnceAndGetsTheRestBetweenTurnsOfTheLoop)
{
    const QString text = letters(2'000'000);
    show(text);
    ASSERT_TRUE(layout().layingOut()) << "two million letters take more than one slice";
    EXPECT_GT(lines().lineCount(), 10) << "the lines in view are there at once";

    // The loop turns while the rest is laid out: a timer due now fires before the end.
    bool fired = false;
    bool finishedFirst = false;
    QTimer::singleShot(0, &pane, [&] {
        fired = true;
        finishedFirst = !layout().layingOut();
    });
    finish();
    EXPECT_TRUE(fired);
    EXPECT_FALSE(finishedFirst);
    expectWholeAndFitting(text);
    EXPECT_EQ(paneText(&pane), text);
}

TEST_F(LongParagraph, LinesAreTheSameInSlicesAsAllAtOnce)
{
    // A run with no break between stretches of words, longer than the windows in
    // which the breaks are looked for.
    const QString before = words(300'000);
    const qsizetype runStart = before.size();
    const qsizetype runEnd = runStart + 40'000;
    const QString text = before + letters(40'000) + words(300'000);
    show(text);
    ASSERT_TRUE(layout().layingOut());
    finish();
    const std::vector<int> sliced = lineStarts();
    expectWholeAndFitting(text);

    // A cursor at the end needs every line before it shows: all laid out at once.
    setPaneText(&pane, QString());
    pane.viewport()->repaint();
    setPaneText(&pane, text);
    pane.moveCursor(QTextCursor::End);
    pane.viewport()->repaint();
    EXPECT_FALSE(layout().layingOut());
    EXPECT_EQ(lineStarts(), sliced);

    // Lines among the words start at a word, lines inside the run anywhere.
    for (const int start : sliced) {
        const bool inRun = start > runStart && start <= runEnd + 1;
        if (start > 0 && !inRun) {
            EXPECT_EQ(text[start - 1], QLatin1Char(' ')) << "line at " << start;
        }
    }
}

TEST_F(LongParagraph, AnEditMidWayLaysItOutAnew)
{
    const QString text = letters(1'500'000);
    show(text);
    ASSERT_TRUE(layout().layingOut());
    QTextCursor cursor(pane.document());
    cursor.insertText(QStringLiteral("words to start with "));
    pane.viewport()->repaint();
    finish();
    const QString edited = QStringLiteral("words to start with ") + text;
    expectWholeAndFitting(edited);
    EXPECT_EQ(paneText(&pane), edited);

    // A paragraph put before it moves it, and its layout carries on where it was.
    show(text);
    ASSERT_TRUE(layout().layingOut());
    QTextCursor(pane.document()).insertText(QStringLiteral("a short line\n"));
    finish();
    EXPECT_EQ(pane.document()->blockCount(), 2);
    int lineCount = 0;
    for (QTextBlock b = pane.document()->begin(); b.isValid(); b = b.next())
        lineCount += b.layout()->lineCount();
    EXPECT_EQ(pane.document()->lineCount(), lineCount);
    EXPECT_EQ(pane.document()->lastBlock().layout()->lineCount(),
              pane.document()->lastBlock().lineCount());
}

TEST_F(LongParagraph, AHugeOneKeepsTheMemoryOfItsLayoutOnlyWhileTheDocumentHoldsIt)
{
    if (quiffle::testing::addressSanitizer)
        GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
    // Qt's layout of 4 M characters, and the prefill for the next one, each take
    // more than the margins below (their shares per character: the README and
    // PaneLayout::prefillBytesPerChar).
    const double before = bench::residentMegabytes();
    const QString text = letters(4'000'000);
    // The window takes the focus when it is shown; here it gives it up again.
    QElapsedTimer clock;
    clock.start();
    while (!pane.hasFocus() && clock.elapsed() < 5000)
        QCoreApplication::processEvents();
    pane.clearFocus();
    show(text);
    finish();
    // Only a pane with the focus gets the prefill.
    EXPECT_FALSE(layout().prefilling());
    pane.setFocus();
    clock.restart();
    while (layout().prefilling() && clock.elapsed() < 60'000)
        QCoreApplication::processEvents();
    ASSERT_FALSE(layout().prefilling());
    const double filled = bench::residentMegabytes();
    EXPECT_GT(filled, before + 200);

    // The edit's layout takes the pages readied for it, and once it is whole what
    // is left over goes back.
    pane.moveCursor(QTextCursor::Start);
    pane.insertPlainText(QStringLiteral("x"));
    pane.viewport()->repaint();
    finish();
    expectWholeAndFitting(QStringLiteral("x") + text);
    const double edited = bench::residentMegabytes();
    EXPECT_LT(edited, filled - 80);

    // With the paragraph gone, so is the memory kept for it.
    show(QStringLiteral("a short text"));
    EXPECT_LT(bench::residentMegabytes(), edited - 120);
}

TEST(BreakWindows, AnswerAsTheWholeTextWould)
{
    // Runs of many lengths, some far longer than the reach and than a window,
    // with spaces, hyphens and a line of Thai between them.
    QString text;
    for (const int run : {5, 300, 301, 17, 70'000, 2, 299, 16'400, 1, 40})
        text += letters(run) + QStringLiteral(" x-y ");
    text += QString::fromUtf8("ภาษาไทยภาษาไทย ") + letters(1000);
    constexpr qsizetype reach = 300;

    std::vector<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary())
        breaks.push_back(at);

    BreakWindows windows(reach);
    for (qsizetype start = 0; start < text.size(); ++start) {
        const auto next = std::upper_bound(breaks.begin(), breaks.end(), start);
        const bool whole = (next == breaks.end() ? text.size() : *next) - start > reach;
        ASSERT_EQ(windows.longRunAt(text, start), whole) << "at " << start;
    }
}
