/*
 * Checks the scrambler in two ways: byte for byte against a literal reference, and against the
 * draw counts and letter positions that its rules imply. The global seed ties the runs together.
 * Setting the same seed before two runs makes them comparable, and the seed left afterwards shows
 * whether both drew equally often. The later tests cover the callback form, which reports progress
 * after each step and can be stopped between steps.
 */
#include "core/scramble/scrambler.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scramble/random.h"
#include "tests/support/literalscrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;
using quiffle::reference::literalText;

namespace {

std::string scrambleAll(const std::string &text)
{
    return ScrambleText(
        text, [](double) {}, [] { return false; });
}

// Counts the draws a call makes by watching the seed advance.
int drawsFor(const std::string &word, std::uint32_t seed)
{
    setRandomSeed(seed);
    std::uint32_t s = seed;
    ScrambleWord(word);
    const std::uint32_t end = randomSeed();
    int draws = 0;
    // Replays the generator's own recurrence from the starting seed until it meets the final one.
    // The recurrence visits all 2^32 values before it repeats, so the first match gives the count,
    // and a call that draws nothing leaves the loop at once with 0.
    while (s != end) {
        s = s * 134775813u + 1u;
        ++draws;
    }
    return draws;
}

// Builds repeatable text of at least `length` bytes. With a nonzero longWordEvery, about one pass
// in that many first adds a run of 250 to 949 letters, so the result can overshoot `length`; 0
// turns the long runs off. It reseeds the global generator, so callers set their own seed
// afterwards.
std::string randomText(std::uint32_t seed, std::size_t length, int longWordEvery)
{
    setRandomSeed(seed);
    // The literal is split before the 0 because a hex escape takes every hex digit that follows:
    // joined, \xe9 and 0 would be read as one escape. Repeated vowels make words with equal inner
    // letters likely.
    const std::string alphabet = "aaaaeeeiioouuBCDssstnr, .-'\r\n\x80\xe9"
                                 "0";
    std::string t;
    while (t.size() < length) {
        if (longWordEvery && RandomInt(longWordEvery) == 0) {
            const auto n = 250 + RandomInt(700);
            for (std::uint32_t i = 0; i < n; ++i)
                t += static_cast<char>('a' + RandomInt(26));
        }
        t += alphabet[RandomInt(static_cast<std::uint32_t>(alphabet.size()))];
    }
    return t;
}

} // namespace

namespace {

std::vector<std::string> listedWords()
{
    std::vector<std::string> words = {
        "a",
        "an",
        "the",
        "cats",
        "book",
        "cards",
        "stress",
        "HOUSES",
        "HouseS",
        "aaaas",
        "letters",
        "abcdefghijklmnopqrstuvwxyz",
        "Mississippis",
        std::string(300, 'x') + "ys",
        std::string(257, 'a') + "bcs",
        std::string(258, 'q'),
    };
    // Long words whose inner letters fill whole and partial blocks of 64.
    for (std::size_t length : {322u, 386u, 1000u}) {
        std::string w;
        for (std::size_t i = 0; i < length; ++i)
            w += static_cast<char>('a' + (i * 7 + i / 13) % 26);
        words.push_back(w);
    }
    return words;
}

// Short words move in registers, medium ones by shifting, long ones by tree; each
// alone, with a trailing s, and inside a text with other bytes that must survive.
std::vector<std::string> everyLengthUpToForty()
{
    std::vector<std::string> texts;
    for (std::size_t length = 1; length <= 40; ++length) {
        setRandomSeed(static_cast<std::uint32_t>(length));
        std::string word;
        // Every third letter, starting with the first, comes from just a and b in either case, so
        // repeated letters turn up even in short words.
        for (std::size_t i = 0; i < length; ++i)
            word += static_cast<char>((RandomInt(2) ? 'a' : 'A') + RandomInt(i % 3 ? 26 : 2));
        for (const std::string &w : {word, word + "s"}) {
            texts.push_back(w);
            texts.push_back(" " + w + " 9");
        }
    }
    return texts;
}

std::vector<std::string> mixedTexts()
{
    std::vector<std::string> texts;
    for (std::uint32_t seed : {1u, 2u, 3u, 4242u})
        texts.push_back(randomText(seed, 20000, 40));
    return texts;
}

std::vector<std::string> aVeryLongWord()
{
    std::string word;
    setRandomSeed(5);
    // Adding 32 turns a capital into its small letter, so the text is one unbroken word of mixed
    // case.
    for (int i = 0; i < 20000; ++i)
        word += static_cast<char>('A' + RandomInt(26) + (RandomInt(2) ? 32 : 0));
    return {word};
}

struct LiteralCase
{
    const char *name;
    // A function rather than a list, so the texts are built when the test runs. Building them may
    // reseed the generator, which does no harm because the test sets its own seed before each
    // pass.
    std::vector<std::string> (*texts)();
    std::vector<std::uint32_t> seeds;
};

class MatchesTheLiteralAlgorithm : public ::testing::TestWithParam<LiteralCase>
{
};

// Tells whether a text is a single word and can therefore go to ScrambleWord, which is given no
// separators here.
bool allLetters(const std::string &text)
{
    return std::all_of(text.begin(), text.end(), isLetter);
}

} // namespace

// Every way into the fast pass gives the literal algorithm's bytes and makes the
// same number of draws.
TEST_P(MatchesTheLiteralAlgorithm, SameBytesAndSameDraws)
{
    for (const std::string &text : GetParam().texts()) {
        for (std::uint32_t seed : GetParam().seeds) {
            setRandomSeed(seed);
            const std::string expected = literalText(text);
            // The seed left by the reference stands for its number of draws. Equal bytes alone
            // would not prove equal draws, since attempts that change nothing also use up draws.
            const std::uint32_t after = randomSeed();
            setRandomSeed(seed);
            EXPECT_EQ(scrambleAll(text), expected) << text << " seed " << seed;
            EXPECT_EQ(randomSeed(), after) << "draw count differs for " << text;
            setRandomSeed(seed);
            EXPECT_EQ(ScrambleText(text), expected) << text << " seed " << seed;
            setRandomSeed(seed);
            // The in-place form overwrites its input, so it works on a copy and `text` stays
            // intact for the next seed.
            std::string inPlace = text;
            scrambleBytesInPlace(inPlace.data(), inPlace.size());
            EXPECT_EQ(inPlace, expected) << text << " seed " << seed;
            if (allLetters(text)) {
                setRandomSeed(seed);
                EXPECT_EQ(ScrambleWord(text), expected) << text << " seed " << seed;
                EXPECT_EQ(randomSeed(), after) << "draw count differs for " << text;
            }
        }
    }
}

// The seeds include both ends of the 32-bit range and 86399999, the largest value clockSeed gives
// for a time of day.
INSTANTIATE_TEST_SUITE_P(
    WordsAndTexts, MatchesTheLiteralAlgorithm,
    ::testing::Values(LiteralCase{"listed_words_at_extreme_seeds",
                                  listedWords,
                                  {0u, 1u, 77u, 123456u, 86399999u, 0xFFFFFFFFu}},
                      LiteralCase{
                          "every_word_length_up_to_forty", everyLengthUpToForty, {3u, 4u, 5u}},
                      LiteralCase{"mixed_text_with_long_words", mixedTexts, {7u, 14u, 21u, 29694u}},
                      LiteralCase{"a_twenty_thousand_letter_word", aVeryLongWord, {6u}}),
    rowName);

TEST(ScrambleWord, ShortWordsNeverChangeAndDrawNothing)
{
    for (const char *w : {"a", "an", "the", "Zed"}) {
        EXPECT_EQ(drawsFor(w, 99), 0) << w;
        EXPECT_EQ(ScrambleWord(w), w);
    }
}

// An attempt that leaves the inner letters as they were is repeated, ten times at most. Equal
// letters can never look different, so these words show the limit: m inner letters cost m - 1
// draws per attempt.
TEST(ScrambleWord, EqualInnerLettersUseAllTenAttempts)
{
    // book: m = 2, one draw per attempt, ten attempts.
    EXPECT_EQ(drawsFor("book", 5), 10);
    EXPECT_EQ(ScrambleWord("book"), "book");
    // beeeep: m = 4, three draws per attempt.
    EXPECT_EQ(drawsFor("beeeep", 5), 30);
}

TEST(ScrambleWord, TrailingSmallSIsSetAsideThreeTimesInFour)
{
    int setAside = 0, whole = 0;
    for (std::uint32_t seed = 0; seed < 4000; ++seed) {
        setRandomSeed(seed);
        // The choice about the s is the word's first draw, so drawing once from the same seed
        // predicts it: 1, 2 or 3 sets the s aside and 0 keeps the word whole. The seed is then set
        // again so that ScrambleWord makes that same draw itself.
        const bool aside = RandomInt(4) > 0;
        setRandomSeed(seed);
        const std::string r = ScrambleWord("cards");
        ASSERT_EQ(r.front(), 'c');
        ASSERT_EQ(r.back(), 's');
        if (aside) {
            ++setAside;
            EXPECT_EQ(r[3], 'd') << "the letter before the s stays fourth";
            // With the s aside the word is card, whose only inner letters are a and r. Unchanged
            // cards is still allowed, because all ten attempts may keep the pair in order.
            EXPECT_TRUE(r == "crads" || r == "cards") << r;
        } else {
            ++whole;
            EXPECT_NE(r, "cards") << "ard must change when the word is whole";
        }
    }
    // The expected ratio is three to one, about 3000 against 1000, so asking for more than two to
    // one leaves room for chance.
    EXPECT_GT(setAside, 2 * whole);
    EXPECT_GT(whole, 0);
}

TEST(ScrambleWord, CapitalSDoesNotCountAsTrailingS)
{
    // Without the s rule HOUSES draws only for its shuffle: 3 draws per attempt
    // (with it there would be one draw more, and fewer when the s is set aside).
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        // A whole word with the extra draw would cost 1 + 3k draws, such as 4, never a multiple of
        // 3. With the s aside it would cost 1 + 2k, which can be one, as 3 is for k = 1, so many
        // seeds are tried.
        EXPECT_EQ(drawsFor("HOUSES", seed) % 3, 0);
        EXPECT_EQ(drawsFor("HouseS", seed) % 3, 0);
    }
    setRandomSeed(3);
    EXPECT_EQ(ScrambleWord("HOUSES").back(), 'S');
}

TEST(ScrambleWord, FourLetterWordsSwapTheirInnerPair)
{
    // cats is too short for the trailing-s rule. Its pair stays only when all ten
    // draws keep the order, one time in 1024.
    int swapped = 0;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        setRandomSeed(seed);
        const std::string r = ScrambleWord("cats");
        ASSERT_TRUE(r == "ctas" || r == "cats") << r;
        swapped += r == "ctas";
    }
    // About two of the 2000 seeds should keep the pair, and the limit allows ten.
    EXPECT_GE(swapped, 1990);
    int fewest = 10;
    for (std::uint32_t seed = 0; seed < 50; ++seed)
        fewest = std::min(fewest, drawsFor("cats", seed));
    // A swap on the first attempt ends the word after one draw; a trailing-s draw would raise the
    // minimum to 2.
    EXPECT_EQ(fewest, 1) << "one draw per attempt and no trailing-s draw";
}

TEST(ScrambleText, KeepsLengthNonLettersAndEachWordsLetters)
{
    // The explicit length 4 keeps the two zero bytes, which would otherwise end the literal at
    // once.
    const std::string text = randomText(9, 50000, 100) + std::string("\0\0x\r", 4);
    setRandomSeed(31);
    const std::string out = scrambleAll(text);
    ASSERT_EQ(out.size(), text.size());
    for (std::size_t n = 0; n < text.size();) {
        if (!isLetter(text[n])) {
            ASSERT_EQ(out[n], text[n]) << "at " << n;
            ++n;
            continue;
        }
        std::size_t e = n;
        while (e < text.size() && isLetter(text[e]))
            ++e;
        std::string a = text.substr(n, e - n), b = out.substr(n, e - n);
        ASSERT_EQ(a.front(), b.front());
        ASSERT_EQ(a.back(), b.back());
        // Sorting both words compares their letters with repeats counted but order ignored, so a
        // lost or doubled letter shows up while a shuffle does not.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        ASSERT_EQ(a, b);
        n = e;
    }
}

TEST(ScrambleText, ShortWordsAndDigitsPassThroughUnchanged)
{
    setRandomSeed(8);
    EXPECT_EQ(scrambleAll("a an the cat"), "a an the cat");
    EXPECT_EQ(randomSeed(), 8u) << "no draw for words of up to three letters";
    // Digits, apostrophes and hyphens end a word, so the pieces B, B, don, t, re and set are all
    // too short to change.
    EXPECT_EQ(scrambleAll("B2B don't re-set"), "B2B don't re-set");
}

TEST(ScrambleText, EmptyTextMakesNoStepAndNoReport)
{
    int reports = 0, checks = 0;
    const std::string out = ScrambleText(
        "", [&](double) { ++reports; },
        [&] {
            ++checks;
            return false;
        });
    EXPECT_EQ(out, "");
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(checks, 0);
}

TEST(ScrambleText, ReportsProgressAfterEveryStep)
{
    std::vector<double> reports;
    ScrambleText(
        "ab cd ef", [&](double p) { reports.push_back(p); }, [] { return false; });
    // The steps end at bytes 2, 3, 5, 6 and 8 of 8, one for each word and each space. Eighths are
    // exact in binary, so the doubles can be compared directly.
    EXPECT_EQ(reports, (std::vector<double>{25, 37.5, 62.5, 75, 100}));
}

TEST(ScrambleText, StopDuringAReportKeepsTheProcessedPrefix)
{
    const std::string text = "Scrambling letters, quietly: wonderful results!";
    setRandomSeed(17);
    const std::string full = scrambleAll(text);
    std::vector<std::size_t> stepEnds;
    setRandomSeed(17);
    ScrambleText(
        text,
        [&](double p) {
            // Turns the percentage back into a byte offset. Rounding matters because p may lie
            // slightly below the exact value, and plain truncation would then give an offset one
            // too small.
            stepEnds.push_back(static_cast<std::size_t>(std::lround(p * text.size() / 100)));
        },
        [] { return false; });
    ASSERT_EQ(stepEnds.back(), text.size());
    for (std::size_t i = 0; i < stepEnds.size(); ++i) {
        setRandomSeed(17);
        std::size_t reportsSeen = 0;
        bool stop = false;
        int checksAfterStop = 0;
        // Report i + 1 raises `stop`, so the run should end with the first i + 1 steps done. The
        // seed matches the full run's, which makes the output a prefix of `full`.
        const std::string out = ScrambleText(
            text, [&](double) { stop = ++reportsSeen == i + 1; },
            [&] {
                checksAfterStop += stop;
                return stop;
            });
        EXPECT_EQ(out, full.substr(0, stepEnds[i])) << "stop after step " << i;
        // A stop during the last report leaves a complete result without asking again.
        EXPECT_EQ(checksAfterStop, i + 1 == stepEnds.size() ? 0 : 1);
    }
}
