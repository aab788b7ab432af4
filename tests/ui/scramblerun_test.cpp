
/*
 * Presses the main window's scramble button on typed text and compares the processed pane, the
 * gauge and the status text with what the core gives for the same bytes. ScrambleText draws from a
 * generator that setRandomSeed seeds and that the window and the tests share, so two results can
 * be compared only when both passes start from the same seed. A test that looks into a run hands
 * duringRun a callback, starts the run, which is over when ButtonQuiffleClick returns, and calls
 * stopWatching before it judges what was gathered.
 */
#include <cmath>

#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Seeds the shared generator anew, so it must not be called between a test's own setRandomSeed and
// its run: the draws it takes would change the window's result.
std::string expectedScramble(const std::string &bytes, std::uint32_t seed)
{
    setRandomSeed(seed);
    return ScrambleText(bytes);
}

} // namespace

TEST_F(MainWindowTest, RunFillsProcessedPaneAndEndsAtOneHundred)
{
    const QString text = QStringLiteral(
        "Scrambling keeps texts readable,\nsays the research.\n\nCaf\u00e9 na\u00efve words.");
    typeSource(text);
    const std::string snapshot = paneBytes(form->MemoIn);
    ASSERT_NE(snapshot.find("\r\n\r\n"), std::string::npos);

    setRandomSeed(4711);
    QTest::mouseClick(form->ButtonQuiffle, Qt::LeftButton);

    EXPECT_EQ(paneBytes(form->MemoOut), expectedScramble(snapshot, 4711));
    EXPECT_EQ(form->Gauge1->value(), 100);
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
    EXPECT_TRUE(form->ProcessedModified());
    EXPECT_FALSE(form->MemoOut->document()->isModified())
        << "the program's text is not the user's edit";
    EXPECT_FALSE(form->Processing);
    for (QPushButton *b :
         {form->ButtonOpen, form->ButtonSaveAsIn, form->ButtonQuiffle, form->ButtonSaveAsOut})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(MainWindowTest, ButtonsAreDisabledWhileTheRunGoesOn)
{
    typeSource(QStringLiteral("one two three four five six seven"));
    // Counts the looks taken while Processing was set. Without the check at the end, a callback
    // that never ran inside the run would let the test pass with nothing tested.
    int checks = 0;
    duringRun([&] {
        if (!form->Processing)
            return;
        ++checks;
        for (QPushButton *b :
             {form->ButtonOpen, form->ButtonSaveAsIn, form->ButtonQuiffle, form->ButtonSaveAsOut})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(form->MemoIn->isEnabled()) << "the panes stay usable";
    });
    form->ButtonQuiffleClick();
    stopWatching();
    EXPECT_GT(checks, 5);
}

TEST_F(MainWindowTest, GaugeAndStatusFollowEveryStep)
{
    // Eight characters in five steps: "ab" ends at 2 of 8 (25%), the space at 3 (37.5%), "cd" at 5
    // (62.5%), the next space at 6 (75%) and "ef" at 8 (100%).
    typeSource(QStringLiteral("ab cd ef"));
    std::vector<int> gauges;
    std::vector<QString> texts;
    duringRun([&] {
        if (!form->Processing)
            return;
        // The callback can run more than once between two reports, so a value is kept only when it
        // differs from the last one.
        if (gauges.empty() || gauges.back() != form->Gauge1->value())
            gauges.push_back(form->Gauge1->value());
        if (texts.empty() || texts.back() != form->StatusText->text())
            texts.push_back(form->StatusText->text());
    });
    form->ButtonQuiffleClick();
    stopWatching();
    // The gauge takes whole numbers and halves go to the even neighbour: 37.5 shows as 38 and 62.5
    // as 62, while the status text keeps the fraction.
    EXPECT_EQ(gauges, (std::vector<int>{25, 38, 62, 75, 100}));
    EXPECT_EQ(texts, (std::vector<QString>{
                         QStringLiteral("25% processed."), QStringLiteral("37.5% processed."),
                         QStringLiteral("62.5% processed."), QStringLiteral("75% processed."),
                         QStringLiteral("100% processed.")}));
}

TEST_F(MainWindowTest, PercentageUsesTheDecimalSeparatorGiven)
{
    form->setDecimalSeparator(QStringLiteral(","));
    typeSource(QStringLiteral("ab cd ef"));
    std::vector<QString> texts;
    duringRun([&] { texts.push_back(form->StatusText->text()); });
    form->ButtonQuiffleClick();
    stopWatching();
    EXPECT_NE(std::find(texts.begin(), texts.end(), QStringLiteral("37,5% processed.")),
              texts.end());
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
}

TEST_F(MainWindowTest, EmptySourceEmptiesTheProcessedPaneOnly)
{
    // Old values are put in place first, so that a run without text can be seen to clear the pane
    // and yet leave the gauge and the status at 40.
    form->MemoOut->setPlainText(QStringLiteral("old result"));
    form->Gauge1->setValue(40);
    form->StatusText->setText(QStringLiteral("40% processed."));
    form->ButtonQuiffleClick();
    EXPECT_TRUE(form->MemoOut->toPlainText().isEmpty());
    EXPECT_TRUE(form->ProcessedModified());
    EXPECT_EQ(form->Gauge1->value(), 40);
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("40% processed."));
}

TEST_F(MainWindowTest, EditsToTheSourceDuringTheRunDoNotReachTheResult)
{
    typeSource(QStringLiteral("Original words travel through the scrambler unchanged by typing."));
    const std::string snapshot = paneBytes(form->MemoIn);
    bool edited = false;
    duringRun([&] {
        if (form->Processing && !edited) {
            edited = true;
            form->MemoIn->setPlainText(QStringLiteral("something else entirely"));
        }
    });
    setRandomSeed(99);
    form->ButtonQuiffleClick();
    stopWatching();
    EXPECT_TRUE(edited);
    EXPECT_EQ(paneBytes(form->MemoOut), expectedScramble(snapshot, 99));
}

// Asks to close the window at the report after the step ending at `stopAt`
// characters, answering the stop question with `answer`.
struct StopCase
{
    const char *name;
    QString text;
    std::size_t stopAfterReports;
    Button answer;
};

class StopByCloseRequest : public MainWindowTest, public ::testing::WithParamInterface<StopCase>
{
};

TEST_P(StopByCloseRequest, LeavesExactlyTheProcessedPrefixOrRunsOn)
{
    const StopCase &c = GetParam();
    typeSource(c.text);
    const std::string snapshot = paneBytes(form->MemoIn);
    const std::string full = expectedScramble(snapshot, 5);

    // Where the pass stands after each report, from the core's own reports.
    std::vector<std::size_t> ends;
    // The seed is set again before this pass and before the window's, since each pass moves the
    // generator on.
    setRandomSeed(5);
    ScrambleText(
        snapshot,
        [&](double p) {
            // Turns a percentage back into a character count: of 11 characters, the third report
            // is about 45.45%, which times 11 / 100 is 5 again. Without rounding, a product just
            // under 5 would be cut to 4.
            ends.push_back(static_cast<std::size_t>(std::lround(p * snapshot.size() / 100)));
        },
        [] { return false; });

    dialogs.answerWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("Do you wish to stop the current process?"));
        EXPECT_EQ(r.kind, MessageKind::Warning);
        EXPECT_EQ(r.buttons, Yes | No);
        return c.answer;
    });
    std::size_t reports = 0;
    QString lastStatus;
    duringRun([&] {
        // A report is recognised by a new status text, so repeated calls at the same percentage do
        // not raise the count.
        if (!form->Processing || form->StatusText->text() == lastStatus)
            return;
        lastStatus = form->StatusText->text();
        if (++reports == c.stopAfterReports)
            form->close();
    });
    setRandomSeed(5);
    form->ButtonQuiffleClick();
    stopWatching();

    EXPECT_TRUE(form->isVisible()) << "a close request during a run never closes the window";
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
    EXPECT_TRUE(form->ProcessedModified());
    if (c.answer == Yes) {
        // Reports count from 1 and `ends` from 0. In "ab cd ef gh" the third report is ends[2] =
        // 5, so the pane must hold the first five bytes of the full result.
        const std::size_t k = ends[c.stopAfterReports - 1];
        EXPECT_EQ(paneBytes(form->MemoOut), full.substr(0, k));
    } else {
        EXPECT_EQ(paneBytes(form->MemoOut), full);
    }
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// The exclamation mark is a step of its own, so "Wonderful!" reports at 9 and 10 characters: a Yes
// at the second report comes when all is done, and the prefix is the whole text.
INSTANTIATE_TEST_SUITE_P(
    CloseDuringRun, StopByCloseRequest,
    ::testing::Values(StopCase{"yes_after_third_step", QStringLiteral("ab cd ef gh"), 3, Yes},
                      StopCase{"no_runs_to_the_end", QStringLiteral("ab cd ef gh"), 3, No},
                      StopCase{"yes_at_the_last_report", QStringLiteral("Wonderful!"), 2, Yes},
                      StopCase{"yes_after_first_word", QStringLiteral("Scrambling texts works"), 1,
                               Yes}),
    rowName);

TEST_F(MainWindowTest, StopBetweenCarriageReturnAndLineFeedShowsWholeLines)
{
    typeSource(QStringLiteral("abcd\nefgh"));
    dialogs.answer(Yes);
    bool asked = false;
    duringRun([&] {
        // After "abcd" and the CR: five characters handled, 50%.
        if (form->Processing && !asked &&
            form->StatusText->text() == QStringLiteral("50% processed.")) {
            asked = true;
            form->close();
        }
    });
    form->ButtonQuiffleClick();
    stopWatching();
    ASSERT_TRUE(asked);
    // What was handled is "abcd" and a lone CR. The pane must show the four letters, without a new
    // line begun by half a line break.
    EXPECT_EQ(form->MemoOut->toPlainText().size(), 4);
    EXPECT_EQ(form->MemoOut->toPlainText().front(), QLatin1Char('a'));
}

TEST_F(MainWindowTest, AnyCharactersRunThroughAndKeepTheirPlaces)
{
    // NUL, a lone carriage return (read as a line break), characters beyond ASCII
    // and a word of thousands of letters.
    QString text = QStringLiteral("nul");
    text += QChar(0);
    text += QStringLiteral("byte\rline \u00e9t\u00e9 \U0001F600 na\u00efvely ");
    text += QString(5000, QLatin1Char('x')) + QStringLiteral("yz end");
    typeSource(text);
    const std::string snapshot = paneBytes(form->MemoIn);
    // Makes sure the NUL got through the pane, or the run below would not be tested with it.
    ASSERT_NE(snapshot.find('\0'), std::string::npos);
    setRandomSeed(1234);
    form->ButtonQuiffleClick();
    const std::string out = paneBytes(form->MemoOut);
    EXPECT_EQ(out, expectedScramble(snapshot, 1234));
    ASSERT_EQ(out.size(), snapshot.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!isLetter(snapshot[i])) {
            ASSERT_EQ(out[i], snapshot[i]) << "at " << i;
        }
    }
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
}
