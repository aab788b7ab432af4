// Work that would hold the window, done on a thread of its own: reading a word list,
// which may be hundreds of megabytes.
#pragma once

#include <functional>

namespace quiffle {

// Runs work on a thread of its own and waits for it with the event loop going on
// (painting, timers, posted events) under the busy pointer. The user's input waits
// until the work is done, so that no handler is entered again while one of them
// waits here. What work throws is thrown here.
void runAside(const std::function<void()> &work);

} // namespace quiffle
