// One run of quiffle-cli: the input streamed through the scrambler to the output.
#pragma once

#include "commandline.h"

namespace quiffle::cli {

// Exit statuses.
constexpr int exitSuccess = 0;
constexpr int exitIoFailure = 1;
constexpr int exitUsage = 2;

// Runs what the command line asks for and returns the exit status; messages go
// to standard error.
int run(const CommandLine &line);

} // namespace quiffle::cli
