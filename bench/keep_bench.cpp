// What keeping spans costs the options' pass, beside the same pass keeping none: the
// words of real English text, whose licences hold addresses and e-mail addresses.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/corpus.h"
#include "core/engine/scramblerun.h"

namespace {

using quiffle::engine::Recipe;

// The options' pass: the shortest word changed is one letter longer than the rule's.
Recipe optionsRecipe(const benchmark::State &state)
{
    Recipe recipe;
    recipe.seed = 1;
    recipe.letters =
        state.range(0) == 0 ? quiffle::LetterRule::ascii : quiffle::LetterRule::unicode;
    recipe.options.minimumLength = 5;
    return recipe;
}

void scrambleWith(benchmark::State &state, const Recipe &recipe)
{
    const std::string text = quiffle::bench::licenceText(10'000'000);
    const auto prepared = quiffle::engine::prepare(recipe);
    if (!prepared) {
        state.SkipWithError(prepared.message().c_str());
        return;
    }
    for (auto _ : state) {
        quiffle::engine::ScrambleRun run(recipe, *prepared);
        std::string out = run.scramble(text);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void optionsKeepingNothing(benchmark::State &state)
{
    scrambleWith(state, optionsRecipe(state));
}
BENCHMARK(optionsKeepingNothing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void optionsKeepingEveryKind(benchmark::State &state)
{
    Recipe recipe = optionsRecipe(state);
    recipe.options.keepKinds = quiffle::allKeepKinds;
    scrambleWith(state, recipe);
}
BENCHMARK(optionsKeepingEveryKind)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void optionsKeepingAPattern(benchmark::State &state)
{
    Recipe recipe = optionsRecipe(state);
    recipe.options.keepPatterns = {"[A-Z][a-z]+ [A-Z][a-z]+"};
    scrambleWith(state, recipe);
}
BENCHMARK(optionsKeepingAPattern)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A pattern that settles a match only at the end of its line, over a line of
// matches: each search reads a window, not the rest of the line.
void patternThatReadsToTheLinesEnd(benchmark::State &state)
{
    const std::string line(static_cast<std::size_t>(state.range(0)), 'a');
    Recipe recipe;
    recipe.seed = 1;
    recipe.options.keepPatterns = {"a(?:.*b)?"};
    const auto prepared = quiffle::engine::prepare(recipe);
    for (auto _ : state) {
        quiffle::engine::ScrambleRun run(recipe, *prepared);
        std::string out = run.scramble(line);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
}
BENCHMARK(patternThatReadsToTheLinesEnd)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
