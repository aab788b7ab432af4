/*
 * Draws a one-line progress display on standard error and redraws it in place with a carriage
 * return. The constructor measures the terminal once and draws the zero state, update() redraws at
 * most every 200 ms, and finish() or abandon() ends the line. Both clear enabled_, so calls made
 * after them draw nothing. draw() takes the elapsed time, has progressLine() build the text and
 * hands it to writeAll().
 */
#include "progressbar.h"

#include <algorithm>
#include <cstdio>

#include <sys/ioctl.h>
#include <unistd.h>

namespace quiffle::cli {

namespace {

constexpr auto redrawInterval = std::chrono::milliseconds(200);
constexpr int defaultColumns = 80;
constexpr int narrowestBar = 10;
constexpr int widestBar = 40;

int terminalColumns()
{
    struct winsize size = {};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return defaultColumns;
}

void writeAll(const std::string &text)
{
    // One write() may take only part of the text, so at marks where the next one goes on.
    std::size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + at, text.size() - at);
        if (n <= 0)
            return; // the bar is a courtesy; a failing terminal must not stop the work
        at += static_cast<std::size_t>(n);
    }
}

} // namespace

std::string progressLine(std::uint64_t done, std::uint64_t total, double seconds, int columns)
{
    // An empty input counts as complete, and more bytes than expected, as when a file grows while
    // it is read, stay at 100%.
    const double fraction =
        total == 0 ? 1.0 : std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
    const double mb = 1e6;
    char figures[96];
    int length = std::snprintf(figures, sizeof figures, " %.1f/%.1f MB",
                               static_cast<double>(done) / mb, static_cast<double>(total) / mb);
    // snprintf returns the length the text would have had: figures already 48 characters long get
    // no rate, and the clamp below keeps length within the buffer.
    if (seconds > 0 && length < 48)
        length += std::snprintf(figures + length, sizeof figures - static_cast<std::size_t>(length),
                                ", %.1f MB/s", static_cast<double>(done) / mb / seconds);
    length = std::clamp(length, 0, static_cast<int>(sizeof figures) - 1);

    // "100% [" + bar + "]" + figures and two spaces of clearing, one column short of
    // the edge so the terminal does not wrap; the bar takes what the line leaves.
    const int fixed = 4 + 3 + length;
    // With 80 columns and 25 characters of figures, fixed is 32 and 80 - 3 - 32 = 45 is cut to 40;
    // a quarter done then fills 10 cells.
    const int barWidth = std::clamp(columns - 3 - fixed, narrowestBar, widestBar);
    const auto filled = static_cast<std::size_t>(fraction * barWidth);
    std::string line(4, ' ');
    std::snprintf(line.data(), line.size() + 1, "%3d%%", static_cast<int>(fraction * 100.0));
    line += " [";
    line.append(filled, '#');
    line.append(static_cast<std::size_t>(barWidth) - filled, '.');
    line += ']';
    line += figures;
    return line;
}

ProgressBar::ProgressBar(bool enabled, std::uint64_t total)
    : enabled_(enabled), total_(total), columns_(enabled ? terminalColumns() : defaultColumns),
      start_(Clock::now()), lastDraw_(start_)
{
    if (enabled_)
        draw(0);
}

void ProgressBar::update(std::uint64_t done)
{
    if (!enabled_)
        return;
    const Clock::time_point now = Clock::now();
    if (now - lastDraw_ < redrawInterval)
        return;
    lastDraw_ = now;
    draw(done);
}

void ProgressBar::finish(std::uint64_t done)
{
    if (!enabled_)
        return;
    draw(done);
    writeAll("\n");
    enabled_ = false;
}

void ProgressBar::abandon()
{
    if (enabled_ && drawn_)
        writeAll("\n");
    enabled_ = false;
}

void ProgressBar::draw(std::uint64_t done)
{
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    // Spaces clear what a longer previous line left behind.
    std::string line = "\r";
    line += progressLine(done, total_, seconds, columns_);
    line += "  ";
    writeAll(line);
    drawn_ = true;
}

} // namespace quiffle::cli
