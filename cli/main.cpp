// quiffle-cli: shuffles the inner letters of every word of a file or a stream.
#include <iostream>
#include <string_view>
#include <vector>

#include "commandline.h"
#include "files.h"
#include "run.h"

int main(int argc, char **argv)
{
    using namespace quiffle::cli;
    openClosedStandardDescriptors();
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : argc), argv + argc);
    try {
        return run(parseCommandLine(args));
    } catch (const UsageError &error) {
        std::cerr << "quiffle-cli: " << error.message << "; try 'quiffle-cli --help'\n";
        return exitUsage;
    }
}
