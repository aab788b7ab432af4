// The measures: edit distances against the plain table, and N, OLD20 and bigram
// frequencies of a few words against tiny lexicons worked out by hand.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stimuli/editdistance.h"
#include "core/stimuli/lexicon.h"
#include "core/stimuli/stimulusset.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::stimuli;
using quiffle::testing::rowName;

namespace {

std::vector<std::uint32_t> letters(const std::string &s)
{
    return {s.begin(), s.end()};
}

struct DistanceRow
{
    const char *name;
    const char *a;
    const char *b;
    int levenshtein;
    int damerau;
};

class Distances : public ::testing::TestWithParam<DistanceRow>
{
};

TEST_P(Distances, AreTheTextbookOnes)
{
    const DistanceRow &row = GetParam();
    const std::vector<std::uint32_t> a = letters(row.a);
    const std::vector<std::uint32_t> b = letters(row.b);
    EXPECT_EQ(levenshtein(a, b), row.levenshtein);
    BitParallelDistance bits(256);
    bits.setPattern(a);
    EXPECT_EQ(bits.to(b), row.levenshtein);
    EXPECT_EQ(damerauLevenshtein(a, b), row.damerau);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Distances,
    ::testing::Values(DistanceRow{"Same", "casino", "casino", 0, 0},
                      DistanceRow{"AdjacentTransposition", "casino", "caisno", 2, 1},
                      DistanceRow{"TranspositionWithOneBetween", "casino", "caniso", 2, 2},
                      DistanceRow{"Substitutions", "casino", "cazeno", 2, 2},
                      DistanceRow{"KittenSitting", "kitten", "sitting", 3, 3},
                      // Unrestricted: ca -> ac -> abc, where the restricted form needs 3.
                      DistanceRow{"EditBetweenTransposedLetters", "ca", "abc", 3, 2},
                      DistanceRow{"FromEmpty", "", "abc", 3, 3},
                      DistanceRow{"ToEmpty", "abc", "", 3, 3}),
    rowName);

TEST(BitParallelDistance, AgreesWithTheTableOnRandomWordsUpToAndPastSixtyFourLetters)
{
    std::mt19937 random(5);
    BitParallelDistance bits(8);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<std::uint32_t> a(random() % 70);
        std::vector<std::uint32_t> b(random() % 70);
        for (auto &c : a)
            c = random() % 4;
        for (auto &c : b)
            c = random() % 4;
        bits.setPattern(a);
        ASSERT_EQ(bits.to(b), levenshtein(a, b)) << a.size() << " " << b.size();
    }
}

// 18 words one edit from "cat", two words two edits away, and two far ones: the 20
// nearest are the 18 and the two, (18 * 1 + 2 * 2) / 20 = 1.1; N counts only the
// words of three letters one letter different: the 15 of them.
std::vector<std::string> catLexicon()
{
    return {"cat", // itself, not its own neighbour
            "bat",  "cot",     "cut",  "hat", "mat", "rat", "sat", "vat",
            "pat",  "fat",     "eat",  "oat", "can", "cab", "cap", // 15 of three letters
            "chat", "scat",    "cast",                             // three of four: one insertion
            "dot",  "bit",                                         // two edits
            "dog",  "elephant"};
}

TEST(Measures, NeighboursAndOld20OfAWordAgainstATinyLexicon)
{
    const auto lexicon = Lexicon::of(catLexicon(), LetterRule::ascii);
    std::vector<std::uint32_t> cat;
    lexicon->symbols("Cat", cat);
    BitParallelDistance distance(lexicon->alphabet());
    EXPECT_EQ(lexicon->neighbours(cat), 15);
    ASSERT_TRUE(lexicon->old20(cat, distance));
    EXPECT_DOUBLE_EQ(*lexicon->old20(cat, distance), 1.1);
}

TEST(Measures, Old20OfAnotherWordAndOfAFewWords)
{
    // "tac": cat is 2 away (the Levenshtein distance has no transpositions), tab 1,
    // taco 1, act 2. N: tab.
    const auto lexicon = Lexicon::of({"cat", "tab", "taco", "act"}, LetterRule::ascii);
    std::vector<std::uint32_t> tac;
    lexicon->symbols("tac", tac);
    BitParallelDistance distance(lexicon->alphabet());
    EXPECT_EQ(lexicon->neighbours(tac), 1);
    EXPECT_DOUBLE_EQ(*lexicon->old20(tac, distance), 6.0 / 4.0);
}

TEST(Measures, BigramFrequencyIsTheMeanNumberOfWordsHoldingEachBigram)
{
    // cat: "ca" in cat, car and scar (3), "at" in cat (1): 2.0. "caca" counts each
    // word once: ca 3, ac 1 (act), ca 3: 7 / 3.
    const auto lexicon = Lexicon::of({"cat", "car", "scar", "act"}, LetterRule::ascii);
    ItemTable items;
    items.items = {{"cat", {}}, {"caca", {}}};
    Request r;
    r.recipe.seed = 1;
    r.conditions = *parseConditions("base");
    r.lexicon = "tiny";
    const StimulusSet set = makeStimulusSet(r, items, lexicon);
    EXPECT_DOUBLE_EQ(*set.stimuli[0][0].bigramFrequency, 2.0);
    EXPECT_DOUBLE_EQ(*set.stimuli[1][0].bigramFrequency, 7.0 / 3.0);
    EXPECT_EQ(set.stimuli[0][0].length, 3);
    EXPECT_EQ(set.stimuli[0][0].distance, 0);
}

TEST(Measures, LettersOfEveryAlphabetAreClustersWithoutCase)
{
    // Under the rule of every alphabet "Ä" (A and a combining diaeresis) is one
    // letter, so "Äpfel" and "äpfen" differ in one letter of five.
    const auto lexicon = Lexicon::of({"a\xCC\x88pfel"}, LetterRule::unicode);
    std::vector<std::uint32_t> word;
    lexicon->symbols("A\xCC\x88pfen", word);
    EXPECT_EQ(word.size(), 5u);
    EXPECT_EQ(lexicon->neighbours(word), 1);
}

} // namespace
