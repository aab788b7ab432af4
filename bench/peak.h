// Peak resident memory of this process, from /proc, with a reset so that each
// step of a benchmark can be given its own peak.
#pragma once

#include <fstream>
#include <string>

namespace quiffle::bench {

// The highest resident size since the last reset, in MB (0 when unknown).
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The present resident size, in MB (0 when unknown).
inline double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// Starts a new peak from the present resident size.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace quiffle::bench
