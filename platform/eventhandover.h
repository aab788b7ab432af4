// Handing over to the event loop between the steps of long work on the window
// thread, so that the window stays alive while the work goes on.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace quiffle {

// Exact: every event waiting at the end of a step is handled before the next
// step, at a cost close to nothing when none waits. For work whose steps are
// slow anyway (a printed line), where a request must stop it at the very step.
class EventHandover
{
public:
    // Looks at the event loop this thread runs. Make one per run of long work.
    EventHandover();
    ~EventHandover();
    EventHandover(const EventHandover &) = delete;
    EventHandover &operator=(const EventHandover &) = delete;

    // Call after every step: handles every waiting event, and returns at once
    // when there is nothing to handle. A step that changed what a window shows
    // says so: the loop then runs to paint it, and sees any timer or animation
    // the change started (which the loop's own bookkeeping would not report).
    void afterStep(bool windowChanged = false);

    // How often afterStep() actually ran the event loop (for the benchmarks).
    std::uint64_t dispatches() const { return dispatches_; }
    // False where the loop cannot be looked into; every step then runs it.
    bool watching() const { return watch_ != nullptr; }

private:
    struct Watch;
    void dispatch();

    std::unique_ptr<Watch> watch_;
    std::uint64_t dispatches_ = 0;
};

// By time: for work of millions of tiny steps (the scramble pass), where even a
// glance at the loop per step costs more than the step. The loop runs once a
// slice has passed since it last ran, whatever waits or not; in between the
// steps make no system call. Whatever arrives (input, posted events, timers, a
// close request, the repaint of a changed gauge) is therefore handled within one
// slice of its arrival, plus the step in progress. A request that stops the work
// is seen by the next step, so the work still stops at a step boundary.
//
// The slice: a run of the loop that paints a changed gauge and status text costs
// far more than one with nothing waiting (window_bench, "painted loop"; the
// figures are in the README). At 4 ms the loop takes a small share of the steps'
// time, even on a loaded machine, and input is handled within a quarter of a
// 60 Hz frame, which nobody can tell from a loop that runs every step; the gauge
// still moves at the screen's pace or faster. A shorter slice makes the painting
// a larger share; a longer one gains little, the run's time being mostly the
// processed pane's filling.
// The clock (steady_clock: the vDSO's clock_gettime, no system call) is read
// every `stride` steps, and the stride follows the steps' own speed so that the
// clock is read about eight times a slice: steps of a few nanoseconds read it
// once in thousands, steps that take long read it every step.
class SlicedHandover
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration slice = std::chrono::milliseconds(4);

    SlicedHandover();

    // Call after every step: true when the loop is due. The caller then brings
    // what the window shows up to date and calls handOver().
    bool due()
    {
        if (--countdown_ > 0)
            return false;
        return readClock();
    }
    // Runs the event loop once: everything waiting is handled, changed controls
    // are painted.
    void handOver();
    void afterStep()
    {
        if (due())
            handOver();
    }

    // How often the loop ran, and how often the clock was read (for the benchmarks).
    std::uint64_t dispatches() const { return dispatches_; }
    std::uint64_t clockReads() const { return clockReads_; }

private:
    bool readClock();

    std::int64_t countdown_ = 1;
    std::int64_t stride_ = 1;
    Clock::time_point lastRead_;
    Clock::time_point lastLoop_;
    std::uint64_t dispatches_ = 0;
    std::uint64_t clockReads_ = 0;
};

} // namespace quiffle
