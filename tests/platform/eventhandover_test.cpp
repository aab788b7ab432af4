// The hand-overs between steps of long work: whatever arrives, from Qt or from a
// GLib source that a platform theme or plugin could add, is handled before the
// next step by the exact one and within a slice by the sliced one; and when
// nothing arrives the event loop is left alone.
#include "platform/eventhandover.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <glib-unix.h>
#include <glib.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
using namespace quiffle;
using namespace quiffle::testing;
using Clock = std::chrono::steady_clock;

namespace {

bool loopIsGlib()
{
    return QAbstractEventDispatcher::instance()->inherits("QEventDispatcherGlib");
}

// A pipe whose read end some source watches; writing a byte makes it ready.
struct Pipe
{
    Pipe() { EXPECT_EQ(pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0); }
    ~Pipe()
    {
        close(fds[0]);
        close(fds[1]);
    }
    void ring() const { EXPECT_EQ(write(fds[1], "x", 1), 1); }
    void drain() const
    {
        char buffer[16];
        while (read(fds[0], buffer, sizeof buffer) > 0) {
        }
    }
    int fds[2] = {-1, -1};
};

// Long work runs inside a handler, so the loop's context is held by this thread
// while the steps go on, as it is when a click starts a run.
void insideTheLoop(const std::function<void()> &work)
{
    bool done = false;
    QObject handler;
    QMetaObject::invokeMethod(
        &handler,
        [&] {
            work();
            done = true;
        },
        Qt::QueuedConnection);
    while (!done)
        QCoreApplication::processEvents();
}

void onAnotherThread(const std::function<void()> &work)
{
    std::thread(work).join();
}

// A row's arrival, set up before the steps and sent during one of them.
struct Armed
{
    std::function<void()> send;
    std::function<void()> cleanUp = [] {};
    // Whether the arrival's clock starts after it is sent (it then calls `started`).
    bool startsLater = false;
};

struct LoopArrival
{
    const char *name;
    bool needsGlib;
    // How long after it is sent the arrival falls due; until then the steps go on.
    std::chrono::milliseconds dueIn;
    // Whether sending it is the step's own change to a window.
    bool sentByTheStep;
    // Sets the arrival up; `handled` is called from whatever handles it. A row
    // whose timer starts later than it is sent calls `started` when it starts.
    std::function<Armed(QObject &context, std::function<void()> handled,
                        std::function<void()> started)>
        make;
};

gboolean callOnce(gpointer data)
{
    (*static_cast<std::function<void()> *>(data))();
    return G_SOURCE_REMOVE;
}

// Removes a GLib source that has not run, and frees what it would have called.
void removeGlibSource(guint id, std::function<void()> *call)
{
    if (GSource *source = g_main_context_find_source_by_id(nullptr, id))
        g_source_destroy(source);
    delete call;
}

// A GLib source of the default context, added by another thread as a plugin's
// worker would; removed again if it never ran.
Armed glibSource(std::function<guint(std::function<void()> *)> add, std::function<void()> handled)
{
    auto *call = new std::function<void()>(std::move(handled));
    auto id = std::make_shared<guint>(0);
    return {[add, call, id] { onAnotherThread([&] { *id = add(call); }); },
            [call, id] { removeGlibSource(*id, call); }};
}

// A pipe watched from before the steps; the byte is written by another thread.
Armed watchedPipe(const std::function<std::function<void()>(Pipe &, std::function<void()>)> &watch,
                  const std::function<void()> &handled)
{
    auto pipe = std::make_shared<Pipe>();
    std::function<void()> unwatch = watch(*pipe, [pipe, handled] {
        pipe->drain();
        handled();
    });
    return {[pipe] { onAnotherThread([&] { pipe->ring(); }); }, [pipe, unwatch] { unwatch(); }};
}

const LoopArrival loopArrivals[] = {
    {"posted_event", false, std::chrono::milliseconds(0), false,
     [](QObject &context, const std::function<void()> &handled, const auto &) {
         return Armed{[&context, handled] {
             QMetaObject::invokeMethod(&context, handled, Qt::QueuedConnection);
         }};
     }},
    {"signal_queued_from_another_thread", false, std::chrono::milliseconds(0), false,
     [](QObject &context, const std::function<void()> &handled, const auto &) {
         return Armed{[&context, handled] {
             onAnotherThread(
                 [&] { QMetaObject::invokeMethod(&context, handled, Qt::QueuedConnection); });
         }};
     }},
    {"data_for_a_socket_notifier", false, std::chrono::milliseconds(0), false,
     [](QObject &context, const std::function<void()> &handled, const auto &) {
         return watchedPipe(
             [&context](Pipe &pipe, const std::function<void()> &read) -> std::function<void()> {
                 auto *notifier = new QSocketNotifier(pipe.fds[0], QSocketNotifier::Read, &context);
                 QObject::connect(notifier, &QSocketNotifier::activated, &context, read);
                 return [notifier] { delete notifier; };
             },
             handled);
     }},
    {"precise_timer_started_by_a_handler", false, std::chrono::milliseconds(5), false,
     [](QObject &context, const std::function<void()> &handled,
        const std::function<void()> &started) {
         return Armed{[&context, handled, started] {
                          QMetaObject::invokeMethod(
                              &context,
                              [&context, handled, started] {
                                  QTimer::singleShot(5, Qt::PreciseTimer, &context, handled);
                                  started();
                              },
                              Qt::QueuedConnection);
                      },
                      [] {}, true};
     }},
    {"precise_timer_started_by_the_step", false, std::chrono::milliseconds(5), true,
     [](QObject &context, const std::function<void()> &handled, const auto &) {
         return Armed{
             [&context, handled] { QTimer::singleShot(5, Qt::PreciseTimer, &context, handled); }};
     }},
    {"data_for_a_glib_descriptor_watch", true, std::chrono::milliseconds(0), false,
     [](QObject &, const std::function<void()> &handled, const auto &) {
         return watchedPipe(
             [](Pipe &pipe, std::function<void()> read) -> std::function<void()> {
                 auto *call = new std::function<void()>(std::move(read));
                 const guint id = g_unix_fd_add(
                     pipe.fds[0], G_IO_IN,
                     [](gint, GIOCondition, gpointer data) { return callOnce(data); }, call);
                 return [id, call] { removeGlibSource(id, call); };
             },
             handled);
     }},
    {"glib_idle_source_from_another_thread", true, std::chrono::milliseconds(0), false,
     [](QObject &, const std::function<void()> &handled, const auto &) {
         return glibSource([](std::function<void()> *call) { return g_idle_add(callOnce, call); },
                           handled);
     }},
    {"glib_timeout_from_another_thread", true, std::chrono::milliseconds(5), false,
     [](QObject &, const std::function<void()> &handled, const auto &) {
         return glibSource(
             [](std::function<void()> *call) { return g_timeout_add(5, callOnce, call); }, handled);
     }},
};

class ArrivalBetweenSteps : public ::testing::TestWithParam<LoopArrival>
{
};

// Steps go on until well after the arrival fell due; each step after it was sent
// takes a fifth of a millisecond when it waits for a timer. The arrival must be
// handled by the hand-over of the first step that ends once it is due.
TEST_P(ArrivalBetweenSteps, IsHandledBeforeTheNextStep)
{
    const LoopArrival &arrival = GetParam();
    if (arrival.needsGlib && !loopIsGlib())
        GTEST_SKIP() << "the event loop does not run GLib sources";
    const int sentAt = 40;
    std::optional<int> handledAt;
    std::optional<int> dueAt;
    bool watching = false;
    insideTheLoop([&] {
        QObject context;
        int step = 1;
        std::optional<Clock::time_point> due;
        Armed armed = arrival.make(
            context,
            [&] {
                if (!handledAt)
                    handledAt = step;
            },
            [&] { due = Clock::now() + arrival.dueIn; });
        EventHandover handover;
        for (; step <= sentAt || !handledAt || !dueAt; ++step) {
            if (step == 100'000)
                break;
            if (step == sentAt) {
                armed.send();
                if (!armed.startsLater)
                    due = Clock::now() + arrival.dueIn;
            }
            if (step >= sentAt && arrival.dueIn.count() > 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (due && !dueAt && Clock::now() >= *due)
                dueAt = step;
            handover.afterStep(step == sentAt && arrival.sentByTheStep);
        }
        armed.cleanUp();
        watching = handover.watching();
    });
    ASSERT_TRUE(handledAt.has_value()) << "never handled";
    ASSERT_TRUE(dueAt.has_value());
    EXPECT_LE(*handledAt, *dueAt) << "due after step " << *dueAt;
    EXPECT_EQ(watching, loopIsGlib());
}

INSTANTIATE_TEST_SUITE_P(EventHandover, ArrivalBetweenSteps, ::testing::ValuesIn(loopArrivals),
                         rowName);

// Steps with nothing arriving run the loop only to learn that it can be watched,
// and when a timer falls due; running it every time is the cost the hand-over
// exists to avoid.
TEST(EventHandover, IdleStepsLeaveTheLoopAlone)
{
    if (!loopIsGlib())
        GTEST_SKIP() << "without GLib every step runs the loop";
    insideTheLoop([] {
        EventHandover handover;
        for (int step = 0; step < 100'000; ++step)
            handover.afterStep();
        EXPECT_TRUE(handover.watching());
        EXPECT_LT(handover.dispatches(), 1000u);
    });
}

// A hand-over inside another's dispatch (a print job started while a run stands
// between steps) keeps both exact.
TEST(EventHandover, NestedHandoversEachSeeArrivals)
{
    std::optional<int> innerHandled;
    std::optional<int> outerHandled;
    insideTheLoop([&] {
        QObject context;
        EventHandover outer;
        for (int step = 1; step <= 20; ++step) {
            if (step == 10)
                QMetaObject::invokeMethod(
                    &context,
                    [&] {
                        EventHandover inner;
                        for (int innerStep = 1; innerStep <= 20; ++innerStep) {
                            if (innerStep == 5)
                                QMetaObject::invokeMethod(
                                    &context, [&, innerStep] { innerHandled = innerStep; },
                                    Qt::QueuedConnection);
                            inner.afterStep();
                        }
                    },
                    Qt::QueuedConnection);
            if (step == 15)
                QMetaObject::invokeMethod(
                    &context, [&, step] { outerHandled = step; }, Qt::QueuedConnection);
            outer.afterStep();
        }
    });
    EXPECT_EQ(innerHandled, 5);
    EXPECT_EQ(outerHandled, 15);
}

// The sliced hand-over, held to a bound far looser than its slice so that a
// loaded machine does not fail the tests: what they catch is work that never
// looks at the loop, or looks only when it ends.
constexpr Clock::duration sliceLatencyBound = std::chrono::milliseconds(100);
static_assert(SlicedHandover::slice < sliceLatencyBound);

class ArrivalDuringSlicedSteps : public ::testing::TestWithParam<LoopArrival>
{
};

// Tiny steps go on until the arrival is handled (or for two seconds); it is sent
// once they have run for a while, and must be handled within the bound of when
// it fell due.
TEST_P(ArrivalDuringSlicedSteps, IsHandledWithinOneSlice)
{
    const LoopArrival &arrival = GetParam();
    if (arrival.needsGlib && !loopIsGlib())
        GTEST_SKIP() << "the event loop does not run GLib sources";
    std::optional<Clock::time_point> due;
    std::optional<Clock::time_point> handled;
    insideTheLoop([&] {
        QObject context;
        Armed armed = arrival.make(
            context,
            [&] {
                if (!handled)
                    handled = Clock::now();
            },
            [&] { due = Clock::now() + arrival.dueIn; });
        SlicedHandover handover;
        const Clock::time_point start = Clock::now();
        bool sent = false;
        for (Clock::time_point now = start; !handled && now - start < std::chrono::seconds(2);
             now = Clock::now()) {
            if (!sent && now - start >= std::chrono::milliseconds(20)) {
                sent = true;
                armed.send();
                if (!armed.startsLater)
                    due = Clock::now() + arrival.dueIn;
            }
            handover.afterStep();
        }
        armed.cleanUp();
    });
    ASSERT_TRUE(due.has_value());
    ASSERT_TRUE(handled.has_value()) << "never handled";
    EXPECT_LE(*handled - *due, sliceLatencyBound);
}

INSTANTIATE_TEST_SUITE_P(SlicedEventHandover, ArrivalDuringSlicedSteps,
                         ::testing::ValuesIn(loopArrivals), rowName);

// Millions of tiny steps run the loop at most once a slice and read the clock
// only now and then; steps that take long read it every step.
TEST(SlicedEventHandover, LooksOnceASliceAndReadsTheClockAtTheStepsPace)
{
    insideTheLoop([] {
        const Clock::time_point start = Clock::now();
        SlicedHandover handover;
        constexpr std::uint64_t steps = 4'000'000;
        for (std::uint64_t step = 0; step < steps; ++step)
            handover.afterStep();
        const auto slices = (Clock::now() - start) / SlicedHandover::slice;
        EXPECT_LE(handover.dispatches(), static_cast<std::uint64_t>(slices));
        EXPECT_LT(handover.clockReads(), steps / 100);
    });
    insideTheLoop([] {
        SlicedHandover handover;
        constexpr std::uint64_t steps = 20;
        for (std::uint64_t step = 0; step < steps; ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            handover.afterStep();
        }
        EXPECT_EQ(handover.clockReads(), steps);
        EXPECT_GE(handover.dispatches(), 2u);
    });
}

} // namespace
