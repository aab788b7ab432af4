// Each condition's defining invariant over a table of words, the asked positions and
// the outward search under the lexicon's constraints.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stimuli/maker.h"
#include "core/stimuli/stimulusset.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::stimuli;
using quiffle::testing::rowName;

namespace {

// The conditions are a comma-separated list, and an item's stimuli come back in its order. The
// parse result is dereferenced unchecked, so the names given must be valid. The fixed seed makes
// each run draw the same letters.
Request requestFor(const std::string &conditions, LetterRule rule = LetterRule::ascii)
{
    Request r;
    r.recipe.seed = 11;
    r.recipe.letters = rule;
    r.conditions = *parseConditions(conditions);
    return r;
}

// Returns just the first condition's stimulus, made as item 0. Without a lexicon no trade is
// refused for being a word.
Stimulus only(const Request &request, const std::string &word,
              std::shared_ptr<const Lexicon> lexicon = nullptr)
{
    Maker maker(request, std::move(lexicon));
    return maker.make(word, 0).front();
}

std::string folded(const std::string &s)
{
    std::string out;
    foldCase(s, out);
    return out;
}

// A letter counts as a capital if folding changes it, which also works where a byte range such as
// A to Z does not, as for Cyrillic.
bool isCapital(const std::string &letter)
{
    return folded(letter) != letter;
}

struct WordRow
{
    const char *name;
    const char *word;
    LetterRule rule;
};

// The words cover even and odd lengths, a capital and letters of several bytes. A new row needs at
// least six letters, since TL-gap2 refuses anything shorter.
const WordRow words[] = {
    {"EvenLength", "casino", LetterRule::ascii},
    {"OddLength", "animal", LetterRule::ascii},
    {"Long", "transposition", LetterRule::ascii},
    {"Capitalised", "Brandenburg", LetterRule::ascii},
    {"Accented", "décision", LetterRule::unicode},
    {"Cyrillic", "молоко", LetterRule::unicode},
    {"Greek", "θάλασσα", LetterRule::unicode},
};

class EveryPairCondition : public ::testing::TestWithParam<WordRow>
{
};

// TL: the two letters at the recorded positions traded, every other letter kept.
TEST_P(EveryPairCondition, TransposedTradesExactlyTheTwoLettersAtItsPositions)
{
    const WordRow &row = GetParam();
    const Spelling base = *Spelling::of(row.word, row.rule);
    for (const char *name : {"TL", "TL-gap1", "TL-gap2", "TL-start", "TL-end"}) {
        const Stimulus s = only(requestFor(name, row.rule), row.word);
        ASSERT_TRUE(s.made) << name << ": " << s.problem;
        const Spelling got = *Spelling::of(s.text, row.rule);
        ASSERT_EQ(s.positions.size(), 2u) << name;
        // Positions are recorded from 1, while traded counts letters from 0. For TL on casino they
        // are 3 and 4, so i is 2, j is 3 and their distance is gap 0 plus 1.
        const auto i = static_cast<std::size_t>(s.positions[0] - 1);
        const auto j = static_cast<std::size_t>(s.positions[1] - 1);
        EXPECT_EQ(static_cast<int>(j - i), conditionNamed(name)->gap + 1) << name;
        EXPECT_EQ(s.text, base.traded(i, j)) << name;
        EXPECT_NE(s.text, row.word) << name;
        EXPECT_EQ(got.differences(base), s.positions) << name;
    }
}

// SL: its TL partner's positions, each letter another of the same kind and case that
// the word does not hold; the rest kept.
TEST_P(EveryPairCondition, SubstitutedReplacesTheSameLettersByOthersOfTheirKind)
{
    const WordRow &row = GetParam();
    const Spelling base = *Spelling::of(row.word, row.rule);
    for (const char *name : {"SL", "SL-gap1", "SL-gap2", "SL-start", "SL-end"}) {
        const Condition sl = *conditionNamed(name);
        // The partner is asked for in the same request, ahead of the control, so that one make
        // call gives both and their positions can be compared: made[0] is the transposition,
        // made[1] the substitution.
        const Request both =
            requestFor(std::string(sl.transposedPartner().name()) + "," + name, row.rule);
        Maker maker(both, nullptr);
        const std::vector<Stimulus> made = maker.make(row.word, 3);
        const Stimulus &tl = made[0];
        const Stimulus &s = made[1];
        if (!s.made) {
            // Only a pair with a letter of neither kind (y, a Greek final sigma...) has none.
            EXPECT_TRUE(s.problem.find("control") != std::string::npos) << name << s.problem;
            continue;
        }
        EXPECT_EQ(s.positions, tl.positions) << name;
        const Spelling got = *Spelling::of(s.text, row.rule);
        ASSERT_EQ(got.letters(), base.letters()) << name;
        for (std::size_t l = 0; l < base.letters(); ++l) {
            const bool inPair = std::find(s.positions.begin(), s.positions.end(),
                                          static_cast<int>(l + 1)) != s.positions.end();
            if (!inPair) {
                EXPECT_EQ(got.letter(l), base.letter(l)) << name << " letter " << l + 1;
                continue;
            }
            EXPECT_EQ(got.kind(l), base.kind(l)) << name << " letter " << l + 1;
            const std::string was(base.letter(l));
            const std::string now(got.letter(l));
            EXPECT_EQ(isCapital(now), isCapital(was)) << name << ": " << s.text;
            // A problem can be set even on a stimulus that was made, so made alone does not tell
            // whether the next check applies.
            if (!s.problem.empty())
                continue; // the alphabet left no letter the word lacks, as the row says
            // Both sides are folded, so a capital cannot pass as new when its small form is in the
            // word: for Brandenburg an N would fail.
            for (std::size_t k = 0; k < base.letters(); ++k)
                EXPECT_NE(folded(now), folded(std::string(base.letter(k))))
                    << name << ": " << s.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Words, EveryPairCondition, ::testing::ValuesIn(words), rowName);

TEST(Substitution, KeepsTheCaseOfACapitalLetter)
{
    const Stimulus s = only(requestFor("SL-start"), "Brandenburg");
    ASSERT_TRUE(s.made) << s.problem;
    EXPECT_TRUE(s.text[0] >= 'A' && s.text[0] <= 'Z') << s.text;
    EXPECT_TRUE(s.text[1] >= 'a' && s.text[1] <= 'z') << s.text;
}

TEST(Substitution, KeepsTheShapeWhenAsked)
{
    Request r = requestFor("SL");
    r.keepShape = true;
    // The replacement depends on the seed, and a single seed could give a letter of the right
    // shape by luck, so many are tried.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        r.recipe.seed = seed;
        const Stimulus s = only(r, "bulky"); // 2-3: u (neither) and l (ascending)
        ASSERT_TRUE(s.made) << s.problem;
        EXPECT_EQ(letterShape(static_cast<unsigned char>(s.text[2])), 1) << s.text;
    }
}

struct PositionRow
{
    const char *name;
    const char *condition;
    const char *position;
    const char *word;
    std::vector<int> expected;
};

class AskedPositions : public ::testing::TestWithParam<PositionRow>
{
};

TEST_P(AskedPositions, PlaceThePairAsDocumented)
{
    const PositionRow &row = GetParam();
    Request r = requestFor(row.condition);
    r.position = *positionNamed(row.position);
    const Stimulus s = only(r, row.word);
    ASSERT_TRUE(s.made) << s.problem;
    EXPECT_EQ(s.positions, row.expected) << s.text;
    EXPECT_FALSE(s.moved);
}

// The middle rows fit a start of (n + 1 - d) / 2, rounded down, for n letters and a distance d of
// gap plus 1: casino with TL gives 6 / 2 = 3, animals with TL 7 / 2 = 3, elephant with TL-gap2 6 /
// 2 = 3. An inner-final pair ends at letter n - 1, so TL-gap1 in casino takes 5 and 5 - 2 = 3. A
// number names the first letter of the pair.
INSTANTIATE_TEST_SUITE_P(
    Table, AskedPositions,
    ::testing::Values(
        PositionRow{"MiddleOfEvenWordIsCentred", "TL", "middle", "casino", {3, 4}},
        PositionRow{"MiddleOfOddWordLiesHalfALetterBefore", "TL", "middle", "animals", {3, 4}},
        PositionRow{"MiddleWithOneBetweenCentred", "TL-gap1", "middle", "animals", {3, 5}},
        PositionRow{"MiddleWithTwoBetween", "TL-gap2", "middle", "elephant", {3, 6}},
        PositionRow{"InnerInitialStartsAtTwo", "TL", "inner-initial", "casino", {2, 3}},
        PositionRow{"InnerInitialWithGap", "TL-gap2", "inner-initial", "casino", {2, 5}},
        PositionRow{"InnerFinalEndsBeforeTheLast", "TL", "inner-final", "casino", {4, 5}},
        PositionRow{"InnerFinalWithGap", "TL-gap1", "inner-final", "casino", {3, 5}},
        PositionRow{"NumberedLetter", "TL", "4", "elephant", {4, 5}},
        PositionRow{"StartIgnoresThePosition", "TL-start", "4", "elephant", {1, 2}},
        PositionRow{"EndIgnoresThePosition", "TL-end", "2", "elephant", {7, 8}}),
    rowName);

TEST(OnlyOneKind, TakesTheNearestPairOfThatKind)
{
    Request r = requestFor("TL");
    r.only = MovableLetters::consonants;
    const Stimulus s = only(r, "casino"); // 3-4 is CV; 4-5 (i n) CV; 5? none; 2-3 a s
    // None of the inner pairs of casino is made of two consonants, and a mixed pair is not taken
    // instead: the stimulus stays unmade.
    EXPECT_FALSE(s.made);
    r.only = MovableLetters::vowels;
    const Stimulus v = only(r, "beauty"); // e a u: 2-3 and 3-4 are VV; middle asks 3
    ASSERT_TRUE(v.made) << v.problem;
    EXPECT_EQ(v.positions, (std::vector<int>{3, 4}));
    EXPECT_EQ(v.pattern, "VV");
    r.only = MovableLetters::consonants;
    const Stimulus c = only(r, "distant"); // 3-4 s t
    EXPECT_EQ(c.pattern, "CC");
}

TEST(OutwardSearch, TriesLaterThenEarlierPositions)
{
    const Spelling word = *Spelling::of("transposition", LetterRule::ascii);
    Position asked{Position::Kind::letter, 6};
    // The inner pairs of these 13 letters start at 2 to 11. From 6 the order goes one later, one
    // earlier, two later and so on, until both ends are reached.
    EXPECT_EQ(pairOrder(word, *conditionNamed("TL"), asked, MovableLetters::any),
              (std::vector<int>{6, 7, 5, 8, 4, 9, 3, 10, 2, 11}));
    // With two letters between, the last inner pair is 9 and 12, so a search from 20 begins at 9.
    asked.letter = 20; // past the word: the nearest inner pairs first
    EXPECT_EQ(pairOrder(word, *conditionNamed("TL-gap2"), asked, MovableLetters::any).front(), 9);
}

TEST(Lexicon, ARealWordIsRefusedAndThePairMovesOutward)
{
    const auto lexicon = Lexicon::of({"trial", "trail"}, LetterRule::ascii);
    Request r = requestFor("TL");
    r.lexicon = "tiny";
    r.position = *positionNamed("3");
    // The request names a lexicon, but it is the pointer passed to the maker that gets a word
    // refused.
    EXPECT_EQ(only(r, "trial").text, "trail") << "without the lexicon";
    const Stimulus s = only(r, "trial", lexicon);
    ASSERT_TRUE(s.made) << s.problem;
    EXPECT_EQ(s.text, "tiral"); // 3-4 is "trail"; 4-5 is not inner; then 2-3
    EXPECT_EQ(s.positions, (std::vector<int>{2, 3}));
    EXPECT_TRUE(s.moved);
}

// Debian's English dictionary lists "trail/SM": "trails" is one of its words only
// through the affix file beside it.
TEST(Lexicon, AHunspellDictionarysAffixedFormsAreWordsToo)
{
    const auto lexicon = Lexicon::load("/usr/share/hunspell/en_US.dic", LetterRule::ascii);
    // The test needs the dictionary installed at that path; without it this stops with a message
    // before the result is dereferenced.
    ASSERT_TRUE(lexicon) << lexicon.message() << " (the package hunspell-en-us)";
    ASSERT_NE((*lexicon)->affixes(), nullptr);
    for (const char *word : {"trail", "trails", "Trails", "walked", "casinos", "unhappiness"})
        EXPECT_TRUE((*lexicon)->contains(word)) << word;
    for (const char *word : {"tiral", "trilas", "casnio", "walkeds"})
        EXPECT_FALSE((*lexicon)->contains(word)) << word;

    Request r = requestFor("TL");
    r.lexicon = "en_US.dic";
    r.position = *positionNamed("3");
    const Stimulus s = only(r, "trials", *lexicon);
    ASSERT_TRUE(s.made) << s.problem;
    // The next pair tried is 4-5, which trades a and l and gives no word. It is an inner pair here
    // because trials has six letters, where trial has five.
    EXPECT_EQ(s.text, "trilas"); // 3-4 is "trails"
    EXPECT_EQ(s.positions, (std::vector<int>{4, 5}));
}

TEST(Lexicon, AnAmbiguousTranspositionIsRefusedWhenAsked)
{
    // barin is brain with 2-3 traded, and bairn with 3-4 traded.
    const auto lexicon = Lexicon::of({"brain", "bairn"}, LetterRule::ascii);
    Request r = requestFor("TL");
    r.lexicon = "tiny";
    EXPECT_EQ(only(r, "brain", lexicon).text, "barin");
    r.noAmbiguous = true;
    const Stimulus s = only(r, "brain", lexicon);
    // With barin refused the next pair is 3-4, a and i, and of the two words only brain gives
    // brian by one trade.
    EXPECT_EQ(s.text, "brian");
    EXPECT_TRUE(s.moved);
}

TEST(Lexicon, IllegalBigramsAreRefusedWhenAsked)
{
    // The two extra words supply the bigrams casnio needs: ca and as come from casino, sn from
    // snow, ni and io from union.
    const auto lexicon = Lexicon::of({"casino", "snow", "union"}, LetterRule::ascii);
    Request r = requestFor("TL");
    r.lexicon = "tiny";
    EXPECT_EQ(only(r, "casino", lexicon).text, "caisno");
    r.legalBigrams = true;
    // caisno holds "ai", which no word does; casnio's bigrams are all in some word.
    const Stimulus s = only(r, "casino", lexicon);
    ASSERT_TRUE(s.made) << s.problem;
    EXPECT_EQ(s.text, "casnio");
    EXPECT_EQ(s.positions, (std::vector<int>{4, 5}));
}

TEST(Lexicon, NoStimulusButTheBaseIsAWord)
{
    // The lexicon holds caisno, the trade at 3-4, and casion, the trade at 5-6. TL can move on,
    // but TL-end has just that one pair, so its stimulus may be unmade, which the loop allows for.
    const auto lexicon = Lexicon::of({"casino", "casion", "caisno", "ccsino"}, LetterRule::ascii);
    Request r = requestFor("base,TL,SL,TL-end,SL-end,shuffle");
    r.lexicon = "tiny";
    Maker maker(r, lexicon);
    for (std::size_t item = 0; item < 20; ++item) {
        for (const Stimulus &s : std::vector<Stimulus>(maker.make("casino", item))) {
            if (s.made && s.text != "casino") {
                EXPECT_FALSE(lexicon->contains(s.text)) << s.text;
            }
        }
    }
}

TEST(Problems, AnItemThatCannotBeMadeIsKeptWithItsReason)
{
    ItemTable items;
    items.items = {{"cat", {}}, {"ox", {}}, {"casino", {}}, {std::string(100000, 'a'), {}}};
    const StimulusSet set = makeStimulusSet(requestFor("base,TL-gap2,shuffle"), items,
                                            Lexicon::of({"casino"}, LetterRule::ascii));
    // Stimuli are indexed by item, then by condition in the request's order; an item that fails
    // keeps its place.
    ASSERT_EQ(set.stimuli.size(), 4u);
    EXPECT_TRUE(set.stimuli[3][0].made);
    EXPECT_EQ(set.stimuli[3][1].problem, "longer than 256 letters");
    EXPECT_TRUE(set.stimuli[0][0].made);
    // Six letters are the pair, the two between them, and the word's first and last, which stay
    // put. The shuffle needs four, so that two inner letters can change places.
    EXPECT_EQ(set.stimuli[0][1].problem, "too short: it needs 6 letters");
    EXPECT_EQ(set.stimuli[1][2].problem, "too short: it needs 4 letters");
    EXPECT_TRUE(set.stimuli[2][1].made);
    // Two each, TL-gap2 and shuffle, for cat, ox and the long word; casino adds none.
    EXPECT_EQ(set.unmade(), 6u);
}

TEST(Shuffle, ReordersTheInnerLettersThroughTheEngine)
{
    const Request r = requestFor("shuffle");
    const Stimulus s = only(r, "transposition");
    ASSERT_TRUE(s.made);
    EXPECT_NE(s.text, "transposition");
    EXPECT_EQ(s.text.front(), 't');
    EXPECT_EQ(s.text.back(), 'n');
    std::string a = s.text;
    std::string b = "transposition";
    // Equal letters after sorting show that none was lost, added or replaced.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

TEST(Seeds, TheSameSeedGivesTheSameSetOnAnyNumberOfThreads)
{
    ItemTable items;
    for (const char *w : {"casino", "animal", "elephant", "judge", "brain", "transposition"})
        for (int copy = 0; copy < 8; ++copy)
            items.items.push_back({w, {}});
    const Request r = requestFor("base,TL,SL,SL-end,shuffle");
    // The 48 items cannot be shared out evenly over 7 threads. What is chosen for an item must not
    // depend on which thread takes it or when, or the texts would differ between the two sets.
    const StimulusSet one = makeStimulusSet(r, items, nullptr, 1);
    const StimulusSet many = makeStimulusSet(r, items, nullptr, 7);
    for (std::size_t i = 0; i < items.items.size(); ++i)
        for (std::size_t c = 0; c < r.conditions.size(); ++c)
            EXPECT_EQ(one.stimuli[i][c].text, many.stimuli[i][c].text);
}

} // namespace
