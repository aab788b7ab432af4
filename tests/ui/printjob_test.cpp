// The print job on a stand-in printer: which pane, in which font, where each line
// stands, pagination, the abort question and failures of the printer.
#include <string>

#include <QAction>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/windows/printpage.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/printermemo.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The break is LF followed by CR, and the abort tests compare the whole text, so the order counts.
const QString abortQuestion =
    QStringLiteral("Printing in operation.\n\rDo you wish to abort printing?");

// Short lines that never wrap on the laser page.
QString numberedLines(int count, bool finalBreak = false)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines.join(QLatin1Char('\n')) + (finalBreak ? QStringLiteral("\n") : QString());
}

// A job runs to its end inside trigger(), so tests look at the printer's records straight
// afterwards. Whatever has to happen midway is put into printer.onLine beforehand, and the answers
// to dialogs are queued before the action that opens them.
class PrintJobTest : public MainWindowTest
{
protected:
    void acceptPrintDialog()
    {
        dialogs.answerPrinter([](QPrinter &) { return true; });
    }
    void printSource(const QString &text)
    {
        typeSource(text);
        acceptPrintDialog();
        form->PrintSourceFile1->trigger();
    }
    QStringList drawnTexts() const
    {
        QStringList texts;
        for (const DrawnLine &line : printer.drawn)
            texts << line.text;
        return texts;
    }
    // Gives nullptr when the window has no such child, which is how the tests see that a job has
    // released its layout control.
    TPrinterMemo *layoutControl() const
    {
        return form->findChild<TPrinterMemo *>(QStringLiteral("MyPrinterMemo1"));
    }
    // A close request as the user makes it, during the dispatch after line k.
    void closeAfterLine(int k)
    {
        // The current line is already in drawn when onLine runs, so line k is reached at a size of
        // k + 1: for k = 47 that is 48. The equality lets it fire once in a job. The timer puts
        // the close off until events are next dispatched, outside the drawing call, and is dropped
        // if the window is destroyed first.
        printer.onLine = [this, k] {
            if (static_cast<int>(printer.drawn.size()) == k + 1)
                QTimer::singleShot(0, form.get(), [this] { form->close(); });
        };
    }
};

struct PaneCase
{
    std::string name;
    bool source;
};

class PrintedPaneTest : public PrintJobTest, public ::testing::WithParamInterface<PaneCase>
{
};

TEST_P(PrintedPaneTest, ItemPrintsItsPaneInThatPanesFont)
{
    const bool source = GetParam().source;
    form->MemoIn->setPlainText(QStringLiteral("source text"));
    form->MemoOut->setPlainText(QStringLiteral("processed text"));
    // The fonts differ in family, size and weight, so taking the font from the wrong pane shows.
    form->MemoIn->setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    form->MemoOut->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    QPlainTextEdit *pane = source ? form->MemoIn : form->MemoOut;
    QFont controlFont;
    bool controlHidden = false;
    // The layout control lives only during the job, so its font and visibility are copied while a
    // line is drawn and checked afterwards.
    printer.onLine = [&] {
        controlFont = layoutControl()->font();
        controlHidden = layoutControl()->isHidden();
    };
    acceptPrintDialog();
    (source ? form->PrintSourceFile1 : form->PrintProcessedFile1)->trigger();

    EXPECT_EQ(drawnTexts(), QStringList{pane->toPlainText()});
    ASSERT_EQ(printer.fonts.size(), 1u);
    EXPECT_EQ(printer.fonts[0], pane->font());
    EXPECT_EQ(printer.fonts[0].pointSize(), pane->font().pointSize());
    EXPECT_EQ(controlFont, pane->font());
    EXPECT_TRUE(controlHidden);
    EXPECT_EQ(layoutControl(), nullptr) << "the layout control is released after the job";
}

INSTANTIATE_TEST_SUITE_P(Panes, PrintedPaneTest,
                         ::testing::Values(PaneCase{"sourceItemPrintsSourcePane", true},
                                           PaneCase{"processedItemPrintsProcessedPane", false}),
                         rowName);

struct PagesCase
{
    std::string name;
    QString text;
    int lines;
    int pages;
};

class PrintedPagesTest : public PrintJobTest, public ::testing::WithParamInterface<PagesCase>
{
};

TEST_P(PrintedPagesTest, LinesFillPagesFromTheTopMarginDown)
{
    const PagesCase &c = GetParam();
    typeSource(c.text);
    // The text is laid out a part at a time: whole, or a line or two a part.
    for (const qsizetype partChars : {form->printPartChars, qsizetype{1}, qsizetype{7}}) {
        form->printPartChars = partChars;
        // The records add up from job to job, so they are emptied for each pass; otherwise the
        // second pass would see twice the lines.
        printer.drawn.clear();
        printer.ended = 0;
        acceptPrintDialog();
        form->PrintSourceFile1->trigger();
        ASSERT_EQ(static_cast<int>(printer.drawn.size()), c.lines) << partChars;
        EXPECT_EQ(printer.pages, c.pages) << partChars;
        EXPECT_EQ(printer.ended, 1);
        EXPECT_EQ(printer.aborted, 0);
        EXPECT_FALSE(printer.printing());
        for (int i = 0; i < c.lines; ++i) {
            const DrawnLine &line = printer.drawn[static_cast<std::size_t>(i)];
            EXPECT_EQ(line.x, 400) << "line " << i;
            EXPECT_EQ(line.page, i / 48) << "line " << i;
            EXPECT_EQ(line.y, 400 + (i % 48) * 120) << "line " << i;
        }
    }
}

// The cases lie around the page limit: 48 lines fill one page and the 49th opens a second. If the
// final break counted as a line, the third case would also give 49 lines and two pages.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintedPagesTest,
    ::testing::Values(PagesCase{"shortTextOnePage", QStringLiteral("Hello"), 1, 1},
                      PagesCase{"exactlyFullPageNoEmptyPageAfter", numberedLines(48), 48, 1},
                      PagesCase{"finalLineBreakPrintsNoEmptyLastLine", numberedLines(48, true), 48,
                                1},
                      PagesCase{"oneLineMoreStartsSecondPage", numberedLines(49), 49, 2},
                      PagesCase{"singleLineBreakIsOneEmptyLine", QStringLiteral("\n"), 1, 1},
                      PagesCase{"emptyLinesInsideAreKept", QStringLiteral("a\n\nb"), 3, 1}),
    rowName);

TEST_F(PrintJobTest, LongParagraphIsWrappedIntoLinesThatEachStartAtTheLeftMargin)
{
    // Enough words for several lines, few enough for one page in the pane's font.
    QStringList words;
    for (int i = 0; i < 150; ++i)
        words << QStringLiteral("word%1").arg(i);
    const QString paragraph = words.join(QLatin1Char(' '));
    printSource(paragraph);
    ASSERT_GT(printer.drawn.size(), 5u);
    QString joined;
    for (const DrawnLine &line : printer.drawn) {
        EXPECT_EQ(line.x, 400);
        // The space at a break stays at the end of the upper line, so the next one starts with a
        // word and the lines join to the paragraph without a separator.
        EXPECT_FALSE(line.text.startsWith(QLatin1Char(' '))) << line.text.toStdString();
        joined += line.text;
    }
    EXPECT_EQ(joined, paragraph) << "nothing lost or doubled at the breaks";
    // Besides the even spacing this proves that all lines are on one page, since y would fall back
    // to 400 on a second one.
    for (std::size_t i = 1; i < printer.drawn.size(); ++i)
        EXPECT_EQ(printer.drawn[i].y, printer.drawn[i - 1].y + 120);
}

TEST_F(PrintJobTest, EachParagraphStandsAgainstTheMarginOfItsDirection)
{
    // Hebrew, English, then Arabic led by a digit, which has no direction of its own.
    const QStringList paragraphs{
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD"),
        QStringLiteral("hello world"), QStringLiteral("12 \u0645\u0631\u062D\u0628\u0627")};
    printSource(paragraphs.join(QLatin1Char('\n')));
    // Each paragraph has to fit on one line, as the loop below uses the same index for paragraphs
    // and drawn lines.
    ASSERT_EQ(drawnTexts(), paragraphs);
    const PageGeometry page = computePageGeometry(printer.values);
    const bool rightToLeft[] = {true, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(printer.drawn[i].rightToLeft, rightToLeft[i]) << i;
        // For a right-to-left line x is the right margin, not the left end of its text.
        EXPECT_EQ(printer.drawn[i].x, rightToLeft[i] ? page.right : page.left) << i;
    }
}

TEST_F(PrintJobTest, CancelledDialogPrintsNothingAndLeavesBothFlags)
{
    typeSource(QStringLiteral("text"));
    // Both values are tried, because a cancelled dialog that set or cleared a flag would go
    // unnoticed if the flag already had that value.
    for (const bool flags : {false, true}) {
        form->AbortPrintRequested = flags;
        form->PrintAborted = flags;
        dialogs.answerPrinter([](QPrinter &) { return false; });
        form->PrintSourceFile1->trigger();
        EXPECT_EQ(form->AbortPrintRequested, flags);
        EXPECT_EQ(form->PrintAborted, flags);
    }
    EXPECT_EQ(printer.begun, 0);
    EXPECT_TRUE(printer.drawn.empty());
}

struct AbortCase
{
    std::string name;
    int afterLine;
};

// The close request arrives between two lines, the question is answered Yes, and the job itself
// then stops and aborts the document.
class PrintAbortTest : public PrintJobTest, public ::testing::WithParamInterface<AbortCase>
{
};

TEST_P(PrintAbortTest, YesAtTheQuestionStopsAfterTheCurrentLineAndKeepsTheWindow)
{
    const int k = GetParam().afterLine;
    closeAfterLine(k);
    dialogs.answerWith([](const MessageRequest &asked) {
        EXPECT_EQ(asked.text, abortQuestion);
        EXPECT_EQ(asked.kind, MessageKind::Warning);
        EXPECT_EQ(asked.buttons, Yes | No);
        return Yes;
    });
    printSource(numberedLines(100));
    EXPECT_EQ(static_cast<int>(printer.drawn.size()), k + 1) << "lines 0 to k, nothing more";
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(printer.ended, 0) << "an aborted document is not ended";
    EXPECT_FALSE(printer.printing());
    // The two flags end differently: the request is taken back once the job has stopped, while
    // PrintAborted stays set as the record of how it ended.
    EXPECT_TRUE(form->PrintAborted);
    EXPECT_FALSE(form->AbortPrintRequested);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(layoutControl(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lines, PrintAbortTest,
                         ::testing::Values(AbortCase{"afterFirstLine", 0},
                                           AbortCase{"afterLastLineOfFirstPage", 47},
                                           AbortCase{"afterFirstLineOfSecondPage", 48},
                                           AbortCase{"afterVeryLastLine", 99}),
                         rowName);

TEST_F(PrintJobTest, NoAtTheQuestionLetsTheJobPrintToTheEnd)
{
    // The close is requested once, after the fourth line, so a single No is enough for the whole
    // job. The 60 lines go on over the page change at 48.
    closeAfterLine(3);
    dialogs.answer(No);
    printSource(numberedLines(60));
    EXPECT_EQ(printer.drawn.size(), 60u);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.aborted, 0);
    EXPECT_FALSE(form->PrintAborted);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(PrintJobTest, AbortedJobThenAnotherCloseGoesOnToTheDocuments)
{
    closeAfterLine(1);
    dialogs.answer(Yes);
    printSource(numberedLines(10));
    ASSERT_TRUE(form->PrintAborted);
    // No document is in progress now, so this close is asked about the unsaved text and not about
    // printing. PrintAborted, still set from the job, must not hold the window back.
    dialogs.answer(No); // the printed text is not saved
    form->close();
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PrintJobTest, JobThatEndedWhileTheQuestionWasOpenLetsTheClosingGoOn)
{
    // Begins a document directly on the printer, so the window sees printing in progress although
    // no job of its own is running.
    printer.beginDoc();
    dialogs.answerWith([this](const MessageRequest &) {
        // The document ends before the answer is given, so the Yes finds nothing to abort. A
        // request raised now would have no job to carry it out, so the flag must stay false and
        // the window must close.
        printer.finishFromOutside();
        return Yes;
    });
    form->close();
    EXPECT_FALSE(form->AbortPrintRequested);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(PrintJobTest, FailureOfThePrinterMidJobIsReportedAndReleasesEverything)
{
    printer.failAtLine = 3;
    // This answers the error message; the print dialog has its own answer, queued by printSource.
    dialogs.answer(Ok);
    printSource(numberedLines(10));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_EQ(dialogs.asked[0].text, QStringLiteral("The printer went away."));
    EXPECT_FALSE(printer.printing()) << "no document stays in progress";
    // A failure has to abort the document: left in progress, it would make the next click do
    // nothing, as ClickWhileADocumentIsInProgressDoesNothing shows.
    EXPECT_EQ(printer.aborted, 1);
    EXPECT_EQ(layoutControl(), nullptr);

    // No line has the number -1, so this switches the failure off. The lines drawn before it are
    // still on record and are cleared, so that the count of 10 is that of the second job.
    printer.failAtLine = -1;
    printer.drawn.clear();
    acceptPrintDialog();
    form->PrintSourceFile1->trigger();
    EXPECT_EQ(printer.drawn.size(), 10u) << "a later job starts and prints";
    EXPECT_EQ(printer.ended, 1);
}

TEST_F(PrintJobTest, ClickWhileADocumentIsInProgressDoesNothing)
{
    typeSource(QStringLiteral("text"));
    // With a document in progress the click must return before the print dialog, for which no
    // answer is queued here.
    printer.beginDoc();
    form->PrintSourceFile1->trigger();
    EXPECT_TRUE(dialogs.printerDialogs.empty());
    EXPECT_TRUE(printer.drawn.empty());
}

TEST_F(PrintJobTest, SecondClickDuringAJobShowsNoDialog)
{
    printer.onLine = [this] {
        if (printer.drawn.size() == 2)
            QTimer::singleShot(0, form.get(), [this] { form->PrintProcessedFile1->trigger(); });
    };
    // The other pane gets text, so an empty pane cannot be the reason why the second click prints
    // nothing.
    form->MemoOut->setPlainText(QStringLiteral("other"));
    printSource(numberedLines(5));
    EXPECT_EQ(dialogs.printerDialogs.size(), 1u);
    EXPECT_EQ(printer.drawn.size(), 5u);
}

TEST_F(PrintJobTest, SenderThatIsNotAPrintItemDoesNothing)
{
    typeSource(QStringLiteral("text"));
    // The slot chooses the pane by its sender, so it is called directly with objects that are not
    // print items, and with a null pointer, which it must accept.
    form->PrintSourceFile1Click(form->ButtonOpen);
    form->PrintSourceFile1Click(form->Exit2);
    form->PrintSourceFile1Click(nullptr);
    EXPECT_TRUE(dialogs.printerDialogs.empty());
}

TEST_F(PrintJobTest, WindowStaysAliveAndEditsDuringAJobDoNotReachIt)
{
    printer.onLine = [this] {
        if (printer.drawn.size() == 1)
            QTimer::singleShot(0, form.get(), [this] {
                form->MemoIn->setPlainText(QStringLiteral("edited while printing"));
            });
    };
    printSource(numberedLines(3));
    EXPECT_EQ(drawnTexts(), numberedLines(3).split(QLatin1Char('\n')));
    EXPECT_EQ(form->MemoIn->toPlainText(), QStringLiteral("edited while printing"));
}

TEST_F(PrintJobTest, SetUpPrinterChoiceIsWhatTheNextJobUses)
{
    // Answers are used in the order they are queued: this one goes to the page set-up dialog, the
    // next to the print dialog.
    dialogs.answerPrinter([](QPrinter &p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    form->SetUpPrinter1->trigger();
    // Starts as the opposite value, so Landscape can come only from the printer handed to the
    // print dialog.
    QPageLayout::Orientation seen = QPageLayout::Portrait;
    dialogs.answerPrinter([&seen](QPrinter &p) {
        seen = p.pageLayout().orientation();
        return true;
    });
    typeSource(QStringLiteral("text"));
    form->PrintSourceFile1->trigger();
    EXPECT_EQ(dialogs.printerDialogs, (std::vector<QString>{QStringLiteral("page set-up dialog"),
                                                            QStringLiteral("print dialog")}));
    EXPECT_EQ(seen, QPageLayout::Landscape);
}

struct BadTextCase
{
    std::string name;
    QString text;
};

class PrintBadTextTest : public PrintJobTest, public ::testing::WithParamInterface<BadTextCase>
{
};

TEST_P(PrintBadTextTest, IsPrintedWholeWithoutCrashOrHang)
{
    const QString &text = GetParam().text;
    printSource(text);
    EXPECT_EQ(printer.ended, 1);
    QString joined;
    for (const DrawnLine &line : printer.drawn)
        joined += line.text;
    // Drawn lines carry no line breaks, so only these are taken out of the expected text; NULs,
    // tabs and combining marks must all arrive.
    QString expected = text;
    expected.remove(QLatin1Char('\n'));
    EXPECT_EQ(joined, expected);
}

// QStringLiteral takes its length from the array, so the NULs inside the first text are kept: it
// has 8 characters, and its last line is a single NUL. The long line has 65536 characters and no
// place to break at a word.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintBadTextTest,
    ::testing::Values(
        BadTextCase{"nulBytes", QStringLiteral("a\0b\0\0c\n\0")},
        BadTextCase{"tabs", QStringLiteral("col1\tcol2\t\tcol3\n\tindented")},
        // The layout control's own test takes a whole megabyte; a shown pane's
        // display of such a line is slow by itself.
        BadTextCase{"longLineWithoutSpaces", QString(1 << 16, QLatin1Char('x'))},
        BadTextCase{"rightToLeft",
                    QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD and "
                                   "\u0645\u0631\u062D\u0628\u0627")},
        BadTextCase{"combiningMarks", QStringLiteral("e\u0301e\u0301 a\u0308\u0323 n\u0303")}),
    rowName);

} // namespace
