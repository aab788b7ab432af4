// Resident memory of this process, from /proc: the present size, and the peak with
// a reset so that each step of a benchmark can be given its own peak.
#pragma once

#include <fstream>
#include <string>

namespace quiffle::bench {

// A size from /proc/self/status ("VmRSS:", "VmHWM:"), in MB (0 when unknown).
inline double statusMegabytes(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(field.size())) / 1024.0;
    return 0;
}

// The present resident size.
inline double residentMegabytes()
{
    return statusMegabytes("VmRSS:");
}

// The highest resident size since the last reset.
inline double peakMegabytes()
{
    return statusMegabytes("VmHWM:");
}

// Starts a new peak from the present resident size.
inline void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace quiffle::bench
