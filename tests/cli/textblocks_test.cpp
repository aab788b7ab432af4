// --blocks: a plain text scrambled as independent blocks on every core gives the
// same bytes for every number of threads and however the input arrives, and each
// block is what its derived seed gives that block alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/engine/derivedseed.h"

using namespace clitest;

namespace {

constexpr std::size_t blockBytes = std::size_t{1} << 20;

// Where each block ends: at the first line break after each MiB.
std::vector<std::string> blocksOf(const std::string &text)
{
    std::vector<std::string> blocks;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.size();
        if (text.size() - start > blockBytes) {
            const std::size_t found = text.find('\n', start + blockBytes);
            end = found == std::string::npos ? text.size() : found + 1;
        }
        blocks.push_back(text.substr(start, end - start));
        start = end;
    }
    return blocks;
}

TEST(TextBlocks, AreTheSameForEveryJobsAndEveryReadAndEachIsItsDerivedSeedsAlone)
{
    TempDir dir;
    std::string text;
    while (text.size() < 3 * blockBytes + 12345)
        text += variedText(100'000);
    writeFile(dir / "big.txt", text);
    const auto run = [&](std::vector<std::string> args, const char *buffer = nullptr) {
        args.insert(args.begin(), {"--seed=11", "--blocks"});
        ChildOptions setup;
        if (buffer)
            setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", buffer}};
        setup.stdinPath = dir / "big.txt";
        const Result r = runCli(args, {}, setup);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    };
    const std::string one = run({"--jobs=1"});
    EXPECT_TRUE(run({"--jobs=8"}) == one) << "eight threads differ from one";
    EXPECT_TRUE(run({"--jobs=3"}, "4093") == one) << "small reads differ";
    ASSERT_EQ(one.size(), text.size());

    const std::vector<std::string> blocks = blocksOf(text);
    ASSERT_GE(blocks.size(), 4u);
    std::size_t at = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::string seed = std::to_string(quiffle::engine::derivedSeed(11, b, 0));
        const Result alone = runCli({"--format=text", "--seed=" + seed}, blocks[b]);
        EXPECT_TRUE(alone.out == one.substr(at, blocks[b].size())) << "block " << b;
        at += blocks[b].size();
    }
}

TEST(TextBlocks, RefuseVariants)
{
    const Result r = runCli({"--blocks", "--variants=2", "-o", "x{n}.txt"}, "words\n");
    EXPECT_EQ(r.exitCode, 2);
}

} // namespace
