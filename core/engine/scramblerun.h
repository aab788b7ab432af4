// One run of a recipe, for every face: opened from the recipe (its word list read,
// its pass chosen), it scrambles a whole text with progress and stop (the window),
// a stream of pieces (quiffle-cli), or one string after another (records, Python).
// A run with a seed owns its generator, so two runs on two threads give what each
// gives alone, and nothing else (a banner's rotation) can take its draws. A run
// without one goes on from the shared generator's seed and hands the seed it ends
// at back when it is closed, so the shared chain goes on as if it had drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine/recipe.h"
#include "core/engine/result.h"
#include "core/letters/unicodescrambler.h"
#include "core/options/optionspass.h"
#include "core/options/wordlist.h"
#include "core/scramble/keysink.h"
#include "core/scramble/random.h"
#include "core/scramble/runresult.h"
#include "core/scramble/scrambler.h"
#include "core/spans/keptspans.h"

namespace quiffle::engine {

// What the runs of a recipe read and compile once: its word list, its list of words
// to keep and the rules of its kept spans, each null when the recipe has none. Runs
// on several threads may share them.
struct Prepared
{
    std::shared_ptr<const WordList> wordList;
    std::shared_ptr<const WordList> keepWords;
    std::shared_ptr<const KeepRules> keepRules;
};

// Reads the lists the recipe names and compiles its patterns; the message says what
// cannot be read and why.
Result<Prepared> prepare(const Recipe &recipe);

// The words of the list at `path`, or why it cannot be read.
Result<std::shared_ptr<const WordList>> readList(const std::string &path);

// Reads the word list the recipe names; none when it names none.
Result<std::shared_ptr<const WordList>> loadWordList(const Recipe &recipe);

class StreamPass;

class ScrambleRun
{
public:
    // `prepared` is what prepare() made of the recipe: a list it lacks is none (a run
    // that only tells its seed needs none), and kept spans it lacks are compiled here.
    explicit ScrambleRun(const Recipe &recipe, Prepared prepared = {});
    ~ScrambleRun();
    ScrambleRun(const ScrambleRun &) = delete;
    ScrambleRun &operator=(const ScrambleRun &) = delete;

    // Prepares the recipe and opens the run.
    static Result<std::unique_ptr<ScrambleRun>> open(const Recipe &recipe);

    const Recipe &recipe() const { return recipe_; }
    const Prepared &prepared() const { return prepared_; }
    // The seed the run started from: repeating the recipe with it repeats the run.
    std::uint32_t startSeed() const { return startSeed_; }

    // The changed words go to `sink` (which outlives the run); set it before the
    // first text.
    void setKeySink(KeySink *sink) { sink_ = sink; }

    // The whole text, a step (a word or one non-letter) at a time: onProgress(p)
    // after each step with p the percentage of bytes handled, shouldStop() before
    // it; a stopped run returns the processed prefix.
    template <class OnProgress, class ShouldStop>
    std::string scrambleText(std::string_view text, OnProgress &&onProgress,
                             ShouldStop &&shouldStop);

    // A stream of pieces, as StreamScrambler takes them: room(), push(), finish().
    void startStream(std::size_t bufferBytes);
    std::span<char> room();
    std::span<const char> push(std::size_t count);
    std::span<const char> finish();
    std::size_t capacity() const;

    // One string, whole; the next one goes on from the generator where it stopped.
    // The key's lines and columns count within the string.
    std::string scramble(std::string_view text);

    // Takes one draw that scrambles nothing: a run whose scrambling is done by runs
    // of seeds derived from its start (independent blocks) hands a seed moved on
    // back to the shared generator, so that the next run without a seed differs.
    void drawOnce() { (void)gen_.draw(1); }

    // Starts the generator afresh from `seed` for the next string (a record's own
    // seed); the run then counts as seeded.
    void reseed(std::uint32_t seed)
    {
        gen_.setSeed(seed);
        startSeed_ = seed;
        recipe_.seed = seed;
    }

private:
    bool usesOptionsPass() const { return !recipe_.options.isDefault() || sink_ != nullptr; }
    std::unique_ptr<OptionsRun> optionsRun();

    Recipe recipe_;
    Prepared prepared_;
    std::uint32_t startSeed_;
    Generator gen_;
    KeySink *sink_ = nullptr;
    std::unique_ptr<StreamPass> stream_;
};

template <class OnProgress, class ShouldStop>
std::string ScrambleRun::scrambleText(std::string_view text, OnProgress &&onProgress,
                                      ShouldStop &&shouldStop)
{
    if (usesOptionsPass()) {
        const std::unique_ptr<OptionsRun> run = optionsRun();
        return scrambleTextWithOptions(text, *run, std::forward<OnProgress>(onProgress),
                                       std::forward<ShouldStop>(shouldStop));
    }
    if (recipe_.letters == LetterRule::unicode)
        return scrambleUnicodeText(text, gen_, std::forward<OnProgress>(onProgress),
                                   std::forward<ShouldStop>(shouldStop));
    return ScrambleText(text, gen_, std::forward<OnProgress>(onProgress),
                        std::forward<ShouldStop>(shouldStop));
}

} // namespace quiffle::engine
