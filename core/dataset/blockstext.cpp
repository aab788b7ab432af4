/*
 * Scrambles a text held in memory block by block, in two ways that share the cut of the blocks
 * format. scrambleBlocks() and blocksAnswerKey() wrap the text as a dataset input and a string as
 * the output and hand both to runDataset(); the first keeps the text, the second the key rows.
 * scrambleBlocksWithWords() walks the blocks itself with one engine run, reseeded for each block,
 * so that it can move every changed word to its line in the whole text.
 */
#include "core/dataset/blockstext.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "core/dataset/blocksformat.h"
#include "core/dataset/datasetformat.h"
#include "core/dataset/datasetkey.h"
#include "core/dataset/datasetrun.h"
#include "core/engine/derivedseed.h"

namespace quiffle::dataset {

namespace {

class TextInput : public DatasetInput
{
public:
    explicit TextInput(std::string_view text) : text_(text) {}
    std::size_t read(std::span<char> buffer) override
    {
        // Once at_ reaches the size of the text, n is 0 and the input has ended.
        const std::size_t n = std::min(buffer.size(), text_.size() - at_);
        std::memcpy(buffer.data(), text_.data() + at_, n);
        at_ += n;
        return n;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

class TextOutput : public DatasetOutput
{
public:
    TextOutput(std::string *text, std::string *key) : text_(text), key_(key) {}
    void write(std::string_view bytes) override
    {
        if (text_)
            text_->append(bytes);
    }
    void writeKey(std::string_view rows) override
    {
        if (key_)
            key_->append(rows);
    }

private:
    // Either pointer may be null; what is written for it is then dropped.
    std::string *text_;
    std::string *key_;
};

class ProgressWatch : public DatasetWatch
{
public:
    ProgressWatch(std::size_t total, const std::function<void(double)> &onProgress,
                  const std::function<bool()> &shouldStop, std::chrono::milliseconds turn)
        : total_(total), onProgress_(onProgress), shouldStop_(shouldStop), turn_(turn)
    {
    }
    std::chrono::milliseconds turn() const override { return turn_; }
    bool carryOn(std::uint64_t inputBytes) override
    {
        // Kept for scrambleBlocks(), which takes the last count as the length done when the run is
        // stopped.
        done_ = static_cast<std::size_t>(inputBytes);
        // An empty text counts as complete, which avoids a division by zero; 512 of 2048 bytes
        // give 25.
        onProgress_(total_ == 0
                        ? 100.0
                        : static_cast<double>(inputBytes) * 100.0 / static_cast<double>(total_));
        return !shouldStop_();
    }
    std::size_t done() const { return done_; }

private:
    std::size_t total_;
    // References, not copies: the caller's functions must outlive the watch.
    const std::function<void(double)> &onProgress_;
    const std::function<bool()> &shouldStop_;
    std::chrono::milliseconds turn_;
    std::size_t done_ = 0;
};

DatasetRun datasetRunOf(const BlocksText &run)
{
    DatasetRun dataset;
    dataset.recipe = run.recipe;
    dataset.prepared = run.prepared;
    // A job count of 0 becomes 1.
    dataset.jobs = std::max(run.jobs, 1u);
    return dataset;
}

// The line ends of a block, counted as a key counts them: LF, CR LF or CR.
std::uint64_t lineEnds(std::string_view text)
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR counts only when no LF follows it, so a CR LF is counted once, at its LF. A CR that
        // ends the text counts too.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    return count;
}

// Gives on the words of one block with the lines of the blocks before added.
class WholeTextLines : public KeySink
{
public:
    explicit WholeTextLines(KeySink &sink) : sink_(sink) {}
    void changedWord(const ChangedWord &word) override
    {
        ChangedWord placed = word;
        placed.line += linesBefore;
        sink_.changedWord(placed);
    }
    // The owner raises this after each block. While a block is being scrambled it must hold the
    // line ends of the earlier blocks only.
    std::uint64_t linesBefore = 0;

private:
    KeySink &sink_;
};

// Calls `block(number, bytes)` for each block of the text, in order.
template <class Block> void forEachBlock(std::string_view text, Block &&block)
{
    const std::unique_ptr<RecordSplitter> splitter = makeBlocksFormat()->splitter();
    std::uint64_t number = 0;
    while (!text.empty()) {
        // All the rest of the text is at hand, so atEnd is true and the cut is never empty; the
        // loop depends on that to end.
        const Cut cut = splitter->next(text, true);
        block(number++, text.substr(0, cut.length));
        text.remove_prefix(cut.length);
    }
}

} // namespace

BlocksTextResult scrambleBlocks(const BlocksText &run, std::string_view text,
                                const std::function<void(double)> &onProgress,
                                const std::function<bool()> &shouldStop,
                                std::chrono::milliseconds turn)
{
    BlocksTextResult result;
    result.text.reserve(text.size());
    DatasetRun dataset = datasetRunOf(run);
    ProgressWatch watch(text.size(), onProgress, shouldStop, turn);
    dataset.watch = &watch;
    const std::unique_ptr<RecordFormat> format = makeBlocksFormat();
    TextInput input(text);
    TextOutput output(&result.text, nullptr);
    const DatasetResult ran = runDataset(dataset, *format, input, output);
    result.stopped = ran.stop == DatasetResult::Stop::stopped;
    // A run that was not stopped has done the whole text, so only a stopped one needs the watch's
    // count.
    result.done = result.stopped ? watch.done() : text.size();
    result.blocks = ran.counts.records;
    return result;
}

std::string blocksAnswerKey(std::string_view program, const BlocksText &run, std::string_view text)
{
    const DatasetSetting format{"format", std::string(formatName(DatasetFormat::blocks))};
    // A recipe without a seed is written in the header as seed 0, the same fallback
    // scrambleBlocksWithWords() uses.
    std::string key = datasetKeyHeader(program, run.recipe, run.recipe.seed.value_or(0),
                                       std::span<const DatasetSetting>(&format, 1));
    DatasetRun dataset = datasetRunOf(run);
    dataset.key = true;
    const std::unique_ptr<RecordFormat> blocks = makeBlocksFormat();
    TextInput input(text);
    TextOutput output(nullptr, &key);
    (void)runDataset(dataset, *blocks, input, output);
    return key;
}

std::string scrambleBlocksWithWords(const engine::Recipe &recipe, const engine::Prepared &prepared,
                                    std::string_view text, KeySink &sink)
{
    const std::uint32_t runSeed = recipe.seed.value_or(0);
    engine::ScrambleRun run(recipe, prepared);
    WholeTextLines placed(sink);
    run.setKeySink(&placed);
    std::string out;
    out.reserve(text.size());
    forEachBlock(text, [&](std::uint64_t number, std::string_view block) {
        // The seed comes from the run's seed and the block's number, counted from 0, so a block
        // starts from its own seed whatever the blocks before it drew.
        run.reseed(engine::derivedSeed(runSeed, number, 0));
        out += run.scramble(block);
        placed.linesBefore += lineEnds(block);
    });
    return out;
}

std::uint64_t blockCount(std::string_view text)
{
    std::uint64_t count = 0;
    // Only the cut is made here; nothing is scrambled.
    forEachBlock(text, [&count](std::uint64_t, std::string_view) { ++count; });
    return count;
}

} // namespace quiffle::dataset
