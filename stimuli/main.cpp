// quiffle-stimuli: stimulus lists for reading research from a list of words.
#include <iostream>
#include <string_view>
#include <vector>

#include "commandline.h"
#include "run.h"

int main(int argc, char **argv)
{
    using namespace quiffle::stimuli::program;
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : argc), argv + argc);
    try {
        return run(parseCommandLine(args));
    } catch (const UsageError &error) {
        std::cerr << "quiffle-stimuli: " << error.message << "; try 'quiffle-stimuli --help'\n";
        return exitUsage;
    }
}
