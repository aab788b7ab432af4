// Handing over to the event loop between the steps of long work on the window
// thread, so that every event waiting at the end of a step is handled before the
// next step, at a cost close to nothing when none waits.
#pragma once

#include <cstdint>
#include <memory>

namespace quiffle {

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

} // namespace quiffle
