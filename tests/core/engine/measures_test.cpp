// The key's measures of a change against a plain working-out of their definitions,
// over letters as the rule counts them, and the letters a run hands its sink.
#include "core/engine/measures.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/scramblerun.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

using LetterStrings = std::vector<std::string>;

// The definitions, worked out the long way.
std::uint64_t osaDistanceByTable(const LetterStrings &a, const LetterStrings &b)
{
    // d[i][j] is the distance between the first i letters of a and the first j of b. The extra row
    // and column stand for the empty beginnings.
    std::vector<std::vector<std::uint64_t>> d(a.size() + 1,
                                              std::vector<std::uint64_t>(b.size() + 1));
    // Turning i letters into none takes i deletions, and the loop after this fills the matching
    // insertions. The main loops read these edges, so they come first.
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The cheapest of dropping a letter of a, adding a letter of b, and pairing the two
            // last letters, which is free if they are equal and costs one otherwise.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // Two neighbours that changed places cost one step. For "form" and "from" at i = 3, j
            // = 3 the letters "or" face "ro", so the cell becomes d[1][1] + 1 = 1, where two
            // substitutions would give 2. Both indices must be past 1, as the cell two back is
            // read.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

// Pairs the k-th occurrence of a letter in a with its k-th occurrence in b and returns the longest
// way between such a pair. In "letters" and "leettrs" the second e goes from place 4 to place 2,
// which gives 2. A letter without a partner in b, as after a substitution, adds nothing.
std::uint64_t largestShiftByCounting(const LetterStrings &a, const LetterStrings &b)
{
    std::uint64_t largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // How many equal letters stand before place i, which makes k a count from zero.
        const auto k = std::count(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(i), a[i]);
        for (std::size_t j = 0, seen = 0; j < b.size(); ++j) {
            if (b[j] != a[i])
                continue;
            // seen is compared before it goes up, so the first match counts as number 0, like k.
            if (static_cast<std::ptrdiff_t>(seen++) == k) {
                // The places are unsigned, so the smaller is taken from the larger; the other way
                // round would wrap to a huge number.
                largest = std::max<std::uint64_t>(largest, i > j ? i - j : j - i);
                break;
            }
        }
    }
    return largest;
}

// The share of a's ordered letter pairs, with at most two letters between them, that b has as
// well. "form" has 3 + 2 + 1 = 6 pairs and "from" lacks only "or", giving 5/6. The word a needs
// two letters or more: with fewer there are no pairs and the division is 0/0.
double openBigramShareByCounting(const LetterStrings &a, const LetterStrings &b)
{
    const auto pairs = [](const LetterStrings &w) {
        std::vector<std::pair<std::string, std::string>> out;
        for (std::size_t i = 0; i < w.size(); ++i)
            for (std::size_t gap = 1; gap <= 3 && i + gap < w.size(); ++gap)
                out.emplace_back(w[i], w[i + gap]);
        return out;
    };
    std::vector<std::pair<std::string, std::string>> left = pairs(b);
    const auto before = pairs(a);
    std::size_t kept = 0;
    for (const auto &pair : before) {
        const auto found = std::find(left.begin(), left.end(), pair);
        if (found != left.end()) {
            // A pair of b is used up once matched, so a pair that occurs twice in a counts twice
            // only if b has it twice as well.
            left.erase(found);
            ++kept;
        }
    }
    return static_cast<double>(kept) / static_cast<double>(before.size());
}

// Each end is the byte offset just past a letter. An e with a combining accent takes three bytes,
// so that letter followed by "t" gives the ends 3 and 4. Ends are appended, so the caller passes
// an empty vector.
std::string joinedLetters(const LetterStrings &letters, std::vector<std::uint32_t> &ends)
{
    std::string word;
    for (const std::string &letter : letters) {
        word += letter;
        ends.push_back(static_cast<std::uint32_t>(word.size()));
    }
    return word;
}

ChangeMeasures measuredLetters(const LetterStrings &a, const LetterStrings &b)
{
    std::vector<std::uint32_t> aEnds;
    std::vector<std::uint32_t> bEnds;
    const std::string aWord = joinedLetters(a, aEnds);
    const std::string bWord = joinedLetters(b, bEnds);
    return measureChange(aWord, aEnds, bWord, bEnds);
}

// Checks one change against the long workings above. Both words must have the same number of
// letters, because the count of displaced ones reads b at each place of a.
void expectTheMeasuresDefinitions(const LetterStrings &a, const LetterStrings &b)
{
    const ChangeMeasures m = measuredLetters(a, b);
    // The distance is optional and is read on the next line. A failure leaves this helper only,
    // and the calling test goes on.
    ASSERT_TRUE(m.distance.has_value());
    EXPECT_EQ(*m.distance, osaDistanceByTable(a, b));
    std::uint64_t displaced = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        displaced += a[i] != b[i] ? 1 : 0;
    EXPECT_EQ(m.displaced, displaced);
    EXPECT_EQ(m.maxShift, largestShiftByCounting(a, b));
    EXPECT_DOUBLE_EQ(m.openBigrams, openBigramShareByCounting(a, b));
}

LetterStrings lettersOfBytes(const std::string &word)
{
    LetterStrings letters;
    for (const char c : word)
        letters.emplace_back(1, c);
    return letters;
}

struct ChangeMeasureCase
{
    const char *name;
    LetterStrings original;
    LetterStrings changed;
    std::uint64_t distance; // worked out by hand, beside the long way
    std::uint64_t displaced;
    std::uint64_t maxShift;
    double openBigrams;
};

class Measures : public ::testing::TestWithParam<ChangeMeasureCase>
{
};

TEST_P(Measures, AreTheirDefinitions)
{
    const ChangeMeasureCase &c = GetParam();
    // Two separate checks: first against the long workings, then against the row's numbers, so a
    // mistake shared by measureChange and the helpers still shows.
    expectTheMeasuresDefinitions(c.original, c.changed);
    const ChangeMeasures m = measuredLetters(c.original, c.changed);
    EXPECT_EQ(m.distance, c.distance);
    EXPECT_EQ(m.displaced, c.displaced);
    EXPECT_EQ(m.maxShift, c.maxShift);
    EXPECT_NEAR(m.openBigrams, c.openBigrams, 1e-12);
}

// In "research" to "rcaeserh" five places differ and the c goes from place 6 to place 1, a shift
// of 5. Eight letters have 7 + 6 + 5 = 18 pairs, hence the divisor. In the rows with clusters a
// letter is several code points and still counts once: two neighbouring Thai clusters that change
// places have distance 1.
INSTANTIATE_TEST_SUITE_P(
    Words, Measures,
    ::testing::Values(ChangeMeasureCase{"neighbours_swapped", lettersOfBytes("form"),
                                        lettersOfBytes("from"), 1, 2, 1, 5.0 / 6},
                      ChangeMeasureCase{"outer_letters_swapped", lettersOfBytes("ab"),
                                        lettersOfBytes("ba"), 1, 2, 1, 0.0},
                      ChangeMeasureCase{"letters_two_apart", lettersOfBytes("abcd"),
                                        lettersOfBytes("cbad"), 2, 2, 2, 3.0 / 6},
                      ChangeMeasureCase{"a_shuffle", lettersOfBytes("research"),
                                        lettersOfBytes("rcaeserh"), 4, 5, 5, 8.0 / 18},
                      ChangeMeasureCase{"repeated_letters_match_in_order",
                                        lettersOfBytes("letters"), lettersOfBytes("leettrs"), 2, 2,
                                        2, 11.0 / 15},
                      ChangeMeasureCase{"a_substitution", lettersOfBytes("mother"),
                                        lettersOfBytes("mohder"), 2, 2, 1, 7.0 / 12},
                      ChangeMeasureCase{"clusters_of_every_alphabet",
                                        {"e\u0301", "t", "u", "d", "e\u0301"},
                                        {"e\u0301", "u", "d", "t", "e\u0301"},
                                        2,
                                        3,
                                        2,
                                        7.0 / 9},
                      ChangeMeasureCase{"a_cluster_and_its_base_letter_differ",
                                        {"\u0e1b", "\u0e23\u0e30", "\u0e40\u0e17", "\u0e28"},
                                        {"\u0e1b", "\u0e40\u0e17", "\u0e23\u0e30", "\u0e28"},
                                        1,
                                        2,
                                        1,
                                        5.0 / 6}),
    quiffle::testing::rowName);

// A word too long for the distance's table still gets its other measures.
TEST(Measures, OfAHugeWordLeaveTheDistanceOut)
{
    // One letter more than the distance is worked out for. The single b among the a's then changes
    // places with its right neighbour, so two places differ and the shift is 1.
    std::string a(measuredDistanceLetters + 1, 'a');
    a[1] = 'b';
    std::string b = a;
    std::swap(b[1], b[2]);
    std::vector<std::uint32_t> ends;
    for (std::size_t i = 1; i <= a.size(); ++i)
        ends.push_back(static_cast<std::uint32_t>(i));
    const ChangeMeasures m = measureChange(a, ends, b, ends);
    EXPECT_FALSE(m.distance.has_value());
    EXPECT_EQ(m.displaced, 2u);
    EXPECT_EQ(m.maxShift, 1u);
    std::string row;
    appendMeasures(row, m);
    // The distance's field stays empty but keeps its comma, so the later columns do not move up.
    // The prefix stops at the first digit of the pair share.
    EXPECT_EQ(row.substr(0, 6), ",2,1,0");
}

// Words of one-byte letters are measured on the stack (in registers up to 16): the
// same measures as those of letters of any size, over random words of every length
// up to past the stack's 64, their shuffles, swaps and substitutions, with few
// distinct letters so that letters repeat.
TEST(Measures, OfShortWordsAreThoseOfLettersOfAnySize)
{
    // A fixed start makes the words the same in each run of the test, so a failure can be
    // repeated.
    std::uint32_t seed = 9;
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 134775813u + 1u;
        // The upper half of the 64-bit product scales the seed to 0 up to n - 1. With n = 70 and a
        // seed of 2^31 this gives 35; with n = 0 it gives 0.
        return static_cast<std::uint32_t>((std::uint64_t{n} * seed) >> 32);
    };
    for (int round = 0; round < 20000; ++round) {
        // Lengths from 0 to 69, so empty words and words of one letter are measured too.
        const std::size_t n = next(70);
        // Rounds that shuffle draw from one to three distinct letters, the others from up to 26.
        // The fewer there are, the more often equal letters have to be matched in order.
        const std::uint32_t alphabet = 1 + next(round % 3 == 0 ? 3 : 26);
        std::string a;
        // Every seventh round uses bytes from 0x80 up, which are negative where char is signed.
        // They are no valid UTF-8, but the ends make each byte a letter.
        for (std::size_t i = 0; i < n; ++i)
            a += static_cast<char>(round % 7 == 0 ? 0x80 + next(alphabet) : 'a' + next(alphabet));
        std::string b = a;
        switch (round % 3) {
        case 0:
            // Swaps each place from the last down with one at or before it, so b keeps exactly the
            // letters of a.
            for (std::size_t i = n; i > 1; --i)
                std::swap(b[i - 1], b[next(static_cast<std::uint32_t>(i))]);
            break;
        case 1:
            // A swap needs two letters. The draw from n - 1 keeps i + 1 inside the word, and for
            // an empty word n - 1 would wrap.
            if (n >= 2) {
                const std::size_t i = next(static_cast<std::uint32_t>(n - 1));
                std::swap(b[i], b[i + 1]);
            }
            break;
        default:
            // Up to three replacements: the same place may be drawn twice, and the new letter may
            // equal the old one.
            for (std::size_t k = 0; k < 3 && n > 0; ++k)
                b[next(static_cast<std::uint32_t>(n))] = static_cast<char>('a' + next(alphabet));
        }
        std::vector<std::uint32_t> ends;
        for (std::size_t i = 1; i <= n; ++i)
            ends.push_back(static_cast<std::uint32_t>(i));
        const ChangeMeasures fast = measureChange(a, ends, b, ends);
        const ChangeMeasures any = measureAnyChange(a, ends, b, ends);
        SCOPED_TRACE(std::string(a).append(" -> ").append(b));
        ASSERT_EQ(fast.distance, any.distance);
        ASSERT_EQ(fast.displaced, any.displaced);
        ASSERT_EQ(fast.maxShift, any.maxShift);
        // Compared exactly, so both ways must arrive at the same double. NaN is unequal to itself,
        // so words with no pairs must give a real number as well.
        ASSERT_EQ(fast.openBigrams, any.openBigrams);
    }
}

TEST(Measures, AreWrittenWithAPointWhateverTheLocale)
{
    std::string row;
    // The row's order is distance, displaced letters, largest shift and pair share, the last
    // rounded to four decimals: 2/3 becomes 0.6667.
    appendMeasures(row, ChangeMeasures{3, 4, 2, 2.0 / 3});
    EXPECT_EQ(row, "3,4,2,0.6667");
}

// The letters a run hands its sink: those of the original word, moved or replaced,
// which the measures count.
struct SinkModeRow
{
    const char *name;
    ChangeMode mode;
};

class SinkLetters : public ::testing::TestWithParam<SinkModeRow>
{
};

// Cuts each reported word into letters at its ends. The letters are stored as strings of their
// own, so they remain usable after the call and after the run.
struct LetterCollector : KeySink
{
    std::vector<std::pair<LetterStrings, LetterStrings>> words;
    void changedWord(const ChangedWord &word) override
    {
        // As many letters after the change as before, and the last end of each word is its length
        // in bytes. Reading the last end needs a word of at least one letter.
        EXPECT_EQ(word.originalEnds.size(), word.scrambledEnds.size());
        EXPECT_EQ(word.originalEnds.back(), word.original.size());
        EXPECT_EQ(word.scrambledEnds.back(), word.scrambled.size());
        const auto split = [](std::string_view text, std::span<const std::uint32_t> ends) {
            LetterStrings letters;
            std::uint32_t start = 0;
            for (const std::uint32_t end : ends) {
                letters.emplace_back(text.substr(start, end - start));
                start = end;
            }
            return letters;
        };
        words.emplace_back(split(word.original, word.originalEnds),
                           split(word.scrambled, word.scrambledEnds));
    }
};

TEST_P(SinkLetters, AreTheOriginalsLettersInTheirNewPlaces)
{
    Recipe recipe;
    recipe.seed = 3;
    recipe.letters = LetterRule::unicode;
    recipe.options.mode = GetParam().mode;
    ScrambleRun run(recipe);
    LetterCollector sink;
    run.setKeySink(&sink);
    (void)run.scramble("\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                       "e\u0301tude\u0301 \u0e1b\u0e23\u0e30\u0e40\u0e17\u0e28\u0e44\u0e17\u0e22 "
                       "na\u00efvet\u00e9 \u0928\u092e\u0938\u094d\u0924\u0947 \u0926\u0941\u0928"
                       "\u093f\u092f\u093e " +
                       reference::licenceTexts().substr(0, 20'000));
    // The checks are made per collected word, so a sink that received next to nothing would let
    // the test pass without testing much.
    ASSERT_GT(sink.words.size(), 100u);
    for (const auto &[before, after] : sink.words) {
        ASSERT_EQ(before.size(), after.size());
        if (GetParam().mode == ChangeMode::substitute)
            continue; // a substitute is as long as its letter, which is all one can check
        // Sorted copies show that the same letters are present, however often each occurs. The
        // unsorted words are still needed for the measures below.
        LetterStrings sortedBefore = before;
        LetterStrings sortedAfter = after;
        std::sort(sortedBefore.begin(), sortedBefore.end());
        std::sort(sortedAfter.begin(), sortedAfter.end());
        EXPECT_EQ(sortedBefore, sortedAfter);
        expectTheMeasuresDefinitions(before, after);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SinkLetters,
                         ::testing::Values(SinkModeRow{"shuffle", ChangeMode::shuffle},
                                           SinkModeRow{"swap", ChangeMode::swap},
                                           SinkModeRow{"swap_start", ChangeMode::swapStart},
                                           SinkModeRow{"swap_end", ChangeMode::swapEnd},
                                           SinkModeRow{"substitute", ChangeMode::substitute}),
                         quiffle::testing::rowName);

} // namespace
