// The program's start-up sequence, shared by the executable and its benchmarks.
#pragma once

#include <functional>

namespace quiffle {

struct StartupObserver
{
    std::function<void()> splashPainted;
    std::function<void()> mainShown;
};

// Runs the whole program: the splash, the main window, the event loop.
int runApplication(int &argc, char **argv, const StartupObserver &observer = {});

} // namespace quiffle
