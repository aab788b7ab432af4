#include "core/letters/unicodescrambler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/streamscrambler.h"
#include "core/text/utf8.h"
#include "tests/core/letters/unicodecheck.h"
#include "tests/support/literalscrambler.h"
#include "tests/support/literalunicodescrambler.h"
#include "tests/support/rows.h"
#include "tests/support/streamfeed.h"

using namespace quiffle;
using quiffle::reference::literalUnicodeText;

namespace {

struct EdgeCase
{
    const char *name;
    const char *text;
    std::size_t words; // words the rule finds in it
    // Some seed changes it: ICU cuts Chinese into words of one to three characters,
    // which never change.
    bool changes = true;
};

std::size_t wordCount(std::string_view text)
{
    std::size_t n = 0;
    for (const reference::Piece &piece : reference::pieces(text))
        n += piece.word;
    return n;
}

std::string unicodeWholePass(std::string_view text, std::uint32_t seed)
{
    setRandomSeed(seed);
    return scrambleUnicodeText(text);
}

std::string literalPass(std::string_view text, std::uint32_t seed)
{
    setRandomSeed(seed);
    return literalUnicodeText(text);
}

std::string steppedPass(std::string_view text, std::uint32_t seed, std::vector<double> *reports)
{
    setRandomSeed(seed);
    return scrambleUnicodeText(
        text, [reports](double p) { reports->push_back(p); }, [] { return false; });
}

std::string unicodeStreamedPass(std::string_view text, std::uint32_t seed, std::size_t bufferSize,
                                std::size_t readSize)
{
    setRandomSeed(seed);
    StreamScrambler scrambler(bufferSize, LetterRule::unicode);
    return quiffle::testing::feedInPieces(scrambler, text, readSize);
}

class UnicodeEdgeCase : public ::testing::TestWithParam<EdgeCase>
{
};

// Every row: the fast pass makes exactly the literal rule's output and draws, keeps
// what the rule keeps, and gives valid UTF-8 for valid UTF-8; step by step and
// streamed in small pieces it gives the same text.
TEST_P(UnicodeEdgeCase, ScramblesAsTheLiteralRuleDoes)
{
    const std::string text = GetParam().text;
    EXPECT_EQ(wordCount(text), GetParam().words);
    bool changed = false;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::string result = unicodeWholePass(text, seed);
        const std::uint32_t seedAfter = randomSeed();
        ASSERT_EQ(result, literalPass(text, seed)) << "seed " << seed;
        EXPECT_EQ(randomSeed(), seedAfter) << "the draws differ";
        unicodecheck::expectKeeps(text, result);
        EXPECT_EQ(isValidUtf8(result), isValidUtf8(text));
        changed = changed || result != text;

        std::vector<double> reports;
        EXPECT_EQ(steppedPass(text, seed, &reports), result);
        EXPECT_EQ(randomSeed(), seedAfter);
        for (std::size_t piece : {1u, 2u, 3u, 7u})
            EXPECT_EQ(unicodeStreamedPass(text, seed, 4, piece), result) << "pieces of " << piece;
    }
    EXPECT_EQ(changed, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UnicodeEdgeCase,
    ::testing::Values(
        EdgeCase{"CombiningMarksMoveWithTheirLetter",
                 "Cafe\xCC\x81 de\xCC\x81ja\xCC\x80 vu, e\xCC\x81\xCC\x81tude\xCC\x88 "
                 "re\xCC\x81sume\xCC\x81",
                 5},
        EdgeCase{"AccentedLettersJoinTheirWord",
                 "M\xC3\xA4"
                 "dchen und Stra\xC3\x9F"
                 "enbahn fa\xC3\xA7"
                 "ade",
                 4},
        EdgeCase{"EmojiFamilyStaysWhereItIs",
                 "family \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                 "\xE2\x80\x8D\xF0\x9F\x91\xA6 together",
                 2},
        EdgeCase{"FlagsStayWhereTheyAre",
                 "Flaggen\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA\xF0\x9F\x87\xAB"
                 "\xF0\x9F\x87\xB7zeigen",
                 2},
        EdgeCase{"DevanagariConjunctsStayWhole",
                 "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80 "
                 "\xE0\xA4\xB5\xE0\xA4\xBF\xE0\xA4\x95\xE0\xA4\xBF\xE0\xA4\xAA\xE0\xA5\x80"
                 "\xE0\xA4\xA1\xE0\xA4\xBF\xE0\xA4\xAF\xE0\xA4\xBE \xE0\xA4\xAD\xE0\xA4\xBE"
                 "\xE0\xA4\xB7\xE0\xA4\xBE",
                 3},
        EdgeCase{"HangulSyllablesAndJamo",
                 "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xEC\x9C\x84\xED\x82\xA4\xEB\xB0\xB1"
                 "\xEA\xB3\xBC\xEC\x97\x90 \xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB\xE1\x84\x80"
                 "\xE1\x85\xB3\xE1\x86\xAF\xE1\x84\x8B\xE1\x85\xA1\xE1\x84\x85\xE1\x85\xB5",
                 3},
        EdgeCase{"HebrewAndArabicRightToLeft",
                 "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D "
                 "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 \xD9\x85\xD8\xB1\xD8\xAD"
                 "\xD8\xA8\xD8\xA7\xD9\x8B",
                 4},
        EdgeCase{"GreekAndCyrillic",
                 "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1 \xD0\x9F\xD1\x80"
                 "\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\xD1\x81\xD1\x82\xD0\xB2\xD0\xB8\xD0\xB5",
                 2},
        EdgeCase{
            "ThaiSentenceIsCutIntoWords",
            "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8"
            "\xA2\xE0\xB9\x80\xE0\xB8\x9B\xE0\xB9\x87\xE0\xB8\x99\xE0\xB8\xA0\xE0\xB8\xB2\xE0"
            "\xB8\xA9\xE0\xB8\xB2\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\xAA\xE0\xB8\xA7"
            "\xE0\xB8\xA2\xE0\xB8\x87\xE0\xB8\xB2\xE0\xB8\xA1\xE0\xB8\xA1\xE0\xB8\xB2\xE0\xB8\x81",
            7},
        // The digit and the mark are one non-letter, and ICU cuts the letters after
        // them as it would not cut them alone.
        EdgeCase{"ThaiMarkOnADigitChangesTheWordsAfterIt",
                 "1\xE0\xB9\x87\xE0\xB8\x99\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9 "
                 "\xE0\xB8\xA3\xE0\xB8\xB0\xE0\xB8\xAB\xE0\xB8\xA7\xE0\xB9\x88\xE0\xB8"
                 "\xB2\xE0\xB8\x87",
                 3},
        // A full stop between a letter and the mark makes one word of ICU's rules
        // of them all, which moves its dictionary's cuts in the Thai after it.
        EdgeCase{"LetterFullStopAndThaiMarkJoinTheThaiAfterThem",
                 "\xD0\x9B.\xE0\xB9\x87\xE0\xB8\x99\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9 "
                 "\xD0\x9B.\xE0\xB9\x88\xE0\xB8\xA3\xE0\xB8\xB0\xE0\xB8\xAB\xE0\xB8\xA7"
                 "\xE0\xB9\x88\xE0\xB8\xB2\xE0\xB8\x87",
                 5},
        EdgeCase{"HanNumeralsAreNotLetters",
                 "\xE4\xB8\x80\xE4\xB9\x9D\xE5\x9B\x9B\xE4\xB9\x9D\xE5\xB9\xB4 "
                 "\xE2\x85\xA0\xE2\x85\xA1 \xE3\x80\x87\xE5\x8D\x81",
                 1, false},
        EdgeCase{"ChineseSentenceIsCutIntoWords",
                 "\xE4\xB8\xAD\xE6\x96\x87\xE7\xBB\xB4\xE5\x9F\xBA\xE7\x99\xBE\xE7\xA7\x91\xE6\x98"
                 "\xAF\xE7\xBB\xB4\xE5\x9F\xBA\xE7\x99\xBE\xE7\xA7\x91\xE7\x9A\x84\xE4\xB8\xAD\xE6"
                 "\x96\x87\xE7\x89\x88\xE6\x9C\xAC\xE3\x80\x82\xE6\x88\x91\xE5\x80\x91\xE7\x9A\x84"
                 "\xE5\x9C\x96\xE6\x9B\xB8\xE9\xA4\xA8\xE6\x9C\x89\xE5\xBE\x88\xE5\xA4\x9A\xE6\x9B"
                 "\xB8\xE3\x80\x82\xE4\xB8\xAD\xE5\x8D\x8E\xE4\xBA\xBA\xE6\xB0\x91\xE5\x85\xB1\xE5"
                 "\x92\x8C"
                 "\xE5\x9B\xBD",
                 18, false},
        EdgeCase{"InvalidBytesMidWordStayAndCut",
                 "Verkehrs\xFFschild Stra\xC3 \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\x80\xD0\xB5\xD1"
                 "\x82\xD1\x81\xD1\x82\xD0\xB2\xD0\xB8\xD0\xB5 \xE0\xA4 Ende\xF0\x9F\x98",
                 6},
        EdgeCase{"AsciiBesideOtherScripts",
                 "Internationalization \xD0\xB8 localization: naive\xCC\x88 cards, bears\r\n"
                 "a an the cat; don't re-enter 0123456789 words words words words words words "
                 "words words words words words words words",
                 27}),
    quiffle::testing::rowName);

struct SyllableCase
{
    const char *name;
    const char *word;
    std::vector<std::string> units; // what moves as one letter
};

class SyllableUnits : public ::testing::TestWithParam<SyllableCase>
{
};

// The word is one word of the rule, made of these units; every seed's shuffle keeps
// the first and last unit and puts the inner ones back whole, in some order.
TEST_P(SyllableUnits, MoveAsOneLetter)
{
    const std::string word = GetParam().word;
    const std::vector<reference::Piece> pieces = reference::pieces(word);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].clusters, GetParam().units);
    std::vector<std::string> inner(GetParam().units.begin() + 1, GetParam().units.end() - 1);
    std::sort(inner.begin(), inner.end());
    std::set<std::string> allowed;
    do {
        allowed.insert(GetParam().units.front() + reference::joined(inner) +
                       GetParam().units.back());
    } while (std::next_permutation(inner.begin(), inner.end()));
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::string result = unicodeWholePass(word, seed);
        EXPECT_TRUE(allowed.contains(result)) << "seed " << seed << ": " << result;
        EXPECT_EQ(result, literalPass(word, seed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SyllableUnits,
    ::testing::Values(
        // ระหว่าง: SARA A stays with RO RUA and SARA AA with WO WAEN.
        SyllableCase{"ThaiFollowingVowelsStayWithTheirConsonant",
                     "\xE0\xB8\xA3\xE0\xB8\xB0\xE0\xB8\xAB\xE0\xB8\xA7\xE0\xB9\x88\xE0"
                     "\xB8\xB2\xE0\xB8\x87",
                     {"\xE0\xB8\xA3\xE0\xB8\xB0", "\xE0\xB8\xAB",
                      "\xE0\xB8\xA7\xE0\xB9\x88\xE0\xB8\xB2", "\xE0\xB8\x87"}},
        // เปลี่ยนแปลง: SARA E and SARA AE move with the consonant after them.
        SyllableCase{"ThaiLeadingVowelsMoveWithTheConsonantAfterThem",
                     "\xE0\xB9\x80\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8\xB5\xE0\xB9\x88\xE0"
                     "\xB8\xA2\xE0\xB8\x99\xE0\xB9\x81\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8"
                     "\x87",
                     {"\xE0\xB9\x80\xE0\xB8\x9B", "\xE0\xB8\xA5\xE0\xB8\xB5\xE0\xB9\x88",
                      "\xE0\xB8\xA2", "\xE0\xB8\x99", "\xE0\xB9\x81\xE0\xB8\x9B", "\xE0\xB8\xA5",
                      "\xE0\xB8\x87"}},
        // ສະບາຍດີ: Lao SARA A and SARA AA stay with their consonants.
        SyllableCase{"LaoFollowingVowelsStayWithTheirConsonant",
                     "\xE0\xBA\xAA\xE0\xBA\xB0\xE0\xBA\x9A\xE0\xBA\xB2\xE0\xBA\x8D\xE0"
                     "\xBA\x94\xE0\xBA\xB5",
                     {"\xE0\xBA\xAA\xE0\xBA\xB0", "\xE0\xBA\x9A\xE0\xBA\xB2", "\xE0\xBA\x8D",
                      "\xE0\xBA\x94\xE0\xBA\xB5"}},
        // ក្រុមហ៊ុន: the RO under KA (COENG RO) stays under it.
        SyllableCase{"KhmerStackedConsonantStaysUnderItsConsonant",
                     "\xE1\x9E\x80\xE1\x9F\x92\xE1\x9E\x9A\xE1\x9E\xBB\xE1\x9E\x98\xE1"
                     "\x9E\xA0\xE1\x9F\x8A\xE1\x9E\xBB\xE1\x9E\x93",
                     {"\xE1\x9E\x80\xE1\x9F\x92\xE1\x9E\x9A\xE1\x9E\xBB", "\xE1\x9E\x98",
                      "\xE1\x9E\xA0\xE1\x9F\x8A\xE1\x9E\xBB", "\xE1\x9E\x93"}},
        // コンピューター: the small yu and the long vowel marks stay with their kana.
        SyllableCase{"SmallKanaAndLongVowelsStayWithTheirKana",
                     "\u30B3\u30F3\u30D4\u30E5\u30FC\u30BF\u30FC",
                     {"\u30B3", "\u30F3", "\u30D4\u30E5\u30FC", "\u30BF\u30FC"}},
        // スーパーマーケット: the small tsu too.
        SyllableCase{"SmallTsuStaysWithItsKana",
                     "\u30B9\u30FC\u30D1\u30FC\u30DE\u30FC\u30B1\u30C3\u30C8",
                     {"\u30B9\u30FC", "\u30D1\u30FC", "\u30DE\u30FC", "\u30B1\u30C3", "\u30C8"}},
        // ｺﾝﾋﾟｭｰﾀｰ: halfwidth, the sound mark a part of its kana's cluster.
        SyllableCase{"HalfwidthSmallKanaStayWithTheirKana",
                     "\uFF7A\uFF9D\uFF8B\uFF9F\uFF6D\uFF70\uFF80\uFF70",
                     {"\uFF7A", "\uFF9D", "\uFF8B\uFF9F\uFF6D\uFF70", "\uFF80\uFF70"}},
        // 東京タワー: a word of Han and katakana.
        SyllableCase{"KanaAfterHanInOneWord",
                     "\u6771\u4EAC\u30BF\u30EF\u30FC",
                     {"\u6771", "\u4EAC", "\u30BF", "\u30EF\u30FC"}}),
    quiffle::testing::rowName);

// Text of ASCII only gives the same output and the same draws under both rules.
TEST(UnicodeRule, AsciiTextComesOutAsUnderTheAsciiRule)
{
    const std::string alphabet = "aaaeeiiouBCDssstnrzq, .-'\r\n\t0";
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        setRandomSeed(seed * 7919);
        std::string text;
        const std::size_t length = 1 + RandomInt(20000);
        while (text.size() < length) {
            if (RandomInt(500) == 0)
                for (std::uint32_t i = 0, n = 200 + RandomInt(900); i < n; ++i)
                    text += static_cast<char>('a' + RandomInt(26));
            text += alphabet[RandomInt(static_cast<std::uint32_t>(alphabet.size()))];
        }
        setRandomSeed(seed);
        const std::string ascii = ScrambleText(text);
        const std::uint32_t seedAfter = randomSeed();
        EXPECT_EQ(unicodeWholePass(text, seed), ascii) << "seed " << seed;
        EXPECT_EQ(randomSeed(), seedAfter);
        std::vector<double> reports;
        EXPECT_EQ(steppedPass(text, seed, &reports), ascii);
    }
}

// Long words of letters of two bytes take the tree of remaining letters instead of
// shifting; both make the literal draws.
TEST(UnicodeRule, LongWordsOfEveryLengthDrawAsTheLiteralRule)
{
    for (std::size_t letters : {4u, 17u, 255u, 256u, 257u, 258u, 600u, 2000u, 5000u}) {
        setRandomSeed(static_cast<std::uint32_t>(letters));
        std::string text = "\xD0\x94";
        for (std::size_t i = 2; i < letters; ++i)
            appendUtf8(text, U'\u0430' + RandomInt(i % 3 == 0 ? 32 : 3));
        text += "\xD1\x8F s\xC3\xA4tze";
        EXPECT_EQ(unicodeWholePass(text, 5), literalPass(text, 5)) << letters << " letters";
    }
    // Past the letters whose ends are listed, a word is shuffled from its lead bytes:
    // Latin letters of one, two and three bytes, and a final "s" set aside or not.
    for (std::size_t letters : {4096u, 4097u, 6000u}) {
        setRandomSeed(static_cast<std::uint32_t>(letters));
        std::string text = "\xC3\x89";
        for (std::size_t i = 2; i < letters; ++i)
            appendUtf8(text, i % 4 == 0   ? U'a' + RandomInt(3)
                             : i % 7 == 0 ? U'\u1E00' + RandomInt(4)
                                          : U'\u00E0' + RandomInt(5));
        text += "s \xD0\x9F";
        for (std::uint32_t seed = 1; seed <= 4; ++seed)
            EXPECT_EQ(unicodeWholePass(text, seed), literalPass(text, seed))
                << letters << " letters";
    }
}

// Words of more clusters than are listed, in runs that ICU breaks.
struct MarkedWordCase
{
    const char *name;
    const char *clusters;   // what the long words are drawn from, separated by spaces
    std::size_t length;     // clusters of each long word
    const char *after;      // after each long word: its last letters, or a word of its own
    std::size_t words;      // long words, one after the other in one run
    std::size_t wordsFound; // words the rule finds in the text
};

class MarkedWord : public ::testing::TestWithParam<MarkedWordCase>
{
};

// Such a word is shuffled from a mark per cluster end: the literal rule's output and
// draws, whole, step by step, and streamed through a buffer smaller than the word.
TEST_P(MarkedWord, ShufflesAsTheLiteralRule)
{
    const MarkedWordCase &row = GetParam();
    std::vector<std::string> clusters;
    for (std::string_view rest = row.clusters; !rest.empty();) {
        const std::size_t space = std::min(rest.find(' '), rest.size());
        clusters.emplace_back(rest.substr(0, space));
        rest.remove_prefix(std::min(space + 1, rest.size()));
    }
    setRandomSeed(static_cast<std::uint32_t>(row.length));
    std::string text = "(";
    for (std::size_t w = 0; w < row.words; ++w) {
        for (std::size_t i = 0; i < row.length; ++i)
            text += clusters[RandomInt(static_cast<std::uint32_t>(clusters.size()))];
        text += row.after;
    }
    text += ")";
    EXPECT_EQ(wordCount(text), row.wordsFound);
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
        const std::string literal = literalPass(text, seed);
        const std::uint32_t seedAfter = randomSeed();
        ASSERT_EQ(unicodeWholePass(text, seed), literal) << "seed " << seed;
        EXPECT_EQ(randomSeed(), seedAfter) << "the draws differ";
        std::vector<double> reports;
        EXPECT_EQ(steppedPass(text, seed, &reports), literal);
        EXPECT_EQ(unicodeStreamedPass(text, seed, 4096, 1000), literal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MarkedWord,
    ::testing::Values(
        // a, e and o with combining accents, e with an acute, c with a cedilla and
        // a combining acute: clusters of one to five bytes, all Latin; a final "s"
        // that is set aside or not.
        MarkedWordCase{"AccentedClustersOfSeveralSizes",
                       "a e\xCC\x81 o\xCC\x88\xCC\x81 \xC3\xA9 \xC3\xA7\xCC\x81", 6000, "s", 1, 1},
        // e and a, each with a combining acute: clusters of one size; an "s" with an
        // accent is no final "s".
        MarkedWordCase{"CombiningAccentOnEveryLetter", "e\xCC\x81 a\xCC\x81", 4097, "s\xCC\x81", 1,
                       1},
        // Letters of one byte before hiragana no: a word of the byte shuffle in a
        // run that ICU breaks.
        MarkedWordCase{"AsciiWordBeforeHiragana", "a b c s", 5000, "\xE3\x81\xAE", 1, 2},
        // Hangul syllables, each word followed by hiragana no: four long words in one
        // run of more than a piece, cut after the third.
        MarkedWordCase{"LongHangulWordsInARunLongerThanAPiece",
                       "\xED\x95\x9C \xEA\xB5\xAD \xEC\x96\xB4 \xEA\xB8\x80", 7000, "\xE3\x81\xAE",
                       4, 8}),
    quiffle::testing::rowName);

TEST(UnicodeRule, AMillionLetterCyrillicWordKeepsItsLetters)
{
    setRandomSeed(99);
    std::string word = "\xD0\x94"; // Д
    for (int i = 0; i < 1'000'000; ++i)
        appendUtf8(word, U'\u0430' + RandomInt(32));
    word += "\xD1\x8F"; // я
    const std::string text = "<" + word + ">";
    const std::string result = unicodeWholePass(text, 3);
    ASSERT_EQ(result.size(), text.size());
    EXPECT_NE(result, text);
    EXPECT_TRUE(isValidUtf8(result));
    EXPECT_EQ(result.substr(0, 3), "<\xD0\x94");
    EXPECT_EQ(result.substr(result.size() - 3), "\xD1\x8F>");
    std::string sortedBefore = text, sortedAfter = result;
    std::sort(sortedBefore.begin(), sortedBefore.end());
    std::sort(sortedAfter.begin(), sortedAfter.end());
    EXPECT_EQ(sortedAfter, sortedBefore);
    EXPECT_EQ(unicodeStreamedPass(text, 3, 1 << 16, 1 << 16), result);
}

// Runs with no space for several pieces: cut where ICU's dictionaries have settled a
// word boundary, they come out as the literal rule, reading the whole run at once,
// makes them, whole, step by step and streamed.
TEST(UnicodeRule, RunsLongerThanAPieceComeOutAsTheLiteralRule)
{
    // Words separated by spaces, joined without them. Thai: ภาษา ไทย เป็น ระหว่าง
    // เปลี่ยนแปลง โปรแกรม คอมพิวเตอร์ กขค; Japanese: katakana, hiragana and kanji.
    const char *vocabularies[] = {
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2 \xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 "
        "\xE0\xB9\x80\xE0\xB8\x9B\xE0\xB9\x87\xE0\xB8\x99 "
        "\xE0\xB8\xA3\xE0\xB8\xB0\xE0\xB8\xAB\xE0\xB8\xA7\xE0\xB9\x88\xE0\xB8\xB2\xE0\xB8\x87 "
        "\xE0\xB9\x80\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8\xB5\xE0\xB9\x88\xE0\xB8\xA2\xE0\xB8\x99\xE0"
        "\xB9\x81\xE0\xB8\x9B\xE0\xB8\xA5\xE0\xB8\x87 "
        "\xE0\xB9\x82\xE0\xB8\x9B\xE0\xB8\xA3\xE0\xB9\x81\xE0\xB8\x81\xE0\xB8\xA3\xE0\xB8\xA1 "
        "\xE0\xB8\x84\xE0\xB8\xAD\xE0\xB8\xA1\xE0\xB8\x9E\xE0\xB8\xB4\xE0\xB8\xA7\xE0\xB9\x80\xE0"
        "\xB8\x95\xE0\xB8\xAD\xE0\xB8\xA3\xE0\xB9\x8C \xE0\xB8\x81\xE0\xB8\x82\xE0\xB8\x84",
        "\xE3\x82\xB3\xE3\x83\xB3\xE3\x83\x94\xE3\x83\xA5\xE3\x83\xBC\xE3\x82\xBF\xE3\x83\xBC "
        "\xE3\x81\x82\xE3\x82\x8A\xE3\x81\x8C\xE3\x81\xA8\xE3\x81\x86 "
        "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xE5\x9B\xB3\xE6\x9B\xB8\xE9\xA4\xA8 \xE3\x81\xAE "
        "\xE4\xB8\xAD\xE6\x96\x87\xE7\xBB\xB4\xE5\x9F\xBA"};
    for (const char *vocabulary : vocabularies) {
        std::vector<std::string> words;
        for (std::string_view rest = vocabulary; !rest.empty();) {
            const std::size_t space = std::min(rest.find(' '), rest.size());
            words.emplace_back(rest.substr(0, space));
            rest.remove_prefix(std::min(space + 1, rest.size()));
        }
        setRandomSeed(17);
        std::string text = "(";
        while (text.size() < 300'000)
            text += words[RandomInt(static_cast<std::uint32_t>(words.size()))];
        text += ")";
        const std::string literal = literalPass(text, 5);
        EXPECT_EQ(unicodeWholePass(text, 5), literal);
        std::vector<double> reports;
        EXPECT_EQ(steppedPass(text, 5, &reports), literal);
        EXPECT_EQ(unicodeStreamedPass(text, 5, 1 << 16, 1 << 16), literal);
        EXPECT_EQ(unicodeStreamedPass(text, 5, 4096, 1000), literal);
    }
}

// A step is a word or one non-letter cluster: CR LF, a letter with its marks, an
// emoji family. A stop leaves exactly the steps done so far.
TEST(UnicodeRule, StepsAreWordsAndNonLetterClusters)
{
    const std::string text = "ab\r\n1\xCC\x81 \xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9"
                             " \xFF\xD0\x9C\xD0\xB8\xD1\x80";
    std::vector<double> reports;
    const std::string whole = steppedPass(text, 1, &reports);
    std::vector<std::size_t> stepEnds;
    stepEnds.reserve(reports.size());
    for (const double p : reports)
        stepEnds.push_back(
            static_cast<std::size_t>(std::lround(p * static_cast<double>(text.size()) / 100.0)));
    const std::vector<std::size_t> expected = {2, 4, 7, 8, 19, 20, 21, 27};
    EXPECT_EQ(stepEnds, expected);
    for (std::size_t stopAfter = 0; stopAfter <= expected.size(); ++stopAfter) {
        setRandomSeed(1);
        std::size_t steps = 0;
        const std::string prefix = scrambleUnicodeText(
            text, [&steps](double) { ++steps; },
            [&steps, stopAfter] { return steps == stopAfter; });
        EXPECT_EQ(prefix,
                  whole.substr(
                      0, stopAfter == 0 ? 0 : expected[std::min(stopAfter, expected.size()) - 1]));
    }
}

TEST(UnicodeRule, EmptyTextMakesNoStep)
{
    std::vector<double> reports;
    EXPECT_EQ(steppedPass("", 1, &reports), "");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(scrambleUnicodeText(""), "");
}

// Random bytes, mostly UTF-8 of many scripts: any chunking equals the whole pass.
TEST(UnicodeRule, AnyChunkingGivesTheWholeTextsOutput)
{
    const std::vector<std::string> atoms = {"a",
                                            "s",
                                            " ",
                                            "\r\n",
                                            "\xD0\xB6",
                                            "\xCC\x81",
                                            "\xE2\x80\x8D",
                                            "\xE0\xB8\x81",
                                            "\xE0\xB9\x80",
                                            "\xE4\xB8\xAD",
                                            "\xF0\x9F\x98\x80",
                                            "\xFF",
                                            "\xE0\xA4",
                                            "\xD8\x80",
                                            "\xED\x95\x9C",
                                            "'",
                                            "\xE0\xB8\xB3",
                                            "\xE0\xA5\x8D",
                                            "\xF0\x9F\x87\xA9"};
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        setRandomSeed(seed);
        std::string text;
        for (std::uint32_t i = 0, n = RandomInt(3000); i < n; ++i)
            text += atoms[RandomInt(static_cast<std::uint32_t>(atoms.size()))];
        const std::string whole = unicodeWholePass(text, seed);
        unicodecheck::expectKeeps(text, whole);
        for (const auto &[buffer, read] :
             {std::pair{1u, 1u}, {3u, 2u}, {16u, 5u}, {64u, 64u}, {4096u, 333u}})
            EXPECT_EQ(unicodeStreamedPass(text, seed, buffer, read), whole)
                << buffer << "/" << read;
    }
}

} // namespace
