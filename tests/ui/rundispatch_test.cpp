// Whatever arrives during a scramble run is handled before the pass takes more
// than one further step: posted events, queued signals, clicks, keys, close
// requests, repaints and due timers.
#include <functional>
#include <optional>

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/mainfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// One character per step: "a" and " " in turn, a hundred of them, so the status
// line's percentage is the count of characters handled.
const QString stepText = QString(QStringLiteral("a ")).repeated(50);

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

// The characters handled so far, read from the status line ("37% processed.").
int handledSoFar(const TFormMain &form)
{
    const QString text = form.StatusText->text();
    return text.left(text.indexOf(QLatin1Char('%'))).toInt();
}

class ArrivalDuringRun : public MainWindowTest, public ::testing::WithParamInterface<Arrival>
{
protected:
    // Sends the arrival once the run stands at `at` characters; returns where the
    // run stood when it was handled.
    std::optional<int> handledAt(int at)
    {
        typeSource(stepText);
        std::optional<int> handled;
        bool sent = false;
        duringRun([&] {
            if (!form->Processing || sent || handledSoFar(*form) < at)
                return;
            sent = true;
            sentAt = handledSoFar(*form);
            GetParam().send(*form, [&] {
                if (!handled)
                    handled = form->Processing ? handledSoFar(*form) : 100;
            });
        });
        form->ButtonQuiffleClick();
        stopWatching();
        return handled;
    }

    int sentAt = -1;
};

TEST_P(ArrivalDuringRun, IsHandledWithinOneStep)
{
    const std::optional<int> handled = handledAt(40);
    ASSERT_TRUE(handled.has_value()) << "never handled";
    ASSERT_GE(sentAt, 40);
    EXPECT_LE(*handled - sentAt, 1)
        << "sent after " << sentAt << " characters, handled after " << *handled;
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
}

INSTANTIATE_TEST_SUITE_P(RunDispatch, ArrivalDuringRun, ::testing::ValuesIn(arrivals), rowName);

// A close request that arrives through the queue, not called directly: the stop
// it asks for ends the pass within one step of its arrival.
TEST_F(MainWindowTest, QueuedCloseRequestStopsTheRunWithinOneStep)
{
    typeSource(stepText);
    dialogs.answer(Yes);
    int sentAt = -1;
    duringRun([&] {
        if (form->Processing && sentAt < 0 && handledSoFar(*form) >= 30) {
            sentAt = handledSoFar(*form);
            QCoreApplication::postEvent(form.get(), new QCloseEvent);
        }
    });
    form->ButtonQuiffleClick();
    stopWatching();
    ASSERT_GE(sentAt, 30);
    const int kept = static_cast<int>(paneBytes(form->MemoOut).size());
    EXPECT_GE(kept, sentAt);
    EXPECT_LE(kept - sentAt, 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->ButtonQuiffle->isEnabled());
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// With nothing arriving, a long run hands over to the loop when the gauge or the
// status line changes (at most ten thousand times), not after every step.
TEST_F(MainWindowTest, LongRunRunsTheLoopOnlyWhenSomethingWaits)
{
    const int steps = 400'000;
    setPaneText(form->MemoIn, QString(QStringLiteral("a ")).repeated(steps / 2));
    int loopRuns = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                     form.get(), [&] { ++loopRuns; });
    form->ButtonQuiffleClick();
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
    EXPECT_GT(loopRuns, 0);
    EXPECT_LT(loopRuns, steps / 10);
}

} // namespace
