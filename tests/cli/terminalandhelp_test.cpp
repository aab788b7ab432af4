// The progress bar, which only a terminal sees, and the texts that describe the
// program: --help, --version and the manual page.
#include <regex>
#include <string>
#include <thread>
#include <utility>

#include <pty.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/engine/recipefields.h"

using namespace clitest;

namespace {

// A pseudo-terminal to stand in for the user's. What the program draws on it is
// read from the other side as it comes, so that a full terminal never blocks it.
class Terminal
{
public:
    Terminal()
    {
        if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        reader_ = std::thread([this] {
            char buffer[4096];
            ssize_t n;
            while ((n = read(master_, buffer, sizeof buffer)) > 0) // EIO once all is read
                drawn_.append(buffer, static_cast<std::size_t>(n));
        });
    }
    ~Terminal()
    {
        if (reader_.joinable())
            drawn();
        close(master_);
    }
    int slave() const { return slave_; }

    // Everything drawn, once the program is done with the terminal.
    std::string drawn()
    {
        close(std::exchange(slave_, -1));
        reader_.join();
        return drawn_;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string drawn_;
    std::thread reader_;
};

struct BarRun
{
    Result result;
    std::string terminal;
};

BarRun runWithTerminal(std::vector<std::string> args, bool inputFromFile, bool stdoutToo = false)
{
    TempDir dir;
    const std::string text = variedText(300000);
    writeFile(dir / "in.txt", text);
    Terminal terminal;
    ChildOptions options;
    options.stderrFd = terminal.slave();
    if (stdoutToo)
        options.stdoutPath = ttyname(terminal.slave());
    if (inputFromFile)
        args.push_back((dir / "in.txt").string());
    Result r = runCli(args, inputFromFile ? std::string() : text, options);
    return {r, terminal.drawn()};
}

TEST(ProgressBar, IsDrawnOnATerminalWhenTheSizeIsKnown)
{
    const BarRun run = runWithTerminal({"--seed", "1"}, true);
    EXPECT_EQ(run.result.exitCode, 0);
    EXPECT_EQ(run.result.out, corePass(variedText(300000), 1)) << "the bar leaked into the output";
    EXPECT_TRUE(std::regex_search(run.terminal, std::regex(R"(\r100% \[#+\] 0\.3/0\.3 MB)")))
        << run.terminal;
    EXPECT_TRUE(run.terminal.ends_with("\r\n")) << "the last line is ended";
}

TEST(ProgressBar, IsNotDrawn)
{
    EXPECT_EQ(runWithTerminal({"--quiet"}, true).terminal, "") << "--quiet";
    EXPECT_EQ(runWithTerminal({}, false).terminal, "") << "size unknown";
    EXPECT_EQ(runWithTerminal({"-v", "--seed", "4"}, false).terminal, "quiffle-cli: seed 4\r\n")
        << "only the seed";
    EXPECT_EQ(runWithTerminal({}, true, true).terminal.find('%'), std::string::npos)
        << "output on the same terminal";
}

TEST(Help, DescribesEveryOptionAndExitsZero)
{
    for (const char *option : {"--help", "-h"}) {
        const Result r = runCli({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_TRUE(r.out.starts_with("Usage: quiffle-cli [OPTION]... [FILE]\n"));
        for (const char *documented :
             {"--output=OUT", "--seed=N", "--letters=RULE", "--verbose", "--quiet", "--help",
              "--version", "Exit status:", "Examples:"})
            EXPECT_NE(r.out.find(documented), std::string::npos) << documented;
    }
}

TEST(Help, WinsOverTheRestOfTheLine)
{
    EXPECT_EQ(runCli({"--help", "--seed", "junk", "a", "b"}).exitCode, 0);
    EXPECT_EQ(runCli({"--seed", "junk", "--help"}).exitCode, 2) << "an error before it counts";
}

// The version, then the names of the algorithms that make its seeded output, with
// ICU's and Unicode's versions.
TEST(Version, IsTheProjectsFourPartVersionWithItsAlgorithms)
{
    for (const char *option : {"--version", "-V"}) {
        const Result r = runCli({option});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.starts_with("quiffle-cli " QUIFFLE_VERSION_TEXT "\n")) << r.out;
        EXPECT_TRUE(std::regex_search(
            r.out, std::regex("\nmodes: shuffle/1 swap/1 swap-start/1 swap-end/1 substitute/1\n"
                              "letters: ascii/1 unicode/1 \\(ICU [0-9.]+, Unicode [0-9.]+\\)\n"
                              "kept spans: keep/1\nseed derivation: splitmix64/1\n$")))
            << r.out;
    }
    EXPECT_TRUE(std::regex_match(QUIFFLE_VERSION_TEXT, std::regex(R"(\d+\.\d+\.\d+\.\d+)")));
}

// The manual page and --help are kept by hand; every long option in one must be
// in the other.
TEST(ManualPage, NamesEveryOptionOfTheHelp)
{
    const std::string page = readFile(QUIFFLE_CLI_MAN_PAGE);
    const std::string help = runCli({"--help"}).out;
    const std::regex option(R"(--([a-z]+))");
    int found = 0;
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        EXPECT_NE(page.find("\\-\\-" + (*it)[1].str()), std::string::npos) << (*it)[0];
        ++found;
    }
    EXPECT_GE(found, 6);
}

// Each field of a run's recipe is a flag of the help and of the manual page, with
// its range where it has one.
TEST(ManualPage, NamesEveryFieldOfTheRecipe)
{
    const std::string page = readFile(QUIFFLE_CLI_MAN_PAGE);
    const std::string help = runCli({"--help"}).out;
    for (const quiffle::engine::RecipeField &field : quiffle::engine::recipeFields()) {
        std::string manFlag = "\\-\\-";
        for (const char c : field.flag)
            manFlag += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(manFlag), std::string::npos) << field.flag;
        EXPECT_NE(help.find(std::string(field.help)), std::string::npos) << field.flag;
        if (field.most > 0) {
            // The flag's paragraph, up to the next one, names both bounds.
            const std::size_t at = page.find(".BI " + manFlag + "=");
            ASSERT_NE(at, std::string::npos) << field.flag;
            const std::string paragraph = page.substr(at, page.find(".TP", at) - at);
            for (const int bound : {field.least, field.most}) {
                const std::regex number("(^|[^0-9])" + std::to_string(bound) + "([^0-9]|$)");
                EXPECT_TRUE(std::regex_search(paragraph, number)) << field.flag << ": " << bound;
            }
        }
    }
}

} // namespace
