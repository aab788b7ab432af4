// Kept spans through a whole run: no character of a kept span moves under any seed
// while the words outside change, a word that overlaps a span stays whole, and the
// output and key do not depend on how the text arrives.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/csvkey.h"
#include "core/engine/presets.h"
#include "core/engine/scramblerun.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

// The setter is a plain function pointer, so the lambdas in the tables below can capture nothing.
// The seed stays at its default here because the test reseeds the run before each scramble.
Recipe keepingIn(LetterRule letters, void (*set)(ScrambleOptions &))
{
    Recipe recipe;
    recipe.letters = letters;
    set(recipe.options);
    return recipe;
}

struct KeptSurvivalCase
{
    const char *name;
    Recipe recipe;
    std::string text;
    // Looked up with find, so the first occurrence in the text is the one compared, and a string
    // that is missing from the text stops the test.
    std::vector<std::string> kept; // each stands where it stood in every output
    // Also found by its first occurrence. Where the same word stands earlier inside a kept span, a
    // leading space or newline is part of this string and moves the match on to the free word.
    std::string changes;           // a word that some seed changes
};

class KeptSpanInARun : public ::testing::TestWithParam<KeptSurvivalCase>
{
};

TEST_P(KeptSpanInARun, SurvivesEverySeedWhileTheRestChanges)
{
    const KeptSurvivalCase &c = GetParam();
    // One opened run serves all thirty seeds; reseed sets it up again before each scramble, so the
    // word list and patterns of a row are not read thirty times.
    const Result<std::unique_ptr<ScrambleRun>> opened = ScrambleRun::open(c.recipe);
    ASSERT_TRUE(opened.ok()) << opened.message();
    bool changed = false;
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        (*opened)->reseed(seed);
        const std::string out = (*opened)->scramble(c.text);
        // Offsets found in the input are used on the output below, which means something only
        // while both have the same length. A shorter output could also make substr throw, so a
        // mismatch stops the test here.
        ASSERT_EQ(out.size(), c.text.size());
        for (const std::string &kept : c.kept) {
            const std::size_t at = c.text.find(kept);
            ASSERT_NE(at, std::string::npos) << kept;
            EXPECT_EQ(out.substr(at, kept.size()), kept) << "seed " << seed;
        }
        // The row's word must occur in its text: find would otherwise give npos, and substr throws
        // std::out_of_range for a start past the end.
        const std::size_t word = c.text.find(c.changes);
        // Gathered over the seeds, since a single seed may happen to leave the word as it was. The
        // row fails only if none of the thirty changes it, which would make the checks on the kept
        // spans pass for a run that does nothing.
        changed = changed || out.substr(word, c.changes.size()) != c.changes;
    }
    EXPECT_TRUE(changed) << c.changes << " never changed";
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptSpanInARun,
    ::testing::Values(
        KeptSurvivalCase{"an_address",
                         keepingIn(LetterRule::ascii,
                                   [](ScrambleOptions &o) {
                                       o.keepKinds = static_cast<unsigned>(KeepKind::urls);
                                   }),
                         "Visit https://example.com/index.html and call foo_bar() now\nPlease",
                         {"https://example.com/index.html"},
                         "Please"},
        KeptSurvivalCase{"an_email_and_a_handle",
                         keepingIn(LetterRule::ascii,
                                   [](ScrambleOptions &o) {
                                       // The kinds are bits of one mask, so two of them are joined
                                       // with a bitwise or. KeepKind does not convert to unsigned
                                       // by itself, hence the casts.
                                       o.keepKinds = static_cast<unsigned>(KeepKind::emails) |
                                                     static_cast<unsigned>(KeepKind::handles);
                                   }),
                         "Thanks @marvellous, write to someone.special@example.org tomorrow",
                         {"@marvellous", "someone.special@example.org"},
                         "tomorrow"},
        KeptSurvivalCase{
            "hashtags_under_every_alphabet",
            keepingIn(LetterRule::unicode,
                      [](ScrambleOptions &o) {
                          // The same Cyrillic word stands in the text with and without the hash
                          // sign. The kept copy follows '#' and the free one follows a space, so
                          // the space in the last string selects the free one.
                          o.keepKinds = static_cast<unsigned>(KeepKind::hashtags);
                      }),
            "#\u043f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0438\u0435 "
            "\u043f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0438\u0435 #Summertime",
            {"#\u043f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0438\u0435", "#Summertime"},
            " \u043f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0438\u0435"},
        KeptSurvivalCase{
            "code_inline_and_fenced",
            keepingIn(LetterRule::ascii,
                      [](ScrambleOptions &o) {
                          // "Greetings" appears in the fenced block after a quotation mark and
                          // again after the closing fence. The newline before it in the last
                          // string selects the second, which has to change while the first stays.
                          o.keepKinds = static_cast<unsigned>(KeepKind::code);
                      }),
            "Run `makefile install` first\r\n```\r\nprintln(\"Greetings\")\r\n```\r\nGreetings",
            {"`makefile install`", "println(\"Greetings\")"},
            "\nGreetings"},
        KeptSurvivalCase{"placeholders",
                         keepingIn(LetterRule::unicode,
                                   [](ScrambleOptions &o) {
                                       // The tags are kept but the word between them is not:
                                       // "tomorrow" must change while "<emphasis>" and
                                       // "</emphasis>" stay at their offsets on either side of it.
                                       o.keepKinds = static_cast<unsigned>(KeepKind::placeholders);
                                   }),
                         "Dear {customer_name}, your {{ order.number }} ships %1$s on ${DELIVERY} "
                         "<emphasis>tomorrow</emphasis> %(weekday)s",
                         {"{customer_name}", "{{ order.number }}", "%1$s", "${DELIVERY}",
                          "<emphasis>", "</emphasis>", "%(weekday)s"},
                         "tomorrow"},
        KeptSurvivalCase{"a_word_overlapping_a_span_stays_whole",
                         keepingIn(LetterRule::ascii,
                                   [](ScrambleOptions &o) {
                                       o.keepKinds = static_cast<unsigned>(KeepKind::placeholders);
                                       // The pattern covers two letters in the middle of "friends"
                                       // and "believe", yet the whole word has to stay. In the
                                       // same way "%s" runs straight into "worldwide", so the
                                       // letters after the placeholder stay too. "research"
                                       // touches neither and is free to change.
                                       o.keepPatterns = {"ie"};
                                   }),
                         "Greetings %sworldwide friends, believe the research",
                         {"%sworldwide", "friends", "believe"},
                         "research"},
        KeptSurvivalCase{"words_of_a_list_and_capitals",
                         keepingIn(LetterRule::unicode,
                                   [](ScrambleOptions &o) {
                                       // "researchers" and "sentences" begin in lower case, so the
                                       // switch for capitals cannot account for them and the list
                                       // has to. The other kept words of the row begin with a
                                       // capital, among them a Latin letter with an accent and a
                                       // Cyrillic one.
                                       o.keepWords = QUIFFLE_TEST_KEEP_WORDS;
                                       o.keepCapitalised = true;
                                   }),
                         "Cambridge researchers found THAT \u00c9tienne's sentences remain "
                         "\u0416\u0443\u043a\u043e\u0432\u0441\u043a\u0438\u0439 readable",
                         {"Cambridge", "researchers", "THAT", "\u00c9tienne", "sentences",
                          "\u0416\u0443\u043a\u043e\u0432\u0441\u043a\u0438\u0439"},
                         "readable"}),
    quiffle::testing::rowName);

// Whole, step by step, or streamed in two pieces cut at every byte.
struct KeptArrivalCase
{
    const char *name;
    Recipe recipe;
};

class KeptSpansArriving : public ::testing::TestWithParam<KeptArrivalCase>
{
};

// Mixes "\r\n", "\n" and a lone "\r" with Cyrillic letters of two bytes and accents that are
// separate code points. A cut at some byte therefore falls between the two halves of a line end,
// inside a letter's bytes, or between a letter and its accent. The text ends in a word without a
// line end, so its tail has to come out at the finish.
const std::string keptProbe =
    "See https://example.com/a/very/long/path_name and write to research@example.org\r\n"
    "```text\nshuffled? never\n```\n@handle #hashtag {placeholder} `code here` words\r"
    "\u043f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e e\u0301tude\u0301 "
    "https://\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444/\u043f\u0443\u0442\u044c last";

struct KeptScrambled
{
    std::string text;
    std::string key;
};

// The kept spans' rules are compiled once for all the runs of a test.
const Prepared &keptPreparedFor(const Recipe &recipe)
{
    // Lives as long as the test program, so a recipe is prepared once even across tests. Adding an
    // entry may move the earlier ones: a reference returned before that must not be used
    // afterwards, and the callers pass theirs straight to a run.
    static std::vector<std::pair<Recipe, Prepared>> made;
    for (const auto &[known, prepared] : made)
        if (known == recipe)
            return prepared;
    Result<Prepared> prepared = prepare(recipe);
    EXPECT_TRUE(prepared.ok()) << prepared.message();
    return made.emplace_back(recipe, *prepared).second;
}

// The result the arrival tests compare with. Each call builds a new run from the recipe, so it
// begins at the recipe's seed and not where an earlier run left off.
KeptScrambled keptWhole(const Recipe &recipe)
{
    ScrambleRun run(recipe, keptPreparedFor(recipe));
    CsvKeySink sink;
    run.setKeySink(&sink);
    const std::string text = run.scramble(keptProbe);
    return {text, sink.rows()};
}

KeptScrambled keptInTwoPieces(const Recipe &recipe, std::size_t cut)
{
    ScrambleRun run(recipe, keptPreparedFor(recipe));
    CsvKeySink sink;
    run.setKeySink(&sink);
    // Far larger than the probe, because the loop copies a whole piece into one room without
    // asking how much fits. A longer probe must still stay below this size.
    run.startStream(1 << 16);
    std::string out;
    // A cut at 0 makes the first piece empty and a cut at the probe's size the second, so a push
    // of zero bytes is part of what is tested.
    for (const std::string_view piece :
         {std::string_view(keptProbe).substr(0, cut), std::string_view(keptProbe).substr(cut)}) {
        const std::span<char> room = run.room();
        std::memcpy(room.data(), piece.data(), piece.size());
        // What comes back is a view and need not match the piece just pushed in length. Its bytes
        // are copied out before the run is called again.
        const std::span<const char> done = run.push(piece.size());
        out.append(done.data(), done.size());
    }
    // Collects what the run still holds once the input has ended, such as a last word that could
    // have gone on. Leaving it out would lose the end of the text.
    const std::span<const char> rest = run.finish();
    out.append(rest.data(), rest.size());
    return {out, sink.rows()};
}

TEST_P(KeptSpansArriving, InTwoPiecesCutAnywhereGiveTheWholeTextsOutputAndKey)
{
    const KeptScrambled expected = keptWhole(GetParam().recipe);
    // If the run changed nothing, the comparisons below would hold without proving anything, so
    // the test stops here.
    ASSERT_NE(expected.text, keptProbe);
    EXPECT_NE(expected.text.find("https://example.com/a/very/long/path_name"), std::string::npos);
    // The bound is inclusive: the last cut puts the whole text into the first piece.
    for (std::size_t cut = 0; cut <= keptProbe.size(); ++cut) {
        const KeptScrambled got = keptInTwoPieces(GetParam().recipe, cut);
        ASSERT_EQ(got.text, expected.text) << "cut at " << cut;
        ASSERT_EQ(got.key, expected.key) << "cut at " << cut;
    }
}

TEST_P(KeptSpansArriving, StepByStepGiveTheWholeTextsOutput)
{
    // Built from the recipe alone, without the shared prepared rules, so this also compares a run
    // that prepares for itself with one that is handed its rules. The second callback answers
    // false throughout, and the text is expected to be complete.
    ScrambleRun run(GetParam().recipe);
    EXPECT_EQ(run.scrambleText(
                  keptProbe, [](double) {}, [] { return false; }),
              keptWhole(GetParam().recipe).text);
}

TEST_P(KeptSpansArriving, InPiecesOfAFewBytesGiveTheWholeTextsOutput)
{
    for (const std::size_t buffer : {std::size_t{1}, std::size_t{7}}) {
        ScrambleRun run(GetParam().recipe);
        run.startStream(buffer);
        std::string out;
        for (std::size_t at = 0; at < keptProbe.size();) {
            const std::span<char> room = run.room();
            // Takes what the room offers, or the remainder of the probe if that is less. The loop
            // moves on by this amount, so it ends only if each room has at least one byte.
            const std::size_t n = std::min(room.size(), keptProbe.size() - at);
            std::memcpy(room.data(), keptProbe.data() + at, n);
            const std::span<const char> done = run.push(n);
            out.append(done.data(), done.size());
            at += n;
        }
        const std::span<const char> rest = run.finish();
        out.append(rest.data(), rest.size());
        EXPECT_EQ(out, keptWhole(GetParam().recipe).text) << "buffer of " << buffer;
    }
}

Recipe keepingEveryKind(LetterRule letters, ChangeMode mode, int share)
{
    Recipe recipe;
    // Fixed, so that separate runs of one recipe can be compared byte for byte.
    recipe.seed = 11;
    recipe.letters = letters;
    recipe.options.mode = mode;
    recipe.options.sharePercent = share;
    recipe.options.keepKinds = allKeepKinds;
    // Matches "write" in the probe, so a span from a user's pattern takes part beside the built-in
    // kinds.
    recipe.options.keepPatterns = {"wri\\w+"};
    return recipe;
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptSpansArriving,
    ::testing::Values(KeptArrivalCase{"ascii", keepingEveryKind(LetterRule::ascii,
                                                                ChangeMode::shuffle, 100)},
                      KeptArrivalCase{"every_alphabet", keepingEveryKind(LetterRule::unicode,
                                                                         ChangeMode::shuffle, 100)},
                      KeptArrivalCase{"every_alphabet_half_swapped",
                                      keepingEveryKind(LetterRule::unicode, ChangeMode::swap, 50)}),
    quiffle::testing::rowName);

// A list that cannot be read stops the run before it starts, and says which.
TEST(KeepWords, ThatCannotBeReadAreNamed)
{
    Recipe recipe;
    // The newline in the name has to appear as \x0A in the message, which keeps the message on one
    // line.
    recipe.options.keepWords = "/nonexistent/names\n.txt";
    const Result<std::unique_ptr<ScrambleRun>> run = ScrambleRun::open(recipe);
    ASSERT_FALSE(run.ok());
    // With a start of 0, rfind tries only the beginning, so this asks whether the message starts
    // with the text. Whatever follows, such as the system's reason, is left open.
    EXPECT_EQ(run.message().rfind("words to keep: cannot open '/nonexistent/names\\x0A.txt'", 0),
              0u)
        << run.message();
}

} // namespace

namespace {

// A preset saved with kept spans gives them back: the kinds, each pattern (quoted
// for a shell), the words to keep and the switch without a value.
TEST(KeepPreset, GivesTheKeptSpansBack)
{
    Recipe recipe;
    recipe.options.keepKinds =
        static_cast<unsigned>(KeepKind::urls) | static_cast<unsigned>(KeepKind::placeholders);
    // The first pattern has an apostrophe, a space and a backslash, each of which needs quoting.
    // The comma in the second would split it in two if the patterns were joined with commas.
    recipe.options.keepPatterns = {"it's \\w+", "a,b"};
    recipe.options.keepWords = "/tmp/my names.txt";
    recipe.options.keepCapitalised = true;
    const std::string flags = presetFlags(recipe);
    EXPECT_NE(flags.find(" --keep-capitalised"), std::string::npos) << flags;
    // Applied to a default recipe, so each option that comes back differing from the default must
    // have come from the flags.
    const Result<Recipe> back = applyPreset(Preset{"mine", flags, "", false}, Recipe{});
    ASSERT_TRUE(back.ok()) << back.message();
    EXPECT_EQ(back->options, recipe.options) << flags;
}

} // namespace
