// Throughput of the scrambling pass on real English text and on huge words.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/corpus.h"
#include "core/letters/unicodescrambler.h"
#include "core/scramble/blockpass.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "tests/support/literalscrambler.h"

namespace {

// Reseeding inside the loop starts each iteration from the same random state, so the iterations
// repeat the same work and their times can be averaged. The text is built before the loop and is
// not timed.
void scrambleEnglish(benchmark::State &state)
{
    const std::string text = quiffle::bench::licenceText(10'000'000);
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        std::string out = quiffle::ScrambleText(text);
        benchmark::DoNotOptimize(out.data());
    }
    // The library divides this total by the measured time to report bytes per second: 3 iterations
    // over 10,000,000 bytes count as 30,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglish)->Unit(benchmark::kMillisecond);

// The yardstick: the same text through the plain pass, in the same program.
void scrambleEnglishPlain(benchmark::State &state)
{
    const std::string text = quiffle::bench::licenceText(10'000'000);
    quiffle::setRandomSeed(1);
    const std::string fast = quiffle::ScrambleText(text);
    // Both passes must start from the same seed, or the comparison below would set two different
    // random sequences against each other.
    quiffle::setRandomSeed(1);
    if (quiffle::reference::literalText(text) != fast)
        state.SkipWithError("the plain pass and ScrambleText disagree");
    // After SkipWithError this loop runs no iterations, so a disagreement gives an error in the
    // report and no timing.
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        std::string out = quiffle::reference::literalText(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglishPlain)->Unit(benchmark::kMillisecond);

// Words of 3 to 40 letters, most of them longer than 18: long words are drawn
// from a generator of their own, and the block pass goes on from where it stops.
void scrambleLongWords(benchmark::State &state)
{
    std::string text;
    quiffle::Generator lengths(3);
    while (text.size() < 10'000'000) {
        const std::size_t length = 3 + lengths.draw(38);
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + lengths.draw(26));
        text += lengths.draw(8) == 0 ? ",\n" : " ";
    }
    for (auto _ : state) {
        quiffle::Generator gen(1);
        std::string out = quiffle::ScrambleText(text, gen);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleLongWords)->Unit(benchmark::kMillisecond);

// Each block level on its own, as a processor without the higher ones runs it.
void scrambleEnglishAtLevel(benchmark::State &state)
{
    const auto level = static_cast<quiffle::detail::BlockLevel>(state.range(0));
    if (!quiffle::detail::blockLevelRuns(level)) {
        state.SkipWithError("this processor lacks the level's instructions");
        return;
    }
    const std::string text = quiffle::bench::licenceText(10'000'000);
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        std::string out(text);
        quiffle::detail::scrambleBlocks(level, text.data(), out.data(), out.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglishAtLevel)
    ->ArgName("level")
    ->Arg(static_cast<int>(quiffle::detail::BlockLevel::baseline))
    ->Arg(static_cast<int>(quiffle::detail::BlockLevel::byteShuffle))
    ->Arg(static_cast<int>(quiffle::detail::BlockLevel::countBits))
    ->Unit(benchmark::kMillisecond);

void scrambleEnglishInPlace(benchmark::State &state)
{
    const std::string text = quiffle::bench::licenceText(10'000'000);
    std::string work;
    for (auto _ : state) {
        // The in-place pass overwrites its input, so each iteration needs a fresh copy of the
        // text. Pausing keeps that copy and the reseeding out of the figure.
        state.PauseTiming();
        quiffle::setRandomSeed(1);
        work = text;
        state.ResumeTiming();
        quiffle::scrambleBytesInPlace(work.data(), work.size());
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglishInPlace)->Unit(benchmark::kMillisecond);

// A base64 blob without line breaks is one word of millions of letters.
// The same English text under the rule of every alphabet: its ASCII stretches go
// through the block pass.
void scrambleEnglishAllAlphabets(benchmark::State &state)
{
    const std::string text = quiffle::bench::licenceText(10'000'000);
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        std::string out = quiffle::scrambleUnicodeText(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglishAllAlphabets)->Unit(benchmark::kMillisecond);

void scrambleHugeWord(benchmark::State &state)
{
    std::string word(static_cast<std::size_t>(state.range(0)), 'a');
    // A fixed seed makes the word the same in each run of the program. The loop then sets its own
    // seed, so the draws spent here do not shift those of the scramble.
    quiffle::setRandomSeed(7);
    for (char &c : word)
        c = static_cast<char>('a' + quiffle::RandomInt(26));
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        std::string out = quiffle::ScrambleWord(word);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.size()));
}
// One iteration is fixed here, so the library does not repeat the pass to fill its usual minimum
// time; the figure is a single sample.
BENCHMARK(scrambleHugeWord)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A word of one letter repeated 16 million times (8 million of Cyrillic a under the
// rule of every alphabet): no order of its letters changes it.
void scrambleWordOfOneLetter(benchmark::State &state)
{
    const bool allAlphabets = state.range(0) != 0;
    std::string text = allAlphabets ? "\xD0\x94" : "b";
    for (std::size_t i = 0; i < 8'000'000; ++i)
        text += allAlphabets ? "\xD0\xB0" : "aa";
    text += allAlphabets ? "\xD1\x8F" : "c";
    for (auto _ : state) {
        quiffle::Generator gen(1);
        std::string out = allAlphabets ? quiffle::scrambleUnicodeText(text, gen)
                                       : quiffle::ScrambleText(text, gen);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleWordOfOneLetter)
    ->ArgName("allAlphabets")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
