/*
 * Makes and measures the stimuli of all items on several threads, then arranges trials from the
 * finished set. makeStimulusSet gives each item its slot before a thread starts; forEachItem hands
 * out item numbers from one shared counter, and Making fills the slot of the number it gets. Each
 * thread has its own State and writes only the slots it drew, so the results need no lock.
 * arrangeTrials reads the counts and the request, not the stimuli.
 */
#include "core/stimuli/stimulusset.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "core/engine/derivedseed.h"
#include "core/engine/generator.h"
#include "core/stimuli/maker.h"
#include "core/stimuli/spelling.h"

namespace quiffle::stimuli {

namespace {

// Each thread takes the next few items until none are left.
template <class Work>
void forEachItem(std::size_t count, unsigned threads, MakingWatch *watch, Work &&work)
{
    // hardware_concurrency may return 0 when the number of cores is unknown, hence the floor of 1.
    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    // No more threads than items, yet at least one when there are no items.
    threads =
        static_cast<unsigned>(std::min<std::size_t>(threads, std::max<std::size_t>(1, count)));
    std::atomic<std::size_t> next{0};
    constexpr std::size_t batch = 4;
    // A failure (ICU without its data, memory) stops every thread and is thrown
    // again once all have ended.
    std::mutex failed;
    std::exception_ptr failure;
    const auto run = [&](unsigned thread) {
        try {
            // The state is built inside the try because an exception that left a thread's function
            // would end the program.
            auto state = work.start(thread);
            // fetch_add returns the value before the addition, so no two threads draw the same
            // batch. With 10 items the draws are 0, 4 and 8, the last covering 8 and 9; a draw of
            // 12 ends the loop.
            for (std::size_t from; (from = next.fetch_add(batch)) < count;)
                for (std::size_t i = from; i < std::min(count, from + batch); ++i) {
                    if (watch && watch->stop.load(std::memory_order_relaxed)) {
                        // Moving the counter to the end leaves the other threads no further batch
                        // to draw.
                        next = count;
                        return;
                    }
                    work.item(state, i);
                    if (watch)
                        watch->itemsDone.fetch_add(1, std::memory_order_relaxed);
                }
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failed);
            // The first failure is kept and later ones are dropped. Other threads may still finish
            // the batch they hold.
            failure = failure ? failure : std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(run, t);
    // The calling thread works as thread 0, which is why the pool starts at 1.
    run(0);
    // All threads must have ended before anything is thrown, since run refers to this function's
    // local variables.
    for (std::thread &t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Letters as numbers of their own, for the distance between two spellings.
int letterDistance(const Spelling &a, const Spelling &b)
{
    // One map serves both spellings, so the same letter has the same number in each. "form"
    // becomes 0 1 2 3 and "from" 0 2 1 3. A cluster of several code points counts as one letter.
    std::map<std::string_view, std::uint32_t> numbers;
    const auto number = [&](const Spelling &s) {
        std::vector<std::uint32_t> out;
        out.reserve(s.letters());
        for (std::size_t i = 0; i < s.letters(); ++i)
            out.push_back(
                numbers.try_emplace(s.letter(i), static_cast<std::uint32_t>(numbers.size()))
                    .first->second);
        return out;
    };
    const std::vector<std::uint32_t> x = number(a);
    const std::vector<std::uint32_t> y = number(b);
    return damerauLevenshtein(x, y);
}

// The work given to forEachItem: start makes a thread's own state, item does one item with it. The
// references point into the set being filled, which must outlive the threads.
struct Making
{
    const Request &request;
    const std::shared_ptr<const Lexicon> &lexicon;
    StimulusSet &set;

    struct State
    {
        Maker maker;
        std::unique_ptr<BitParallelDistance> distance;
        std::vector<std::uint32_t> letters;
    };

    State start(unsigned) const
    {
        return State{Maker(request, lexicon),
                     lexicon ? std::make_unique<BitParallelDistance>(lexicon->alphabet()) : nullptr,
                     {}};
    }

    void item(State &state, std::size_t i) const
    {
        const std::string &word = set.items.items[i].word;
        std::vector<Stimulus> made = state.maker.make(word, i);
        const engine::Result<Spelling> base = Spelling::of(word, request.recipe.letters);
        for (Stimulus &s : made) {
            // A stimulus that was not made keeps its zero and empty measures.
            if (!s.made)
                continue;
            const engine::Result<Spelling> own = Spelling::of(s.text, request.recipe.letters);
            if (base && own) {
                s.length = static_cast<int>(own->letters());
                s.distance = s.text == word ? 0 : letterDistance(*base, *own);
                // Positions the maker has already set are kept; only missing ones are worked out
                // by comparison.
                if (s.positions.empty() && s.text != word)
                    s.positions = own->differences(*base);
            }
            // Past longestItem the lexicon measures stay empty, as the maker's limit on search
            // applies to them too.
            if (lexicon && base && base->letters() <= longestItem) {
                state.letters.clear();
                lexicon->symbols(s.text, state.letters);
                measureOnLexicon(s, state);
            }
        }
        set.stimuli[i] = std::move(made);
    }

    void measureOnLexicon(Stimulus &s, State &state) const
    {
        const std::vector<std::uint32_t> &letters = state.letters;
        // n letters have n - 1 bigrams, so five letters divide their sum by 4. With fewer than two
        // there is no mean, and the field stays empty rather than 0.
        if (letters.size() >= 2) {
            double sum = 0;
            for (std::size_t k = 1; k < letters.size(); ++k)
                sum += lexicon->bigramWeight(letters[k - 1], letters[k]);
            s.bigramFrequency = sum / static_cast<double>(letters.size() - 1);
        }
        s.neighbours = lexicon->neighbours(letters);
        s.old20 = lexicon->old20(letters, *state.distance);
    }
};

} // namespace

std::size_t StimulusSet::unmade() const
{
    std::size_t n = 0;
    for (const std::vector<Stimulus> &item : stimuli)
        n += std::count_if(item.begin(), item.end(), [](const Stimulus &s) { return !s.made; });
    return n;
}

std::size_t StimulusSet::moved() const
{
    std::size_t n = 0;
    for (const std::vector<Stimulus> &item : stimuli)
        n += std::count_if(item.begin(), item.end(), [](const Stimulus &s) { return s.moved; });
    return n;
}

StimulusSet makeStimulusSet(const Request &request, ItemTable items,
                            std::shared_ptr<const Lexicon> lexicon, unsigned threads,
                            MakingWatch *watch)
{
    StimulusSet set{request, std::move(items), std::move(lexicon), {}};
    // The slots exist before the threads start, so the outer vector is not reallocated while they
    // write. After a stop, the slots not reached stay empty.
    set.stimuli.resize(set.items.items.size());
    forEachItem(set.items.items.size(), threads, watch, Making{set.request, set.lexicon, set});
    return set;
}

std::vector<Trial> arrangeTrials(const StimulusSet &set)
{
    const std::size_t items = set.items.items.size();
    const std::size_t conditions = set.request.conditions.size();
    std::vector<Trial> trials;
    const int lists = set.request.lists;
    if (lists == 0) {
        for (std::size_t i = 0; i < items; ++i)
            for (std::size_t c = 0; c < conditions; ++c)
                trials.push_back({i, c, 0});
        return trials;
    }
    const auto k = static_cast<std::size_t>(lists);
    for (std::size_t l = 0; l < k; ++l) {
        // Kept as an index because push_back may reallocate and make an iterator invalid; begin is
        // taken only after the list is filled.
        const auto from = static_cast<std::ptrdiff_t>(trials.size());
        // The remainder is used as a condition's index, so there must be at least as many
        // conditions as lists. With 3 lists, item 4 has conditions 1, 2 and 0 in turn.
        for (std::size_t i = 0; i < items; ++i)
            trials.push_back({i, (i + l) % k, static_cast<int>(l + 1)});
        if (!set.request.orderBySeed)
            continue;
        // Each list has a generator of its own, so its order does not depend on the draws made for
        // the lists before it.
        Generator gen(engine::derivedSeed(set.request.seed(), l, orderVariant));
        const auto begin = trials.begin() + from;
        // A Fisher-Yates shuffle from the back: each step settles place n - 1 and leaves it alone
        // afterwards.
        for (std::size_t n = items; n > 1; --n)
            std::swap(begin[static_cast<std::ptrdiff_t>(n - 1)],
                      begin[static_cast<std::ptrdiff_t>(gen.draw(static_cast<std::uint32_t>(n)))]);
    }
    return trials;
}

} // namespace quiffle::stimuli
