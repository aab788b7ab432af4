// A text held in memory scrambled as independent blocks: the bytes of quiffle-cli
// --blocks for every number of threads, each block from its own derived seed, a stop
// that keeps whole blocks in order, the progress on the caller's thread, and the
// changed words placed in the whole text.
#include "core/dataset/blockstext.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/dataset/blocksformat.h"
#include "core/dataset/datasetrequest.h"
#include "core/dataset/datasetrun.h"
#include "core/engine/derivedseed.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::dataset;

namespace {

// Lines of many lengths, CR LF and a few lone LFs and CRs, so that blocks end at
// each kind of break: about `bytes` long.
std::string blockSampleText(std::size_t bytes)
{
    std::string text;
    const char *words[] = {"scrambled", "letters", "reading",      "is",         "research",
                           "Cambridge", "a",       "universities", "remarkable", "findings"};
    for (std::size_t line = 0; text.size() < bytes; ++line) {
        for (std::size_t w = 0; w < 3 + line % 17; ++w) {
            text += words[(line * 7 + w * 3) % 10];
            text += ' ';
        }
        text += line % 29 == 0 ? "\n" : line % 31 == 0 ? "\r" : "\r\n";
    }
    return text;
}

// Each block scrambled alone by a run of its own derived seed: the rule the cut and
// the seeds make, worked out without the pipeline.
std::string blockByBlock(const engine::Recipe &recipe, const std::string &text)
{
    std::string out;
    const std::unique_ptr<RecordSplitter> splitter = makeBlocksFormat()->splitter();
    std::string_view rest = text;
    for (std::uint64_t block = 0; !rest.empty(); ++block) {
        const std::size_t length = splitter->next(rest, true).length;
        engine::Recipe own = recipe;
        own.seed = engine::derivedSeed(*recipe.seed, block, 0);
        engine::ScrambleRun run(own, *engine::prepare(own));
        out += run.scramble(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return out;
}

BlocksText blocksRun(const engine::Recipe &recipe, unsigned jobs)
{
    return {recipe, *engine::prepare(recipe), jobs};
}

BlocksTextResult scrambledAsBlocks(const BlocksText &run, const std::string &text)
{
    return scrambleBlocks(
        run, text, [](double) {}, [] { return false; });
}

class NoWords : public KeySink
{
public:
    void changedWord(const ChangedWord &) override {}
};

struct RecipeCase
{
    const char *name;
    engine::Recipe recipe;
};

engine::Recipe seededRecipe(std::uint32_t seed)
{
    engine::Recipe recipe;
    recipe.seed = seed;
    return recipe;
}

engine::Recipe withOptions()
{
    engine::Recipe recipe = seededRecipe(77);
    recipe.options.sharePercent = 50;
    recipe.options.mode = ChangeMode::swap;
    recipe.letters = LetterRule::unicode;
    return recipe;
}

class EveryJobs : public ::testing::TestWithParam<RecipeCase>
{
};

TEST_P(EveryJobs, GiveEachBlockFromItsDerivedSeed)
{
    const engine::Recipe &recipe = GetParam().recipe;
    const std::string text = blockSampleText(std::size_t{3} << 20 | 12345);
    const std::string expected = blockByBlock(recipe, text);
    ASSERT_EQ(expected.size(), text.size());
    for (const unsigned jobs : {1u, 2u, 3u, 8u}) {
        const BlocksTextResult result = scrambledAsBlocks(blocksRun(recipe, jobs), text);
        EXPECT_FALSE(result.stopped);
        EXPECT_EQ(result.done, text.size());
        EXPECT_EQ(result.blocks, blockCount(text));
        EXPECT_TRUE(result.text == expected) << jobs << " jobs";
    }
    NoWords none;
    EXPECT_TRUE(scrambleBlocksWithWords(recipe, *engine::prepare(recipe), text, none) == expected);
}

INSTANTIATE_TEST_SUITE_P(Table, EveryJobs,
                         ::testing::Values(RecipeCase{"rule", seededRecipe(5)},
                                           RecipeCase{"options", withOptions()}),
                         quiffle::testing::rowName);

// The pipeline quiffle-cli --blocks runs, reading its input in pieces.
TEST(BlocksText, GivesTheBytesOfTheStreamedRun)
{
    const std::string text = blockSampleText((std::size_t{2} << 20) + 999);
    DatasetRun run;
    run.recipe = seededRecipe(2024);
    run.jobs = 4;
    class Input : public DatasetInput
    {
    public:
        explicit Input(const std::string &text) : text_(text) {}
        std::size_t read(std::span<char> buffer) override
        {
            const std::size_t n = std::min<std::size_t>({buffer.size(), 4093, text_.size() - at_});
            std::copy_n(text_.data() + at_, n, buffer.data());
            at_ += n;
            return n;
        }

    private:
        const std::string &text_;
        std::size_t at_ = 0;
    } input(text);
    class Output : public DatasetOutput
    {
    public:
        void write(std::string_view bytes) override { text += bytes; }
        void writeKey(std::string_view) override {}
        std::string text;
    } output;
    const auto format = makeRecordFormat({DatasetFormat::blocks, {}, {}, false, {}, {}});
    (void)runDataset(run, **format, input, output);
    EXPECT_TRUE(scrambledAsBlocks(blocksRun(run.recipe, 3), text).text == output.text);
}

// A text of one block is still that block from its derived seed: not the chain's
// output, which the window gives without the option.
TEST(BlocksText, OneBlockStartsFromTheDerivedSeed)
{
    const std::string text = "Reading scrambled words is easy, says the research\r\n";
    const std::string blocks = scrambledAsBlocks(blocksRun(seededRecipe(9), 2), text).text;
    engine::ScrambleRun own(seededRecipe(engine::derivedSeed(9, 0, 0)));
    EXPECT_EQ(blocks, own.scramble(text));
    engine::ScrambleRun chain(seededRecipe(9));
    EXPECT_NE(blocks, chain.scramble(text));
    EXPECT_EQ(blockCount(text), 1u);
    EXPECT_EQ(blockCount(""), 0u);
    EXPECT_TRUE(scrambledAsBlocks(blocksRun(seededRecipe(9), 2), "").text.empty());
}

struct StopCase
{
    const char *name;
    int progressCallsBeforeStop;
};

class Stop : public ::testing::TestWithParam<StopCase>
{
};

// The stop keeps the blocks written, whole and in order, and tells where they end.
TEST_P(Stop, KeepsTheBlocksFinishedInOrder)
{
    const std::string text = blockSampleText(std::size_t{6} << 20);
    const BlocksText run = blocksRun(seededRecipe(31), 4);
    const std::string full = scrambledAsBlocks(run, text).text;
    int calls = 0;
    const BlocksTextResult result = scrambleBlocks(
        run, text, [](double) {}, [&] { return ++calls > GetParam().progressCallsBeforeStop; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.text.size(), result.done);
    EXPECT_TRUE(result.text == full.substr(0, result.done));
    // It ends where a block does: the blocks of the prefix are the text's first ones.
    EXPECT_EQ(blockCount(std::string_view(text).substr(0, result.done)), result.blocks);
    EXPECT_LT(result.blocks, blockCount(text));
    if (result.done > 0) {
        EXPECT_TRUE(result.text.ends_with('\n') || result.text.ends_with('\r'));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Stop,
                         ::testing::Values(StopCase{"at_once", 0}, StopCase{"after_one_look", 1},
                                           StopCase{"after_three_looks", 3}),
                         quiffle::testing::rowName);

// The caller's thread hears of the progress, never a worker's, from 0 to 100 %.
TEST(BlocksText, TellsTheProgressOnTheCallersThread)
{
    const std::string text = blockSampleText(std::size_t{5} << 20);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<double> seen;
    bool elsewhere = false;
    (void)scrambleBlocks(
        blocksRun(seededRecipe(3), 3), text,
        [&](double p) {
            seen.push_back(p);
            elsewhere |= std::this_thread::get_id() != caller;
        },
        [&] {
            elsewhere |= std::this_thread::get_id() != caller;
            return false;
        });
    EXPECT_FALSE(elsewhere);
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_DOUBLE_EQ(seen.back(), 100.0);
    EXPECT_GE(seen.size(), blockCount(text));
}

class Words : public KeySink
{
public:
    void changedWord(const ChangedWord &word) override
    {
        words.push_back({word.line, word.column, std::string(word.original)});
    }
    struct Word
    {
        std::uint64_t line;
        std::uint64_t column;
        std::string original;
    };
    std::vector<Word> words;
};

// Each changed word stands at its line and column of the whole text, in the blocks
// after the first too.
TEST(BlocksText, PlacesTheChangedWordsInTheWholeText)
{
    const std::string text = blockSampleText((std::size_t{3} << 20) + 77);
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            lineStarts.push_back(i + 1);
    Words sink;
    (void)scrambleBlocksWithWords(seededRecipe(12), {}, text, sink);
    ASSERT_GT(sink.words.size(), 1000u);
    EXPECT_GT(sink.words.back().line, lineStarts.size() / 2);
    for (const Words::Word &word : sink.words) {
        ASSERT_LE(word.line, lineStarts.size());
        const std::size_t at = lineStarts[word.line - 1] + word.column - 1;
        ASSERT_EQ(text.substr(at, word.original.size()), word.original)
            << "line " << word.line << ", column " << word.column;
    }
}

// The key quiffle-cli --blocks writes: the dataset's header with the format, and a
// row for each changed word with its block as the record.
TEST(BlocksText, KeyNamesEachWordsBlock)
{
    const std::string text = blockSampleText((std::size_t{2} << 20) + 5);
    const std::string key = blocksAnswerKey("quiffle 1", blocksRun(seededRecipe(4), 2), text);
    EXPECT_TRUE(key.starts_with("# program,quiffle 1\r\n")) << key.substr(0, 200);
    EXPECT_NE(key.find("--format=blocks"), std::string::npos);
    EXPECT_NE(key.find("\r\nrecord,variant,field,line,column,"), std::string::npos);
    for (std::uint64_t block = 0; block < blockCount(text); ++block)
        EXPECT_NE(key.find("\r\n" + std::to_string(block) + ",0,,"), std::string::npos) << block;
}

} // namespace
