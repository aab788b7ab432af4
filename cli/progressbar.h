// The progress bar quiffle-cli draws on standard error while it works.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace quiffle::cli {

// One line of the bar: percentage, bar, bytes done of the total and throughput,
// fitted into `columns` characters.
std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int columns);

class ProgressBar
{
public:
    // A disabled bar draws nothing.
    ProgressBar(bool enabled, std::uint64_t total);

    // Redraws at most a few times a second.
    void update(std::uint64_t done);

    // Draws the final state and ends the line.
    void finish(std::uint64_t done);

    // Ends the line of an unfinished bar, so that a message starts on a line of its own.
    void abandon();

private:
    using Clock = std::chrono::steady_clock;

    void draw(std::uint64_t done);

    bool enabled_;
    bool drawn_ = false;
    std::uint64_t total_;
    int columns_;
    Clock::time_point start_;
    Clock::time_point lastDraw_;
};

} // namespace quiffle::cli
