// One run of quiffle-cli: the input streamed through the scrambler to the output.
#pragma once

#include "commandline.h"
#include "core/engine/scramblerun.h"
#include "files.h"
#include "progressbar.h"

namespace quiffle::cli {

// Exit statuses.
constexpr int exitSuccess = 0;
constexpr int exitIoFailure = 1;
constexpr int exitUsage = 2;

// Runs what the command line asks for and returns the exit status; messages go
// to standard error.
int run(const CommandLine &line);

// The plain text of `input` streamed through `run` to `output`, the key's rows (to
// `key` when not null) with it; commits the output and the key. Throws IoFailure.
void scramble(InputFile &input, OutputFile &output, ProgressBar &bar, engine::ScrambleRun &run,
              OutputFile *key);

} // namespace quiffle::cli
