// The command line of quiffle-stimuli: what it asks for, or why it cannot be
// understood.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/stimuli/conditions.h"
#include "core/stimuli/formats.h"

namespace quiffle::stimuli::program {

constexpr int exitSuccess = 0;
constexpr int exitFileFailure = 1;
constexpr int exitUsage = 2;

struct CommandLine
{
    std::string input = "-"; // "-" is standard input
    std::string output = "-";
    std::optional<std::string> methods;
    Format format = Format::long_;
    bool csvInput = false; // --csv, or a FILE whose name ends in .csv
    Request request;       // its seed is unset when none was given
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// A command line that cannot be understood; exit status 2.
struct UsageError
{
    std::string message;
};

// Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string helpText();
std::string versionText();

} // namespace quiffle::stimuli::program
