// The scramble run in the window: the pass over the source pane with the gauge, the
// status line and the stop, and the banners turning meanwhile.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/windows/progress.h"
#include "platform/panetext.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/OptionsDialog.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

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
    typeLongSource();
    int checks = 0;
    duringRun([&] {
        if (!form->Processing)
            return;
        if (++checks == 3)
            endRun();
        for (QPushButton *b :
             {form->ButtonOpen, form->ButtonSaveAsIn, form->ButtonQuiffle, form->ButtonSaveAsOut})
            EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(form->MemoIn->isEnabled()) << "the panes stay usable";
    });
    form->ButtonQuiffleClick();
    stopWatching();
    EXPECT_GE(checks, 3);
}

// The gauge and the status line move while the run goes on, each time the loop
// runs, and end at the finished run's values.
TEST_F(MainWindowTest, GaugeAndStatusMoveDuringTheRunAndEndAtOneHundred)
{
    typeLongSource();
    std::vector<int> gauges;
    std::vector<double> percents;
    duringRun([&] {
        if (!form->Processing)
            return;
        gauges.push_back(form->Gauge1->value());
        const QString text = form->StatusText->text();
        percents.push_back(text.left(text.indexOf(QLatin1Char('%'))).toDouble());
    });
    form->ButtonQuiffleClick();
    stopWatching();
    ASSERT_GE(percents.size(), 2u);
    EXPECT_TRUE(std::is_sorted(gauges.begin(), gauges.end()));
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LT(percents.front(), percents.back()) << "the status line did not move";
    // The text shows the percentage to the hundredth, the gauge rounds the exact
    // value: the gauge agrees with some value that the text rounds to.
    for (std::size_t i = 0; i < gauges.size(); ++i) {
        EXPECT_GE(gauges[i], gaugePosition(percents[i] - 0.005)) << "the gauge lags the text";
        EXPECT_LE(gauges[i], gaugePosition(percents[i] + 0.005)) << "the gauge runs ahead";
    }
    EXPECT_EQ(form->Gauge1->value(), 100);
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
}

TEST_F(MainWindowTest, EmptySourceEmptiesTheProcessedPaneOnly)
{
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
    typeLongSource();
    form->MemoIn->appendPlainText(
        QStringLiteral("Original words travel through the scrambler unchanged by typing."));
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

// A close request during the run asks whether to stop; No lets the run finish
// (a Yes is in rundispatch_test: where it stops the pass and what it shows).
TEST_F(MainWindowTest, NoToTheStopQuestionRunsToTheEnd)
{
    typeLongSource();
    const std::string snapshot = paneBytes(form->MemoIn);
    dialogs.answerWith([&](const MessageRequest &r) {
        EXPECT_EQ(r.text, QStringLiteral("Do you wish to stop the current process?"));
        EXPECT_EQ(r.kind, MessageKind::Warning);
        EXPECT_EQ(r.buttons, Yes | No);
        return No;
    });
    bool closed = false;
    duringRun([&] {
        if (form->Processing && !closed) {
            closed = true;
            form->close();
        }
    });
    setRandomSeed(5);
    form->ButtonQuiffleClick();
    stopWatching();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(form->isVisible()) << "a close request during a run never closes the window";
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
    EXPECT_TRUE(form->ProcessedModified());
    EXPECT_TRUE(paneBytes(form->MemoOut) == expectedScramble(snapshot, 5));
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
    EXPECT_EQ(dialogs.asked.size(), 1u);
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

// The banners rotate while a seeded run hands the event loop its turns: each tick
// draws from the shared generator, and the run's text is still what its seed gives,
// as quiffle-cli and the saved key have it.
TEST_F(MainWindowTest, BannerTicksDuringASeededRunLeaveItsTextAsTheSeedGivesIt)
{
    form->runOptionsDialog = [](OptionsDialog &dialog) {
        dialog.fixedSeed->setChecked(true);
        dialog.seedText->setText(QStringLiteral("4242"));
        return true;
    };
    form->ScrambleOptions1->trigger();
    std::string text;
    ASSERT_FALSE(reference::licenceTexts().empty());
    while (text.size() < 6'000'000)
        text += reference::licenceTexts();
    typeSource(QString::fromStdString(text));
    int ticks = 0;
    QObject::connect(form->TimerChangeAd, &QTimer::timeout, form.get(), [&ticks] { ++ticks; });
    form->TimerChangeAd->start(0);
    form->ButtonQuiffleClick();
    EXPECT_GT(ticks, 0) << "the banner never turned during the run";
    // Not EXPECT_EQ: a diff of two texts of megabytes takes more memory than a machine has.
    EXPECT_TRUE(paneBytes(form->MemoOut) == expectedScramble(paneBytes(form->MemoIn), 4242))
        << "the window's text is not what the seed gives";
}
