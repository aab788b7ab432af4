// What each option costs beside the plain pass on the same ten megabytes of English,
// streamed as quiffle-cli streams a file: pieces of 1 MiB, the key's rows taken
// away after each piece. Run every case in one process and read the ratios to
// "plain" (bench/options_bench.sh prints them).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/corpus.h"
#include "core/engine/csvkey.h"
#include "core/engine/scramblerun.h"
#include "core/options/wordlist.h"
#include "core/scramble/scrambler.h"

namespace {

using quiffle::ChangeMode;
using quiffle::MovableLetters;
using quiffle::engine::Recipe;

constexpr std::size_t pieceBytes = std::size_t{1} << 20;

const std::string &englishText()
{
    static const std::string text = quiffle::bench::licenceText(10'000'000);
    return text;
}

// 100,000 words: every distinct word of the text (so that some shuffles do turn
// into words of the list), then made-up words of 3 to 12 letters.
std::shared_ptr<const quiffle::WordList> hundredThousandWords()
{
    auto list = std::make_shared<quiffle::WordList>();
    const std::string &text = englishText();
    for (std::size_t i = 0; i < text.size() && list->size() < 100'000;) {
        if (!quiffle::isLetter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && quiffle::isLetter(text[end]))
            ++end;
        list->add(std::string_view(text).substr(i, end - i));
        i = end;
    }
    quiffle::Generator gen(5);
    while (list->size() < 100'000) {
        std::string word;
        for (std::size_t n = 3 + gen.draw(10); n > 0; --n)
            word += static_cast<char>('a' + gen.draw(26));
        list->add(word);
    }
    return list;
}

// The key's rows kept in memory a piece at a time, as quiffle-cli keeps them.
struct KeyRows
{
    quiffle::engine::CsvKeySink sink;
    std::size_t bytes = 0;
};

// The changed words reported and dropped: what finding them and their places costs,
// apart from the rows' text and measures.
class DroppedWords : public quiffle::KeySink
{
public:
    void changedWord(const quiffle::ChangedWord &word) override
    {
        benchmark::DoNotOptimize(word.column);
    }
};

enum class Key { none, csv, dropped };

void streamWith(benchmark::State &state, const Recipe &recipe,
                const quiffle::engine::Prepared &prepared, Key key)
{
    const std::string &text = englishText();
    std::size_t keyBytes = 0;
    for (auto _ : state) {
        quiffle::engine::ScrambleRun run(recipe, prepared);
        KeyRows rows;
        DroppedWords dropped;
        if (key == Key::csv)
            run.setKeySink(&rows.sink);
        if (key == Key::dropped)
            run.setKeySink(&dropped);
        run.startStream(pieceBytes);
        std::size_t out = 0;
        const auto take = [&](std::span<const char> bytes) {
            out += bytes.size();
            benchmark::DoNotOptimize(bytes.data());
            rows.bytes += rows.sink.rows().size();
            rows.sink.rows().clear();
        };
        for (std::size_t at = 0; at < text.size();) {
            const std::span<char> room = run.room();
            const std::size_t n = std::min(room.size(), text.size() - at);
            std::copy_n(text.data() + at, n, room.data());
            at += n;
            take(run.push(n));
        }
        take(run.finish());
        if (out != text.size())
            state.SkipWithError("the stream lost bytes");
        keyBytes = rows.bytes;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // Every case has the counter, as the CSV report needs.
    state.counters["key_bytes"] = static_cast<double>(keyBytes);
}

Recipe seeded()
{
    Recipe recipe;
    recipe.seed = 1;
    return recipe;
}

void plain(benchmark::State &state)
{
    streamWith(state, seeded(), {}, Key::none);
}

void minLength6(benchmark::State &state)
{
    Recipe recipe = seeded();
    recipe.options.minimumLength = 6;
    streamWith(state, recipe, {}, Key::none);
}

void share50(benchmark::State &state)
{
    Recipe recipe = seeded();
    recipe.options.sharePercent = 50;
    streamWith(state, recipe, {}, Key::none);
}

void mode(benchmark::State &state, ChangeMode mode, int gap)
{
    Recipe recipe = seeded();
    recipe.options.mode = mode;
    recipe.options.gap = gap;
    streamWith(state, recipe, {}, Key::none);
}

void only(benchmark::State &state, MovableLetters letters)
{
    Recipe recipe = seeded();
    recipe.options.only = letters;
    streamWith(state, recipe, {}, Key::none);
}

void wordList(benchmark::State &state)
{
    static const std::shared_ptr<const quiffle::WordList> list = hundredThousandWords();
    Recipe recipe = seeded();
    recipe.options.wordList = "100,000 words"; // the list is given read, below
    quiffle::engine::Prepared prepared;
    prepared.wordList = list;
    streamWith(state, recipe, prepared, Key::none);
}

void csvKey(benchmark::State &state)
{
    streamWith(state, seeded(), {}, Key::csv);
}

void keyDropped(benchmark::State &state)
{
    streamWith(state, seeded(), {}, Key::dropped);
}

BENCHMARK(plain)->Unit(benchmark::kMillisecond);
BENCHMARK(minLength6)->Unit(benchmark::kMillisecond);
BENCHMARK(share50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mode, swap, ChangeMode::swap, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mode, swapGap2, ChangeMode::swap, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mode, swapStart, ChangeMode::swapStart, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mode, swapEnd, ChangeMode::swapEnd, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(only, consonants, MovableLetters::consonants)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(only, vowels, MovableLetters::vowels)->Unit(benchmark::kMillisecond);
BENCHMARK(wordList)->Unit(benchmark::kMillisecond);
BENCHMARK(csvKey)->Unit(benchmark::kMillisecond);
BENCHMARK(keyDropped)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
