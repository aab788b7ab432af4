// The worksheet quiffle-cli --worksheet asks for: the input read whole, the versions
// made from the seed, the sheet laid out and written as PDF or ODT.
#pragma once

#include "commandline.h"

namespace quiffle::cli {

// Needs a QGuiApplication. Returns the exit status; messages go to standard error.
int makeSheet(const CommandLine &line);

} // namespace quiffle::cli
