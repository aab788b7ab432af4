// The command line of quiffle-cli: what it asks for, or why it cannot be understood.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/engine/recipe.h"
#include "datasetoptions.h"

namespace quiffle::cli {

struct CommandLine
{
    std::string input = "-";           // "-" is standard input
    std::optional<std::string> output; // none or "-" is standard output
    engine::Recipe recipe;             // the seed, the letter rule and the options
    std::optional<std::string> key;    // the answer key's file
    DatasetFlags dataset;              // records and variants
    bool verbose = false;
    bool quiet = false;
    bool help = false;    // print the help and stop; the rest is not checked
    bool version = false; // print the version and stop
};

// A command line that cannot be understood; exit status 2.
struct UsageError
{
    std::string message;
};

// Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> args);

std::string helpText();
std::string VersionText();

} // namespace quiffle::cli
