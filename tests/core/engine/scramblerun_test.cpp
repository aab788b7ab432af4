// One run of a recipe: its three ways in give the same bytes, a seeded run owns its
// draws (a banner drawing from the shared generator between its steps, or a second
// run on another thread, changes nothing), and a run without a seed goes on from
// the shared generator.
#include "core/engine/scramblerun.h"

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/csvkey.h"
#include "core/engine/derivedseed.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

struct RunRow
{
    const char *name;
    Recipe recipe;
};

// The default change does nothing, so a row can give the letter rule alone. A seed is always set,
// as the tests of these rows dereference it.
Recipe seeded(
    LetterRule letters, void (*change)(ScrambleOptions &) = [](ScrambleOptions &) {})
{
    Recipe recipe;
    recipe.seed = 20270104;
    recipe.letters = letters;
    change(recipe.options);
    return recipe;
}

// Mixes both kinds of line end, Cyrillic, accents written as separate combining characters, and
// Thai, then adds up to 300,000 bytes of plain text. The length makes a stream fill its buffer
// many times and gives a stepwise run enough steps.
std::string sample()
{
    return "Reading a scrambled text is easier than it looks.\r\n"
           "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
           "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e, e\u0301tude\u0301 "
           "\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22\u0e07\u0e48\u0e32\u0e22\n" +
           reference::licenceTexts().substr(0, 300'000);
}

// The text the way the process-wide generator always gave it: seeded, then the pass.
std::string asTheSharedGeneratorGaveIt(const Recipe &recipe, const std::string &text)
{
    // Seeding comes first, as all three ways below draw from the shared generator.
    setRandomSeed(*recipe.seed);
    if (!recipe.options.isDefault()) {
        // The last argument is true only in the test that reads keyRows afterwards.
        OptionsRun run(recipe.options, recipe.letters, nullptr, false);
        return scrambleTextWithOptions(text, run);
    }
    return recipe.letters == LetterRule::unicode ? scrambleUnicodeText(text) : ScrambleText(text);
}

class Run : public ::testing::TestWithParam<RunRow>
{
};

// Compares one-string, stepwise and streamed runs with one expected text. Each way gets a new
// ScrambleRun, because a run that has been used has moved on from its seed.
TEST_P(Run, GivesTheSameBytesByEveryWayIn)
{
    const Recipe &recipe = GetParam().recipe;
    const std::string text = sample();
    const std::string expected = asTheSharedGeneratorGaveIt(recipe, text);

    EXPECT_EQ(ScrambleRun(recipe).scramble(text), expected) << "one string";
    EXPECT_EQ(ScrambleRun(recipe).scrambleText(
                  text, [](double) {}, [] { return false; }),
              expected)
        << "step by step";
    // Seven bytes is shorter than many words and can end inside a letter of several bytes; 4096 is
    // a more usual size. Neither may show in the output.
    for (const std::size_t buffer : {std::size_t{7}, std::size_t{4096}}) {
        ScrambleRun run(recipe);
        // The stream has to be started before room, push and finish are used.
        run.startStream(buffer);
        std::string streamed;
        for (std::size_t at = 0; at < text.size();) {
            const std::span<char> room = run.room();
            // The last piece is usually smaller than the room. The loop moves on by n alone, so it
            // relies on room never being empty.
            const std::size_t n = std::min(room.size(), text.size() - at);
            std::copy_n(text.data() + at, n, room.data());
            // Tells the run how many bytes were put into its room. What comes back need not match
            // that piece, since a word may go on in the next one.
            const std::span<const char> out = run.push(n);
            // Copied at once, so the test does not depend on how long the span stays valid.
            streamed.append(out.data(), out.size());
            at += n;
        }
        // Gives what the run still held back, such as a word that ends with the text.
        const std::span<const char> out = run.finish();
        streamed.append(out.data(), out.size());
        EXPECT_EQ(streamed, expected) << "streamed in pieces of " << buffer;
    }
}

// The banner's rotation draws from the shared generator while the window's run
// hands the event loop its turns: the run's output stays what its seed gives.
TEST_P(Run, DrawsOfTheSharedGeneratorBetweenItsStepsChangeNothing)
{
    const Recipe &recipe = GetParam().recipe;
    const std::string text = sample();
    const std::string alone = ScrambleRun(recipe).scramble(text);
    int step = 0;
    const std::string interrupted = ScrambleRun(recipe).scrambleText(
        text,
        [&step](double) {
            // One shared draw in every hundred steps; its value does not matter.
            if (++step % 100 == 0)
                (void)RandomInt(6);
        },
        [] { return false; });
    // Over 1000 steps means that at least ten shared draws took place. Without this the test could
    // pass with no interruption at all.
    EXPECT_GT(step, 1000);
    EXPECT_EQ(interrupted, alone);
}

TEST_P(Run, OnFourThreadsGivesWhatEachGivesAlone)
{
    const std::string text = sample();
    std::vector<Recipe> recipes(4, GetParam().recipe);
    std::vector<std::string> alone;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        // The row's seed is replaced by 0, 7919, 15838 and 23757, so threads that mixed up their
        // draws would give visibly different texts.
        recipes[i].seed = static_cast<std::uint32_t>(i * 7919);
        alone.push_back(ScrambleRun(recipes[i]).scramble(text));
    }
    // All four strings exist before the threads start, and each thread writes only its own, so no
    // lock is needed.
    std::vector<std::string> together(recipes.size());
    std::vector<std::thread> threads;
    threads.reserve(recipes.size());
    // The index is copied into each thread because the loop goes on changing it. The rest is
    // shared by reference and outlives the threads, which are joined below.
    for (std::size_t i = 0; i < recipes.size(); ++i)
        threads.emplace_back([&, i] {
            ScrambleRun run(recipes[i]);
            // Each round starts a new run from the same seed, so the last result must still be the
            // one given alone.
            for (int round = 0; round < 3; ++round)
                together[i] = ScrambleRun(recipes[i]).scramble(text);
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(together, alone);
}

// Rows with their last four fields, the measures, taken off; those never hold a comma.
std::string withoutMeasures(const std::string &rows)
{
    std::string out;
    for (std::size_t at = 0; at < rows.size();) {
        const std::size_t end = rows.find("\r\n", at);
        std::string row = rows.substr(at, end - at);
        // Cutting at the last comma four times turns a,b,1,2,3,4 into a,b. Working from the right
        // keeps commas inside earlier quoted fields out of it.
        for (int field = 0; field < 4; ++field)
            row.erase(row.rfind(','));
        out += row + "\r\n";
        at = end + 2;
    }
    return out;
}

// The key a run sends to its sink is the key of the text it gave.
TEST_P(Run, SendsTheWordsItChangedToItsSink)
{
    const Recipe &recipe = GetParam().recipe;
    const std::string text = sample().substr(0, 5000);
    ScrambleRun run(recipe);
    CsvKeySink sink;
    // The sink has to be in place before scramble, which sends the rows as it goes.
    run.setKeySink(&sink);
    const std::string out = run.scramble(text);
    EXPECT_EQ(out, ScrambleRun(recipe).scramble(text)) << "a key changes no draw";
    // Guards the last comparison from passing on two empty keys.
    EXPECT_FALSE(sink.rows().empty());
    // The reference draws from the shared generator with the same seed. It goes through OptionsRun
    // even for default options, since keyRows is read from there.
    setRandomSeed(*recipe.seed);
    OptionsRun reference(recipe.options, recipe.letters, nullptr, true);
    (void)scrambleTextWithOptions(text, reference);
    // Only the sink's rows carry the four measures, so they are taken off that side alone.
    EXPECT_EQ(withoutMeasures(sink.rows()), reference.keyRows());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Run,
    ::testing::Values(RunRow{"ascii_rule", seeded(LetterRule::ascii)},
                      RunRow{"every_alphabet", seeded(LetterRule::unicode)},
                      RunRow{"half_the_words_swapped", seeded(LetterRule::ascii,
                                                              [](ScrambleOptions &o) {
                                                                  o.sharePercent = 50;
                                                                  o.mode = ChangeMode::swap;
                                                              })},
                      RunRow{"substitute_every_alphabet", seeded(LetterRule::unicode,
                                                                 [](ScrambleOptions &o) {
                                                                     o.mode =
                                                                         ChangeMode::substitute;
                                                                     o.gap = 1;
                                                                     o.minimumLength = 5;
                                                                 })}),
    quiffle::testing::rowName);

TEST(UnseededRun, GoesOnFromTheSharedGeneratorAndHandsItsSeedBack)
{
    const std::string text = sample();
    setRandomSeed(99);
    std::string first;
    {
        ScrambleRun run(Recipe{});
        EXPECT_EQ(run.startSeed(), 99u);
        first = run.scramble(text);
    }
    Generator chain(99);
    // This call also moves chain on, so it must come before chain.seed() is compared with the
    // shared seed.
    EXPECT_EQ(first, ScrambleText(text, chain));
    EXPECT_EQ(randomSeed(), chain.seed()) << "the shared chain goes on after the run";
    EXPECT_NE(ScrambleRun(Recipe{}).scramble(text), first) << "the next run goes on from there";
}

TEST(ScrambleRunOpen, TellsWhyTheWordListCannotBeRead)
{
    Recipe recipe;
    recipe.options.wordList = "/nonexistent/words.txt";
    const Result<std::unique_ptr<ScrambleRun>> run = ScrambleRun::open(recipe);
    ASSERT_FALSE(run.ok());
    EXPECT_FALSE(run.message().empty());
}

} // namespace

namespace {

struct DerivedRow
{
    const char *name;
    std::uint32_t run;
    std::uint64_t record;
    std::uint64_t variant;
    std::uint32_t seed; // worked out apart from the program, by the documented formula
};

class DerivedSeed : public ::testing::TestWithParam<DerivedRow>
{
};

// The derivation is a contract: a recorded seed must give the same variant on every
// machine and in every later version.
TEST_P(DerivedSeed, IsTheDocumentedFunction)
{
    EXPECT_EQ(derivedSeed(GetParam().run, GetParam().record, GetParam().variant), GetParam().seed);
}

// From the second row the record and the variant are raised one at a time, so a function that
// confused the two would fail. The last row uses the largest run seed.
INSTANTIATE_TEST_SUITE_P(Table, DerivedSeed,
                         ::testing::Values(DerivedRow{"zeros", 0, 0, 0, 595752380u},
                                           DerivedRow{"first_record", 42, 0, 0, 1662041860u},
                                           DerivedRow{"its_second_variant", 42, 0, 1, 3062033957u},
                                           DerivedRow{"second_record", 42, 1, 0, 2478736416u},
                                           DerivedRow{"far_out", 4294967295u, 999999, 99999,
                                                      446997781u}),
                         quiffle::testing::rowName);

TEST(DerivedSeeds, OfTenThousandVariantsAreAllDifferent)
{
    // The three inputs hold more bits than the 32-bit result, so seeds cannot differ for all
    // inputs. What is checked is run 7 with 100 records of 100 variants.
    std::vector<std::uint32_t> seeds;
    for (std::uint64_t r = 0; r < 100; ++r)
        for (std::uint64_t v = 0; v < 100; ++v)
            seeds.push_back(derivedSeed(7, r, v));
    std::sort(seeds.begin(), seeds.end());
    // After sorting, equal seeds would be neighbours, and adjacent_find returns the end when there
    // are none.
    EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
}

} // namespace
