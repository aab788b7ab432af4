// A stimulus list of 1,000 items in base, TL, SL and TL-end with every constraint and
// every measure against Debian's English Hunspell dictionary, on every core and on
// one. Set QUIFFLE_STIMULI_LEXICON to measure against another lexicon.
#include <cstdlib>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/stimuli/lexicon.h"
#include "core/stimuli/stimulusset.h"

namespace {

using namespace quiffle;
using namespace quiffle::stimuli;

std::string lexiconPath()
{
    const char *path = std::getenv("QUIFFLE_STIMULI_LEXICON");
    return path ? path : "/usr/share/hunspell/en_US.dic";
}

// Loads on the first call and keeps the outcome for the life of the process, so later calls cost
// nothing. A failed load is kept as a null pointer and not tried again: test the result before
// using it.
const std::shared_ptr<const Lexicon> &lexicon()
{
    static const std::shared_ptr<const Lexicon> loaded = [] {
        engine::Result<std::shared_ptr<const Lexicon>> l =
            Lexicon::load(lexiconPath(), LetterRule::ascii);
        return l ? *l : nullptr;
    }();
    return loaded;
}

// Every so many words of five to ten lowercase letters of the lexicon.
ItemTable items(std::size_t count)
{
    ItemTable table;
    std::vector<std::string_view> words = lexicon()->wordList()->words();
    std::vector<std::string_view> fit;
    for (const std::string_view w : words)
        if (w.size() >= 5 && w.size() <= 10 &&
            w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos)
            fit.push_back(w);
    // Picks at even distances through the whole list instead of taking its head: with 5,000
    // fitting words and a count of 1,000, item 3 is word 15. With fewer fitting words than the
    // count some repeat (500 words: items 0 and 1 are both word 0), and with none the table stays
    // empty.
    for (std::size_t i = 0; i < count && !fit.empty(); ++i)
        table.items.push_back({std::string(fit[i * fit.size() / count]), {}});
    return table;
}

void listOfAThousand(benchmark::State &state)
{
    // This has to come before items(), which uses the lexicon without testing it.
    if (!lexicon()) {
        state.SkipWithError("no lexicon at QUIFFLE_STIMULI_LEXICON or en_US.dic");
        return;
    }
    Request r;
    r.recipe.seed = 1;
    r.conditions = *parseConditions("base,TL,SL,TL-end");
    r.lexicon = lexiconPath();
    r.noAmbiguous = true;
    r.legalBigrams = true;
    r.lists = 4;
    const ItemTable table = items(1000);
    std::size_t unmade = 0;
    // The request, the items and the lexicon are ready by now, so only the making of the set is
    // timed.
    for (auto _ : state) {
        const StimulusSet set =
            makeStimulusSet(r, table, lexicon(), static_cast<unsigned>(state.range(0)));
        unmade = set.unmade();
        benchmark::DoNotOptimize(set.stimuli.data());
    }
    state.counters["items"] = static_cast<double>(table.items.size());
    state.counters["lexicon_words"] = static_cast<double>(lexicon()->size());
    state.counters["unmade"] = static_cast<double>(unmade);
}
// 0: one thread a core.
BENCHMARK(listOfAThousand)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Calls Lexicon::load itself, since lexicon() would read the file once and then hand back the kept
// copy.
void loadingTheLexicon(benchmark::State &state)
{
    for (auto _ : state) {
        engine::Result<std::shared_ptr<const Lexicon>> l =
            Lexicon::load(lexiconPath(), LetterRule::ascii);
        if (!l) {
            state.SkipWithError(l.message().c_str());
            return;
        }
        benchmark::DoNotOptimize(l->get());
    }
}
BENCHMARK(loadingTheLexicon)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
