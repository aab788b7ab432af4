// quiffle-cli's runs of datasets (JSON Lines, CSV, TSV) and of plain text in
// variants; a plain run of plain text stays run()'s own.
#pragma once

#include <optional>

#include "commandline.h"

namespace quiffle::cli {

// The exit status of the run the command line asks for when it is one of these;
// none when it is a plain run. Throws UsageError and IoFailure as run() takes them.
std::optional<int> runDatasetMode(const CommandLine &line);

} // namespace quiffle::cli
