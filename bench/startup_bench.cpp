// Time from process start to the splash being painted and to the main window
// being shown, and the resident memory once the program is idle. Run it under a
// real X server (xvfb-run); it quits by itself and prints its figures.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include "ui/startup.h"

namespace {

// Seconds since the process started, from the kernel's record of its start.
double sinceProcessStart()
{
    std::ifstream stat("/proc/self/stat");
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 1; i <= 22 && stat >> field; ++i)
        if (i == 22)
            startTicks = std::stoull(field);
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    const auto entered = std::chrono::steady_clock::now();
    const double startToMain = sinceProcessStart();
    auto sinceEntry = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - entered).count();
    };
    quiffle::StartupObserver observer;
    observer.splashPainted = [&] {
        std::printf("splash painted   %.3f s after process start\n", startToMain + sinceEntry());
    };
    observer.mainShown = [&] {
        std::printf("main window shown %.3f s after process start\n", startToMain + sinceEntry());
        QTimer::singleShot(3000, [] {
            std::printf("idle resident    %ld KiB\n", residentKiB());
            QApplication::exit(0);
        });
    };
    return quiffle::runApplication(argc, argv, observer);
}
