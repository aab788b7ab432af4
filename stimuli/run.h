// Runs what a command line asks: reads the words and the lexicon, makes the list and
// writes its files. Returns the exit status.
#pragma once

#include "commandline.h"

namespace quiffle::stimuli::program {

int run(CommandLine line);

} // namespace quiffle::stimuli::program
