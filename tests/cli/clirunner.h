// Runs quiffle-cli (or a command wrapping it) as a child process for the tests, and
// the temporary folders and file helpers they use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

#include "tests/support/testfiles.h"

namespace clitest {

// The executable under test, from the build.
std::string cliPath();

// How a child is started. By default its standard streams are pipes to the test.
struct ChildOptions
{
    std::filesystem::path cwd;
    std::vector<std::pair<std::string, std::string>> env; // added to the test's own
    std::optional<std::filesystem::path> stdinPath;       // opened as standard input
    std::optional<std::filesystem::path> stdoutPath;      // opened as standard output
    int stderrFd = -1;                                    // e.g. a terminal
    std::optional<std::uint64_t> fileSizeLimit;           // RLIMIT_FSIZE in bytes
    std::optional<std::uint64_t> memoryLimit;             // RLIMIT_AS in bytes
};

struct Result
{
    int exitCode = -1; // -1 when a signal ended the child
    int signal = 0;
    std::string out;
    std::string err;
};

class Child
{
public:
    Child(const std::vector<std::string> &argv, const ChildOptions &setup = {});
    ~Child();
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return pid_; }
    void writeInput(const std::string &bytes);
    // Reads at most `count` bytes of standard output, waiting for at least one.
    std::string readSomeOutput(std::size_t count);
    void closeOutput();

    // Writes `input`, closes standard input, collects the outputs and waits.
    Result finish(const std::string &input = {});

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
};

Result runCommand(const std::vector<std::string> &argv, const std::string &input = {},
                  const ChildOptions &setup = {});

// quiffle-cli with these arguments.
Result runCli(const std::vector<std::string> &args, const std::string &input = {},
              const ChildOptions &setup = {});

// A fresh folder, removed with everything in it at the end of the test.
class TempDir : public quiffle::testing::TempFolder
{
public:
    std::vector<std::string> names() const { return quiffle::testing::entriesOf(path()); }
};

std::string readFile(const std::filesystem::path &path);
using quiffle::testing::writeFile;

// The core pass over the whole text with this seed: what the CLI must print.
std::string corePass(const std::string &text, std::uint32_t seed);
// The same under the letter rule of every alphabet.
std::string coreUnicodePass(const std::string &text, std::uint32_t seed);

// A text of about `size` bytes with words of many lengths, some longer than the
// small buffers the streaming tests use.
std::string variedText(std::size_t size);

} // namespace clitest
