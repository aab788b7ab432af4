// Whatever arrives during a scramble run is handled within one slice of the
// hand-over: posted events, queued signals, clicks, keys, close requests,
// repaints and due timers. The bound the tests hold it to is far looser than a
// slice, so that a loaded machine does not fail them; what they catch is a run
// that never looks, or looks only at its end.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/windows/progress.h"
#include "platform/eventhandover.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

using RunClock = std::chrono::steady_clock;

// Far more than a slice: a machine shared with builds can hold the run back that
// long, but a run that does not look at the loop during its steps cannot pass.
constexpr RunClock::duration runLatencyBound = std::chrono::milliseconds(100);
static_assert(SlicedHandover::slice < runLatencyBound);

// Watches one object for the event that proves the arrival was handled.
class Recorder : public QObject
{
public:
    Recorder(QEvent::Type type, std::function<void()> seen) : type_(type), seen_(std::move(seen)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == type_)
            seen_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

struct Arrival
{
    const char *name;
    // Makes something arrive while the run stands after a step; calls `handled`
    // from inside whatever handles it.
    std::function<void(TFormMain &, std::function<void()> handled)> send;
};

void postTo(QObject *receiver, QEvent *event)
{
    QCoreApplication::postEvent(receiver, event);
}

// The Recorder lives as long as the window and reports the first matching event.
void watch(QObject *target, QEvent::Type type, std::function<void()> handled)
{
    auto *recorder = new Recorder(type, std::move(handled));
    recorder->setParent(target);
    target->installEventFilter(recorder);
}

const Arrival arrivals[] = {
    {"posted_event",
     [](TFormMain &form, const std::function<void()> &handled) {
         watch(&form, QEvent::User, handled);
         postTo(&form, new QEvent(QEvent::User));
     }},
    {"queued_signal",
     [](TFormMain &form, const std::function<void()> &handled) {
         QMetaObject::invokeMethod(&form, handled, Qt::QueuedConnection);
     }},
    {"zero_timer",
     [](TFormMain &form, const std::function<void()> &handled) {
         QTimer::singleShot(0, &form, handled);
     }},
    {"mouse_click_on_the_processed_pane",
     [](TFormMain &form, const std::function<void()> &handled) {
         QWidget *viewport = form.MemoOut->viewport();
         watch(viewport, QEvent::MouseButtonRelease, handled);
         const QPointF at(5, 5);
         postTo(viewport, new QMouseEvent(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
         postTo(viewport, new QMouseEvent(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
     }},
    {"key_typed_into_the_source_pane",
     [](TFormMain &form, const std::function<void()> &handled) {
         QObject::connect(form.MemoIn, &QPlainTextEdit::textChanged, &form, handled);
         form.MemoIn->setFocus();
         postTo(form.MemoIn,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
     }},
    {"repaint_of_the_processed_pane",
     [](TFormMain &form, const std::function<void()> &handled) {
         QWidget *viewport = form.MemoOut->viewport();
         watch(viewport, QEvent::Paint, handled);
         viewport->update();
     }},
    {"deferred_delete",
     [](TFormMain &form, const std::function<void()> &handled) {
         auto *doomed = new QObject(&form);
         QObject::connect(doomed, &QObject::destroyed, &form, handled);
         doomed->deleteLater();
     }},
};

class ArrivalDuringRun : public MainWindowTest, public ::testing::WithParamInterface<Arrival>
{
};

TEST_P(ArrivalDuringRun, IsHandledWithinOneSlice)
{
    typeLongSource();
    std::optional<RunClock::time_point> sentAt;
    std::optional<RunClock::time_point> handledAt;
    bool handledDuringRun = false;
    duringRun([&] {
        if (!form->Processing || sentAt)
            return;
        sentAt = RunClock::now();
        GetParam().send(*form, [&] {
            if (handledAt)
                return;
            handledAt = RunClock::now();
            handledDuringRun = form->Processing;
            endRun();
        });
    });
    form->ButtonQuiffleClick();
    stopWatching();
    ASSERT_TRUE(sentAt.has_value()) << "the loop never ran during the run";
    ASSERT_TRUE(handledAt.has_value()) << "never handled";
    EXPECT_TRUE(handledDuringRun) << "handled only once the run was over";
    EXPECT_LE(*handledAt - *sentAt, runLatencyBound);
}

INSTANTIATE_TEST_SUITE_P(RunDispatch, ArrivalDuringRun, ::testing::ValuesIn(arrivals), rowName);

struct LetterRule
{
    const char *name;
    bool everyAlphabet;
};

class CloseDuringRun : public MainWindowTest, public ::testing::WithParamInterface<LetterRule>
{
};

// A close request that arrives through the queue, not called directly, under
// either letter rule: it is asked about within a slice, and the stop it asks for
// ends the pass at the next step, leaving exactly the prefix processed so far
// and showing where it ended.
TEST_P(CloseDuringRun, QueuedCloseRequestStopsTheRunWithinOneSlice)
{
    const bool everyAlphabet = GetParam().everyAlphabet;
    form->lettersOfAllAlphabets->setChecked(everyAlphabet);
    form->setDecimalSeparator(QStringLiteral(","));
    typeLongSource();
    const std::string snapshot = paneBytes(form->MemoIn);
    setRandomSeed(8);
    const std::string full = everyAlphabet ? scrambleUnicodeText(snapshot) : ScrambleText(snapshot);

    std::optional<RunClock::time_point> sentAt;
    std::optional<RunClock::time_point> askedAt;
    QString statusWhenAsked;
    int gaugeWhenAsked = -1;
    dialogs.answerWith([&](const MessageRequest &) {
        askedAt = RunClock::now();
        statusWhenAsked = form->StatusText->text();
        gaugeWhenAsked = form->Gauge1->value();
        return Yes;
    });
    duringRun([&] {
        if (form->Processing && !sentAt) {
            sentAt = RunClock::now();
            QCoreApplication::postEvent(form.get(), new QCloseEvent);
        }
    });
    setRandomSeed(8);
    form->ButtonQuiffleClick();
    stopWatching();

    ASSERT_TRUE(sentAt.has_value()) << "the loop never ran during the run";
    ASSERT_TRUE(askedAt.has_value()) << "the close request was never handled";
    EXPECT_LE(*askedAt - *sentAt, runLatencyBound);
    // The loop runs with the progress of the step just ended on show, and the pass
    // takes no step after the one that saw the stop: the final figures are those.
    EXPECT_EQ(form->StatusText->text(), statusWhenAsked) << "the run went on after the stop";
    EXPECT_EQ(form->Gauge1->value(), gaugeWhenAsked);
    const std::string kept = paneBytes(form->MemoOut);
    ASSERT_LT(kept.size(), snapshot.size()) << "the run was not stopped";
    EXPECT_TRUE(kept == full.substr(0, kept.size())) << "not the processed prefix";
    // Where the pass ended is what the gauge and the status line show. A stop
    // between CR and LF shows the line without its CR, so the pass may have ended
    // one byte further than the pane shows.
    const auto shows = [&](std::size_t end) {
        const double p = static_cast<double>(end) * 100.0 / static_cast<double>(snapshot.size());
        return form->Gauge1->value() == gaugePosition(p) &&
               form->StatusText->text() ==
                   QString::fromStdString(formatHundredths(percentHundredths(p), ",")) +
                       QStringLiteral("% processed.");
    };
    EXPECT_TRUE(shows(kept.size()) || (snapshot[kept.size()] == '\r' && shows(kept.size() + 1)))
        << "shows " << form->StatusText->text().toStdString() << " after " << kept.size() << " of "
        << snapshot.size() << " bytes";
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(RunDispatch, CloseDuringRun,
                         ::testing::Values(LetterRule{"ascii_letters", false},
                                           LetterRule{"every_alphabet", true}),
                         rowName);

// With nothing arriving, a long run runs the loop once a slice, not once for each
// step nor for each change of the gauge or the status line (ten thousand).
TEST_F(MainWindowTest, LongRunRunsTheLoopOncePerSlice)
{
    typeLongSource();
    int loopRuns = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     form.get(), [&] { ++loopRuns; });
    const RunClock::time_point start = RunClock::now();
    form->ButtonQuiffleClick();
    const auto slices = (RunClock::now() - start) / SlicedHandover::slice;
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
    EXPECT_EQ(form->Gauge1->value(), 100);
    // The loop may wake a few times in one run; a loop run per hundredth would be
    // ten thousand.
    EXPECT_LE(loopRuns, 4 * (slices + 1));
    EXPECT_LT(loopRuns, 2000);
}

} // namespace
