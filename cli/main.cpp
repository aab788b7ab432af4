// quiffle-cli: shuffles the inner letters of every word of a file or a stream.
#include <iostream>
#include <string_view>
#include <vector>

#include "commandline.h"
#include "files.h"
#include "run.h"
#include "worksheethandover.h"

// Turns the command line into one of four outcomes: help or version, the list of presets, a
// worksheet handed over to another program, or a scrambling run. The order matters: help and
// version are answered before any preset is looked at, and the preset is merged into the parsed
// line before the worksheet or the run is chosen. A usage error thrown on the way ends in one
// message and status 2, while run() catches the failures of its own streaming and returns a
// status.
int main(int argc, char **argv)
{
    using namespace quiffle::cli;
    // Comes before anything can open a file: a program started with descriptor 1 or 2 closed would
    // otherwise give that number to the next file it opens, and text meant for the terminal would
    // land in that file.
    openClosedStandardDescriptors();
    // Skips the program's name: with argc 3 the range is argv + 1 to argv + 3, two arguments. With
    // argc 0 both ends are argv, so the vector is empty instead of starting past its end. The
    // views point into argv, which lasts as long as the program.
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : argc), argv + argc);
    try {
        CommandLine line = parseCommandLine(args);
        // Tested first, so help and version win over --list-presets and --worksheet, and a preset
        // that applyPreset() would refuse cannot keep the user from reading the help.
        if (line.help || line.version)
            return run(line);
        // Lists and exits before applyPreset(), so a --preset on the same line is not applied and
        // no input or output is opened.
        if (line.listPresets) {
            std::cout << quiffle::engine::presetLines(savedPresets(line));
            // std::cout may hold the text in its buffer, so a full disk might show only when it is
            // written out; flushing here lets that failure reach the exit status as 1 instead of
            // being lost at exit.
            return std::cout.flush() ? exitSuccess : exitIoFailure;
        }
        // Changes the parsed line in place, so it has to come before run(), which takes the line
        // as const and opens the scrambler from line.recipe.
        applyPreset(line);
        // Passes on the raw argv, not the parsed line, so the preset merged above does not travel
        // with it: quiffle-worksheet parses its arguments and applies the preset itself. Doing
        // both here first means a usage error is reported before the handover.
        if (line.worksheet)
            return handOverWorksheet(argv);
        return run(line);
    } catch (const UsageError &error) {
        // Meets the usage errors of parsing and of presets, which arise before run() is entered;
        // run() words the ones from its own checks the same way and returns the same status.
        std::cerr << "quiffle-cli: " << error.message << "; try 'quiffle-cli --help'\n";
        return exitUsage;
    }
}
