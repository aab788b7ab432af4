// The in-memory passes that quiffle-cli's whole-process throughput is measured
// against (bench/cli_bench.sh runs both): the window program's pass over a whole
// text, the in-place pass, and the chunked pass without any file in between.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/streamscrambler.h"
#include "tests/support/licencetexts.h"

namespace {

constexpr std::size_t corpusBytes = 100'000'000;
constexpr std::size_t chunkBytes = 1 << 20;

std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// QUIFFLE_BENCH_CORPUS names the file the CLI is timed on; without it, the
// licence texts every Debian system ships, repeated to 100 MB.
const std::string &corpus()
{
    static const std::string text = [] {
        if (const char *path = std::getenv("QUIFFLE_BENCH_CORPUS"))
            return readFile(path);
        const std::string licences = quiffle::reference::licenceTexts();
        if (licences.empty())
            throw std::runtime_error("no corpus: set QUIFFLE_BENCH_CORPUS");
        std::string repeated;
        while (repeated.size() < corpusBytes)
            repeated += licences;
        return repeated;
    }();
    return text;
}

void scrambleTextWhole(benchmark::State &state)
{
    const std::string &text = corpus();
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        benchmark::DoNotOptimize(quiffle::ScrambleText(
            text, [](double) {}, [] { return false; }));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void scrambleBytesInPlaceWhole(benchmark::State &state)
{
    const std::string &text = corpus();
    std::string copy;
    for (auto _ : state) {
        state.PauseTiming();
        copy = text;
        quiffle::setRandomSeed(1);
        state.ResumeTiming();
        quiffle::scrambleBytesInPlace(copy.data(), copy.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// What quiffle-cli does between its read and write calls.
void streamScramblerChunks(benchmark::State &state)
{
    const std::string &text = corpus();
    for (auto _ : state) {
        quiffle::setRandomSeed(1);
        quiffle::StreamScrambler scrambler(chunkBytes);
        for (std::size_t at = 0; at < text.size();) {
            const std::span<char> room = scrambler.room();
            const std::size_t n = std::min(room.size(), text.size() - at);
            std::memcpy(room.data(), text.data() + at, n);
            at += n;
            benchmark::DoNotOptimize(scrambler.push(n).data());
        }
        benchmark::DoNotOptimize(scrambler.finish().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

BENCHMARK(scrambleTextWhole)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(scrambleBytesInPlaceWhole)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(streamScramblerChunks)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

BENCHMARK_MAIN();
