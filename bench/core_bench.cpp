// Throughput of the scrambling pass on real English text and on one huge word.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "core/random.h"
#include "core/scrambler.h"

namespace {

std::string licenceText(std::size_t size)
{
    std::string corpus;
    for (const auto &entry : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        corpus += s.str();
    }
    if (corpus.empty())
        corpus = "The quick brown fox jumps over the lazy dog.\r\n";
    std::string text;
    text.reserve(size + corpus.size());
    while (text.size() < size)
        text += corpus;
    text.resize(size);
    return text;
}

void scrambleEnglish(benchmark::State &state)
{
    const std::string text = licenceText(10'000'000);
    for (auto _ : state) {
        quiffle::SetRandomSeed(1);
        std::string out = quiffle::ScrambleText(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglish)->Unit(benchmark::kMillisecond);

void scrambleEnglishInPlace(benchmark::State &state)
{
    const std::string text = licenceText(10'000'000);
    std::string work;
    for (auto _ : state) {
        quiffle::SetRandomSeed(1);
        work = text;
        quiffle::ScrambleBytesInPlace(work.data(), work.size());
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(scrambleEnglishInPlace)->Unit(benchmark::kMillisecond);

// A base64 blob without line breaks is one word of millions of letters.
void scrambleHugeWord(benchmark::State &state)
{
    std::string word(static_cast<std::size_t>(state.range(0)), 'a');
    quiffle::SetRandomSeed(7);
    for (char &c : word)
        c = static_cast<char>('a' + quiffle::RandomInt(26));
    for (auto _ : state) {
        quiffle::SetRandomSeed(1);
        std::string out = quiffle::ScrambleWord(word);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * word.size()));
}
BENCHMARK(scrambleHugeWord)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
