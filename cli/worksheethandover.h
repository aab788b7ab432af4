// quiffle-cli makes a worksheet through quiffle-worksheet, installed beside it, which
// lays it out with Qt on the offscreen platform; quiffle-cli itself needs no
// graphics library, and a system without Qt keeps a working quiffle-cli.
#pragma once

#include <string>

namespace quiffle::cli {

// The helper beside the running program.
std::string worksheetHelperPath();

// Replaces this process with the helper, given the same arguments; returns the exit
// status only when the helper cannot be run (the message is written).
int handOverWorksheet(char **argv);

} // namespace quiffle::cli
