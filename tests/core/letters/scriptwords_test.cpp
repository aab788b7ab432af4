// Under the rule of every alphabet a word holds the letters of one script (Han with
// Hiragana and Katakana, as Japanese writes them), however ICU joins scripts written
// together, and a Japanese small kana, ー or iteration mark stays after the kana it
// follows.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unicode/uscript.h>

#include <gtest/gtest.h>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/streamscrambler.h"
#include "core/text/utf8.h"
#include "tests/core/letters/unicodecheck.h"
#include "tests/support/literalunicodescrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

constexpr std::uint32_t seedCount = 40;

std::vector<char32_t> codePointsOf(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t n = utf8Sequence(text, at, c);
        out.push_back(n == 0 ? U'\uFFFD' : c);
        at += n == 0 ? 1 : n;
    }
    return out;
}

// The script of every byte's character, kana counted as Han; a Common or Inherited
// one (a mark, ー) takes the script of the character before it. Equal for a text
// and its scrambled copy when no letter has left the letters of its script.
std::vector<UScriptCode> scriptOfEveryByte(std::string_view text)
{
    std::vector<UScriptCode> out;
    UScriptCode last = USCRIPT_COMMON;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t n = std::max<std::size_t>(utf8Sequence(text, at, c), 1);
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode own = uscript_getScript(static_cast<UChar32>(c), &status);
        if (own == USCRIPT_HIRAGANA || own == USCRIPT_KATAKANA)
            last = USCRIPT_HAN;
        else if (own != USCRIPT_COMMON && own != USCRIPT_INHERITED)
            last = own;
        out.insert(out.end(), n, last);
        at += n;
    }
    return out;
}

// Each small kana, ー or iteration mark with the character before it.
std::vector<std::pair<char32_t, char32_t>> kanaFollowers(std::string_view text)
{
    std::vector<std::pair<char32_t, char32_t>> out;
    const std::vector<char32_t> points = codePointsOf(text);
    for (std::size_t i = 1; i < points.size(); ++i) {
        std::string follower;
        appendUtf8(follower, points[i]);
        if (reference::followsKana(follower))
            out.emplace_back(points[i - 1], points[i]);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string streamedInThrees(std::string_view text, std::uint32_t seed)
{
    Generator gen(seed);
    StreamScrambler stream(4, LetterRule::unicode, gen);
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::span<char> room = stream.room();
        const std::size_t n = std::min({room.size(), std::size_t{3}, text.size() - at});
        std::memcpy(room.data(), text.data() + at, n);
        at += n;
        const std::span<const char> done = stream.push(n);
        out.append(done.data(), done.size());
    }
    const std::span<const char> rest = stream.finish();
    return out.append(rest.data(), rest.size());
}

// For every seed: the literal rule's output, whole, step by step and streamedInThrees, with
// every letter among the letters of its script and every kana follower after the
// character it followed.
void expectScriptsAndKanaKept(std::string_view text)
{
    for (std::uint32_t seed = 1; seed <= seedCount; ++seed) {
        setRandomSeed(seed);
        const std::string literal = reference::literalUnicodeText(text);
        Generator gen(seed);
        const std::string result = scrambleUnicodeText(text, gen);
        ASSERT_EQ(result, literal) << "seed " << seed;
        EXPECT_EQ(gen.seed(), randomSeed()) << "the draws differ";
        Generator stepped(seed);
        EXPECT_EQ(scrambleUnicodeText(
                      text, stepped, [](double) {}, [] { return false; }),
                  literal);
        EXPECT_EQ(streamedInThrees(text, seed), literal);
        unicodecheck::expectKeeps(text, result);
        EXPECT_EQ(scriptOfEveryByte(result), scriptOfEveryByte(text))
            << "a letter joined another script's letters: " << result;
        EXPECT_EQ(kanaFollowers(result), kanaFollowers(text))
            << "a small kana left its kana: " << result;
    }
}

std::vector<std::string> wordsOf(std::string_view text)
{
    std::vector<std::string> words;
    for (const reference::Piece &piece : reference::pieces(text))
        if (piece.word)
            words.push_back(reference::joined(piece.clusters));
    return words;
}

struct MixedCase
{
    const char *name;
    const char *text;
    std::vector<std::string> words; // as the rule cuts them
};

class MixedScripts : public ::testing::TestWithParam<MixedCase>
{
};

TEST_P(MixedScripts, AreCutIntoWordsOfOneScript)
{
    EXPECT_EQ(wordsOf(GetParam().text), GetParam().words);
    expectScriptsAndKanaKept(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MixedScripts,
    ::testing::Values(
        // ICU's dictionaries join the letters written against Thai, Lao, Khmer and
        // Burmese into one word with them.
        MixedCase{"LatinBeforeThai",
                  "%li\u0E19\u0E32\u0E17\u0E35 abcdef",
                  {"li", "\u0E19\u0E32\u0E17\u0E35", "abcdef"}},
        MixedCase{"LatinAfterLao", "\u0E81\u0EB5\u0E9Aabcd", {"\u0E81\u0EB5\u0E9A", "abcd"}},
        MixedCase{"LatinAfterKhmer",
                  "\u17A2\u178F\u17B7\u1794\u179A\u1798\u17B6sword",
                  {"\u17A2\u178F\u17B7\u1794\u179A\u1798\u17B6", "sword"}},
        MixedCase{
            "LatinBeforeBurmese", "widget\u1000\u102D\u102F", {"widget", "\u1000\u102D\u102F"}},
        // ICU's rules make one word of letters of two alphabets.
        MixedCase{"LatinAndCyrillic",
                  "Microsoft\u043E\u0432\u0441\u043A\u0438\u0439",
                  {"Microsoft", "\u043E\u0432\u0441\u043A\u0438\u0439"}},
        MixedCase{
            "CyrillicLatinCyrillic",
            "\u041F\u0440\u0438\u0432\u0435\u0442hello\u043C\u0438\u0440\u043E\u043C",
            {"\u041F\u0440\u0438\u0432\u0435\u0442", "hello", "\u043C\u0438\u0440\u043E\u043C"}},
        MixedCase{
            "GreekAndLatin", "\u03B1\u03B2\u03B3\u03B4abcd", {"\u03B1\u03B2\u03B3\u03B4", "abcd"}},
        // A mark goes with the letter it is written on, whatever its script.
        MixedCase{"MarksGoWithTheirLetter",
                  "e\u0301\u0434\u0435\u0444\u0433 abc\u0434\u0435\u0444\u0E47\u0E01\u0E02",
                  {"e\u0301", "\u0434\u0435\u0444\u0433", "abc", "\u0434\u0435\u0444\u0E47",
                   "\u0E01\u0E02"}},
        // Letters of no script of their own (modifier letters) and joiners stay in
        // the word they are written in.
        MixedCase{"CommonLettersAndJoinersStayInTheirWord",
                  "Hawai\u02BBian \u043F\u02BC\u044F\u0442\u043D\u0438\u0446\u044F "
                  "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645",
                  {"Hawai\u02BBian", "\u043F\u02BC\u044F\u0442\u043D\u0438\u0446\u044F",
                   "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"}},
        // Japanese words of Han and kana stay whole.
        MixedCase{"HanWithKanaIsOneWord",
                  "\u6771\u4EAC\u30BF\u30EF\u30FC \u53D6\u308A\u6271\u3044",
                  {"\u6771\u4EAC\u30BF\u30EF\u30FC", "\u53D6\u308A\u6271\u3044"}},
        // A text of one script: the words ICU finds.
        MixedCase{"OneScriptIsCutAsBefore",
                  "\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\u03BA\u03B1\u03B9",
                  {"\u0395\u03BB\u03BB\u03AC\u03B4\u03B1\u03BA\u03B1\u03B9"}}),
    quiffle::testing::rowName);

struct KanaCase
{
    const char *name;
    const char *text;
};

class KanaFollowers : public ::testing::TestWithParam<KanaCase>
{
};

TEST_P(KanaFollowers, StayAfterTheirKana)
{
    expectScriptsAndKanaKept(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, KanaFollowers,
    ::testing::Values(
        // コンピューターのソフトウェアをインストールしてください。
        KanaCase{"LongVowelsAndSmallKana",
                 "\u30B3\u30F3\u30D4\u30E5\u30FC\u30BF\u30FC\u306E\u30BD\u30D5\u30C8\u30A6\u30A7"
                 "\u30A2\u3092\u30A4\u30F3\u30B9\u30C8\u30FC\u30EB\u3057\u3066\u304F\u3060\u3055"
                 "\u3044\u3002"},
        // スーパーマーケットでジャガイモとチョコレートを買った。
        KanaCase{"SmallTsuAndYa",
                 "\u30B9\u30FC\u30D1\u30FC\u30DE\u30FC\u30B1\u30C3\u30C8\u3067\u30B8\u30E3\u30AC"
                 "\u30A4\u30E2\u3068\u30C1\u30E7\u30B3\u30EC\u30FC\u30C8\u3092\u8CB7\u3063\u305F"
                 "\u3002"},
        // しゅっちょうのきっぷ、ちょっと待ってね。
        KanaCase{"SmallKanaInHiragana",
                 "\u3057\u3085\u3063\u3061\u3087\u3046\u306E\u304D\u3063\u3077\u3001\u3061\u3087"
                 "\u3063\u3068\u5F85\u3063\u3066\u306D\u3002"},
        // ｺﾝﾋﾟｭｰﾀｰとﾌｧｲﾙ: halfwidth katakana.
        KanaCase{"HalfwidthKatakana",
                 "\uFF7A\uFF9D\uFF8B\uFF9F\uFF6D\uFF70\uFF80\uFF70\u3068\uFF8C\uFF67\uFF72\uFF99"},
        // いすゞ、時々刻々、コヽロガケ、タヾイマデス: iteration marks.
        KanaCase{"IterationMarks",
                 "\u3044\u3059\u309E\u3001\u6642\u3005\u523B\u3005\u3001\u30B3\u30FD\u30ED"
                 "\u30AC\u30B1\u3001\u30BF\u30FE\u30A4\u30DE\u30C7\u30B9"}),
    quiffle::testing::rowName);

} // namespace
