// The program's start-up sequence, shared by the executable and its benchmarks.
#pragma once

#include <functional>

class QWidget;

namespace quiffle {

struct StartupObserver
{
    std::function<void()> splashPainted;
    std::function<void()> mainShown;
};

class Dialogs;

// Tells, once for each, of the copies of a file's previous text that a save cut short
// (a crash, a kill, a power cut) left, in boxes that stand above owner (the splash).
void tellOfKeptCopies(Dialogs &dialogs, QWidget *owner);

// Runs the whole program: the splash, the main window, the event loop.
int runApplication(int &argc, char **argv, const StartupObserver &observer = {});

} // namespace quiffle
