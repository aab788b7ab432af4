// quiffle-stimuli as a child process, with a folder of inputs for each test.
#pragma once

#include <string>
#include <vector>

#include "clirunner.h"

namespace stimulitest {

using clitest::Result;

inline Result runStimuli(const std::vector<std::string> &args, const std::string &input = {},
                         const clitest::ChildOptions &setup = {})
{
    std::vector<std::string> argv{QUIFFLE_STIMULI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    return clitest::runCommand(argv, input, setup);
}

// A few words and a tiny lexicon, in a fresh folder.
struct Inputs
{
    clitest::TempDir dir;
    std::string words;
    std::string lexicon;
    std::string csv;

    Inputs()
    {
        words = (dir.path() / "words.txt").string();
        lexicon = (dir.path() / "lexicon.txt").string();
        csv = (dir.path() / "items.csv").string();
        clitest::writeFile(words,
                           "casino\nanimal\ntrial\njudge\nbrain\nelephant\ngarden\nwinter\n");
        clitest::writeFile(lexicon, "casino\nanimal\ntrial\ntrail\njudge\nbrain\nbairn\nbrian\n"
                                    "elephant\ngarden\nwinter\ndanger\nwinner\nanimals\n");
        clitest::writeFile(csv, "freq,word,label\n12,casino,\"a, b\"\n3,judge,c\n");
    }
    std::string path(const std::string &name) const { return (dir.path() / name).string(); }
};

} // namespace stimulitest
