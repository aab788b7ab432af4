// One plain text held whole in memory, scrambled as independent blocks (the cut and
// the seeds of quiffle-cli --blocks, blocksformat.h) on several threads: for a face
// that holds its text (the window), with the progress, a stop that keeps the blocks
// finished, the answer key quiffle-cli writes, and the changed words placed in the
// whole text.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/engine/recipe.h"
#include "core/engine/scramblerun.h"
#include "core/scramble/keysink.h"

namespace quiffle::dataset {

struct BlocksText
{
    engine::Recipe recipe;     // with the run's seed, from which each block's is derived
    engine::Prepared prepared; // the recipe's lists and kept spans
    unsigned jobs = 1;
};

struct BlocksTextResult
{
    std::string text;     // the blocks finished, in order: the whole text unless stopped
    std::size_t done = 0; // the bytes of the text those blocks are
    std::uint64_t blocks = 0;
    bool stopped = false;
};

// Scrambles the text on run.jobs threads, none of them the caller's, with the same
// bytes for every number and as quiffle-cli --blocks gives for the text. The caller's
// thread calls onProgress(p), p the percentage of the text's bytes whose blocks are
// done, and then shouldStop(), after each block and at least every `turn` while it
// waits for one; true ends the run with the blocks done before (a prefix of the
// text's scramble that ends where a block does). Throws what the run throws (no
// memory) once every thread has stopped.
BlocksTextResult scrambleBlocks(const BlocksText &run, std::string_view text,
                                const std::function<void(double)> &onProgress,
                                const std::function<bool()> &shouldStop,
                                std::chrono::milliseconds turn = std::chrono::milliseconds{20});

// The answer key quiffle-cli --blocks --key writes for this text, header and rows,
// under the program's name given.
std::string blocksAnswerKey(std::string_view program, const BlocksText &run, std::string_view text);

// The text scrambled as scrambleBlocks() does it, on the caller's thread, with each
// changed word given to `sink` at its line and column in the whole text (a block
// starts a line).
std::string scrambleBlocksWithWords(const engine::Recipe &recipe, const engine::Prepared &prepared,
                                    std::string_view text, KeySink &sink);

// The number of blocks the text is cut into (none for an empty text).
std::uint64_t blockCount(std::string_view text);

} // namespace quiffle::dataset
