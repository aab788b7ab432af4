#include "platform/eventhandover.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace quiffle {

// On Linux Qt runs its main-thread loop on GLib's default main context. Between
// two steps we ask that context what it would wait for if it had to block: the
// descriptors it polls (its own wake-up, which every posted event, queued signal,
// deferred delete and Qt's X reader thread rings; socket notifiers; the sources a
// platform theme or a plugin adds) and when its next timer falls due. A poll of
// those descriptors that does not wait and a glance at the clock then tell
// whether anything is waiting, and only then does the loop run. Whatever the loop
// runs may add sources or timers, so the context is asked again after each run.
// (Sources added from other threads, and descriptors added from any thread, ring
// the context's wake-up; a timer started outside the loop does not, which is why
// a step that touches a window runs the loop.)
// This asks GLib's public interface the very question its own loop asks, so no
// kind of source is missed; it costs one system call per step instead of a whole
// loop iteration.
struct EventHandover::Watch
{
    GMainContext *context = g_main_context_default();
    std::vector<GPollFD> fds = std::vector<GPollFD>(8);
    gint count = 0;
    // Monotonic microseconds from which a timer may be due.
    gint64 due = 0;
    // Whether Qt's loop has been seen to run on this context.
    bool confirmed = false;

    // Refreshes what the context waits for; false if it cannot be looked into.
    bool look();
    bool somethingWaits();
    bool readyNow() const { return due <= g_get_monotonic_time(); }
};

bool EventHandover::Watch::look()
{
    if (!g_main_context_acquire(context))
        return false;
    gint priority = 0;
    gint timeout = 0;
    count = 0;
    if (!g_main_context_prepare(context, &priority)) {
        // Another thread may add descriptors between two queries: ask until all fit.
        while ((count = g_main_context_query(context, priority, &timeout, fds.data(),
                                             static_cast<gint>(fds.size()))) >
               static_cast<gint>(fds.size()))
            fds.resize(static_cast<std::size_t>(count));
    }
    g_main_context_release(context);
    const gint64 now = g_get_monotonic_time();
    if (timeout < 0)
        due = std::numeric_limits<gint64>::max();
    else
        // Sources round their timeouts up to whole milliseconds; a millisecond
        // early keeps a timer from being held past its moment.
        due = timeout <= 1 ? now : now + (timeout - 1) * gint64{1000};
    return true;
}

bool EventHandover::Watch::somethingWaits()
{
    return g_get_monotonic_time() >= due || (count > 0 && g_poll(fds.data(), count, 0) != 0);
}

EventHandover::EventHandover()
{
    const QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance();
    if (loop && loop->inherits("QEventDispatcherGlib"))
        watch_ = std::make_unique<Watch>();
}

EventHandover::~EventHandover() = default;

void EventHandover::afterStep(bool windowChanged)
{
    if (!windowChanged && watch_ && watch_->confirmed && !watch_->somethingWaits())
        return;
    dispatch();
}

void EventHandover::dispatch()
{
    QCoreApplication::processEvents();
    ++dispatches_;
    if (!watch_)
        return;
    if (!watch_->look()) {
        watch_.reset();
        return;
    }
    if (watch_->confirmed || watch_->readyNow())
        return;
    // Nothing is ready: ring Qt's loop and make sure this context hears it, which
    // proves Qt's loop runs here. Until then every step runs the loop.
    QAbstractEventDispatcher::instance()->wakeUp();
    if (watch_->look() && watch_->readyNow())
        watch_->confirmed = true;
    else
        watch_.reset();
}

} // namespace quiffle

namespace quiffle {

namespace {

// Eight clock reads a slice: the loop runs at most an eighth of a slice late.
constexpr SlicedHandover::Clock::duration readEvery = SlicedHandover::slice / 8;
// Enough for steps of a nanosecond; a stride is never so long that a sudden run
// of slow steps holds the loop back for long before the stride shrinks again.
constexpr std::int64_t longestStride = std::int64_t{1} << 16;

} // namespace

SlicedHandover::SlicedHandover() : lastRead_(Clock::now()), lastLoop_(lastRead_) {}

bool SlicedHandover::readClock()
{
    const Clock::time_point now = Clock::now();
    ++clockReads_;
    const Clock::duration gap = now - lastRead_;
    lastRead_ = now;
    if (gap < readEvery / 2)
        stride_ = std::min(stride_ * 2, longestStride);
    else if (gap > readEvery)
        // As many steps as fitted into one read's time at the pace just seen.
        stride_ = std::max<std::int64_t>(1, stride_ * readEvery.count() / gap.count());
    countdown_ = stride_;
    return now - lastLoop_ >= slice;
}

void SlicedHandover::handOver()
{
    QCoreApplication::processEvents();
    ++dispatches_;
    // The next slice counts from the loop's end: however long it took to paint,
    // the work gets its slice.
    lastLoop_ = Clock::now();
    lastRead_ = lastLoop_;
}

} // namespace quiffle
