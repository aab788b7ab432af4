// The walk of every alphabet reads most runs of letters by itself (one word of one
// script, each letter with the marks ICU's word rules pass over) and shuffles words
// of two- and three-byte letters by their code points' low bytes. Each must give
// what the full reading (findRun(), ICU's pieces, the shuffle over cluster ends)
// gives: the same bytes, the same draws, the same words handed to an options pass,
// whole or streamed in pieces of any size, and what the literal rule gives.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/letters/clustershuffle.h"
#include "core/letters/unicodescrambler.h"
#include "core/options/wordhandler.h"
#include "core/scramble/random.h"
#include "core/scramble/streamscrambler.h"
#include "core/text/utf8.h"
#include "tests/support/literalunicodescrambler.h"
#include "tests/support/rows.h"
#include "tests/support/streamfeed.h"

using namespace quiffle;

namespace {

struct CodeSpan
{
    char32_t first;
    char32_t last;
};

struct SimpleRunRow
{
    const char *name;
    std::vector<CodeSpan> letters;  // every code point of these, as atoms of words
    std::vector<const char *> more; // atoms written as they are: marks, joiners, stray bytes
};

// Random text: mostly the row's letters, with its other atoms and separators of
// every kind (ASCII and not, marks after a space, invalid bytes) among them.
std::string randomText(const SimpleRunRow &row, Generator &gen, std::size_t atoms)
{
    std::vector<std::string> letters;
    for (const CodeSpan &span : row.letters)
        for (char32_t c = span.first; c <= span.last; ++c) {
            std::string s;
            appendUtf8(s, c);
            letters.push_back(s);
        }
    static const std::vector<std::string> separators = {" ",
                                                        " ",
                                                        "\n",
                                                        "\r\n",
                                                        ".",
                                                        ",",
                                                        "'",
                                                        "1",
                                                        "-",
                                                        "\xC2\xAB",
                                                        "\xC2\xBB", // « »
                                                        "\xE2\x80\x94",
                                                        "\xD8\x8C",
                                                        "\xE0\xA5\xA4",
                                                        "\xEF\xBC\x8C", // — ، । ，
                                                        "\xF0\x9F\x98\x80",
                                                        "\xFF",
                                                        "\xD0"}; // 😀, stray bytes
    std::string text;
    for (std::size_t i = 0; i < atoms; ++i) {
        const std::uint32_t kind = gen.draw(20);
        if (kind < 3)
            text += separators[gen.draw(static_cast<std::uint32_t>(separators.size()))];
        else if (kind < 6 && !row.more.empty())
            text += row.more[gen.draw(static_cast<std::uint32_t>(row.more.size()))];
        else
            text += letters[gen.draw(static_cast<std::uint32_t>(letters.size()))];
    }
    return text;
}

struct Pass
{
    std::string text;
    std::uint32_t seed; // the generator's, after the pass
};

Pass wholePass(std::string text, std::uint32_t seed, bool simpleRuns)
{
    Generator gen(seed);
    UnicodeWalk walk(text.data(), text.size(), false, gen);
    walk.setSimpleRuns(simpleRuns);
    walk.run();
    return {text, gen.seed()};
}

Pass streamedPass(std::string_view text, std::uint32_t seed, std::size_t bufferSize,
                  std::size_t readSize)
{
    Generator gen(seed);
    StreamScrambler scrambler(bufferSize, LetterRule::unicode, gen);
    std::string out = quiffle::testing::feedInPieces(scrambler, text, readSize);
    return {out, gen.seed()};
}

// What an options pass is handed: each word's place and the ends of its letters.
class RecordingHandler : public WordHandler
{
public:
    explicit RecordingHandler(const char *origin) : origin_(origin) {}

    void handleWord(char *word, const std::uint32_t *ends, std::size_t count) override
    {
        words.push_back({static_cast<std::size_t>(word - origin_), {ends, ends + count}});
    }

    struct Word
    {
        std::size_t at;
        std::vector<std::uint32_t> ends;
        bool operator==(const Word &) const = default;
    };
    std::vector<Word> words;

private:
    const char *origin_;
};

std::vector<RecordingHandler::Word> handedWords(std::string text, bool simpleRuns)
{
    RecordingHandler handler(text.data());
    UnicodeWalk walk(text.data(), text.size(), false);
    walk.setWordHandler(&handler);
    walk.setSimpleRuns(simpleRuns);
    walk.run();
    return handler.words;
}

class SimpleRunsMatchTheFullReading : public ::testing::TestWithParam<SimpleRunRow>
{
};

} // namespace

TEST_P(SimpleRunsMatchTheFullReading, SameBytesDrawsAndWords)
{
    Generator texts(29);
    for (int round = 0; round < 60; ++round) {
        const std::string text = randomText(GetParam(), texts, 1 + texts.draw(700));
        const std::uint32_t seed = texts.draw(1u << 31);
        const Pass full = wholePass(text, seed, false);
        const Pass simple = wholePass(text, seed, true);
        ASSERT_EQ(simple.text, full.text) << "round " << round;
        ASSERT_EQ(simple.seed, full.seed) << "round " << round;
        setRandomSeed(seed);
        EXPECT_EQ(simple.text, reference::literalUnicodeText(text)) << "round " << round;
        EXPECT_EQ(handedWords(text, true), handedWords(text, false)) << "round " << round;
        // The stream cuts the text anywhere: inside a character, a word, a mark's run.
        for (const auto &[buffer, read] :
             {std::pair{1u, 1u}, {3u, 2u}, {7u, 5u}, {64u, 13u}, {333u, 333u}, {4096u, 1000u}}) {
            const Pass streamed = streamedPass(text, seed, buffer, read);
            EXPECT_EQ(streamed.text, full.text)
                << "round " << round << ", " << buffer << "/" << read;
            EXPECT_EQ(streamed.seed, full.seed)
                << "round " << round << ", " << buffer << "/" << read;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, SimpleRunsMatchTheFullReading,
    ::testing::Values(
        // Cyrillic in one block of 256 code points, with its combining marks, the
        // Latin words a Russian text holds, and ҂ (a sign amid the letters).
        SimpleRunRow{"cyrillic",
                     {{0x0410, 0x044F},
                      {0x0401, 0x0401},
                      {0x0451, 0x0451},
                      {0x0456, 0x0457},
                      {0x0061, 0x0066}},
                     {"\xCC\x81", "\xD2\x82", "\xD2\x83", "s", "abc"}},
        // Arabic letters, their vowel marks, tatweel, ZWNJ and ZWJ, Arabic digits.
        SimpleRunRow{"arabic",
                     {{0x0621, 0x064A}, {0x0671, 0x06D3}},
                     {"\xD9\x8B", "\xD9\x8E", "\xD9\x91", "\xD9\x92", "\xD9\x80", "\xE2\x80\x8C",
                      "\xE2\x80\x8D", "\xD9\xA3", "\xD8\x9F"}},
        // Devanagari: consonants joined across a virama (this ICU may make one
        // cluster of them), vowel signs, nukta, anusvara, candrabindu, ZWJ, digits.
        SimpleRunRow{"devanagari",
                     {{0x0905, 0x0939}},
                     {"\xE0\xA5\x8D", "\xE0\xA4\xBE", "\xE0\xA4\xBF", "\xE0\xA5\x87",
                      "\xE0\xA4\xBC", "\xE0\xA4\x82", "\xE0\xA4\x81", "\xE2\x80\x8D",
                      "\xE0\xA5\xA6", "\xE0\xA5\x8D\xE0\xA4\x95"}},
        // Latin over two blocks (Latin-1 and Latin Extended-A), precomposed and with
        // combining accents, and the final "s" the shuffle leaves in place.
        SimpleRunRow{"latin_accents",
                     {{0x0061, 0x007A}, {0x00E0, 0x00FF}, {0x0100, 0x017F}},
                     {"\xCC\x81", "\xCC\x88", "\xCC\xA7", "s", "s", "\xE1\xBA\xA1"}},
        // Letters of two alphabets side by side, which a word never mixes, and
        // modifier letters of no script of their own.
        SimpleRunRow{"mixed_scripts",
                     {{0x0061, 0x0064},
                      {0x0430, 0x0434},
                      {0x03B1, 0x03B4},
                      {0x05D0, 0x05D4},
                      {0x0915, 0x0918}},
                     {"\xCA\xBB", "\xCB\x90", "\xCC\x81", "Linux", "\xE0\xB8\x81"}},
        // Runs that only the full reading takes: Thai and Lao syllables, Han with
        // kana, Hangul, Khmer's stacked consonants, letters of four bytes, emoji with
        // ZWJ, a Prepend sign. (Mathematical letters such as U+1D405, of no script,
        // written inside a Khmer run, are cut otherwise by the walk than by the
        // literal rule, before and after the walk's own reading of simple runs.)
        SimpleRunRow{"full_reading_scripts",
                     {{0x0E01, 0x0E2E},
                      {0x3041, 0x3096},
                      {0x4E00, 0x4E20},
                      {0xAC00, 0xAC10},
                      {0x1780, 0x17A2},
                      {0x10400, 0x1044F}},
                     {"\xE0\xB8\xB1", "\xE0\xB9\x80", "\xE0\xB8\xB2", "\xE3\x83\xBC",
                      "\xE1\x9F\x92", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB",
                      "\xE0\xB9\x8C", "\xD8\x80", "\xF0\x91\x82\xBD"}}),
    quiffle::testing::rowName);

namespace {

struct KeyedRow
{
    const char *name;
    std::vector<char32_t> letters; // the alphabet a word's letters come from
};

class KeyedShuffleMatchesTheLiteralShuffle : public ::testing::TestWithParam<KeyedRow>
{
};

} // namespace

// Words of every length up to 20 letters from a small alphabet (so that a shuffle
// often gives the word back and is drawn again), shuffled with only the word to
// read and with room after it: the literal shuffle's result and draws, and an
// order() that puts the word's letters where they now stand.
TEST_P(KeyedShuffleMatchesTheLiteralShuffle, SameWordsAndDraws)
{
    const std::vector<char32_t> &alphabet = GetParam().letters;
    Generator words(41);
    for (int round = 0; round < 3000; ++round) {
        const std::size_t count = 3 + words.draw(18);
        const std::uint32_t kinds =
            1 + words.draw(static_cast<std::uint32_t>(std::min<std::size_t>(alphabet.size(), 6)));
        std::vector<std::string> clusters;
        std::string word;
        std::vector<std::uint32_t> ends;
        for (std::size_t i = 0; i < count; ++i) {
            std::string letter;
            appendUtf8(letter, alphabet[words.draw(kinds)]);
            clusters.push_back(letter);
            word += letter;
            ends.push_back(static_cast<std::uint32_t>(word.size()));
        }
        const std::uint32_t seed = words.draw(1u << 31);
        setRandomSeed(seed);
        const std::string expected = reference::joined(reference::literalClusterWord(clusters));
        const std::uint32_t expectedSeed = randomSeed();
        for (const std::size_t room : {word.size(), word.size() + 40}) {
            std::string buffer = word + std::string(room - word.size(), 'x');
            Generator gen(seed);
            unicode::ClusterShuffle shuffle(gen);
            shuffle.scramble(buffer.data(), ends.data(), count, room);
            EXPECT_EQ(buffer.substr(0, word.size()), expected) << "round " << round;
            EXPECT_EQ(buffer.substr(word.size()), std::string(room - word.size(), 'x'));
            EXPECT_EQ(gen.seed(), expectedSeed) << "round " << round;
            if (count < 4 || buffer.substr(0, word.size()) == word)
                continue;
            // The letter order() names for each inner place is the letter there now.
            const std::vector<std::uint32_t> &order = shuffle.order();
            ASSERT_EQ(order.size(), count - 2) << "round " << round;
            std::vector<bool> used(count - 2, false);
            for (std::size_t k = 0; k < order.size(); ++k) {
                ASSERT_LT(order[k], count - 2);
                EXPECT_FALSE(used[order[k]]) << "round " << round;
                used[order[k]] = true;
                EXPECT_EQ(clusters[order[k] + 1],
                          expected.substr(clusters[0].size() * (k + 1), clusters[0].size()))
                    << "round " << round;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Alphabets, KeyedShuffleMatchesTheLiteralShuffle,
    ::testing::Values(
        KeyedRow{"cyrillic_one_block", {U'а', U'б', U'в', U'р', U'с', U'я', U'ё', U'Ж'}},
        KeyedRow{"arabic_one_block", {U'ب', U'ت', U'س', U'ل', U'م', U'ن', U'ي', U'ۀ'}},
        // Same lead byte bits above the low byte or not: é and ő lie in two blocks.
        KeyedRow{"latin_two_blocks", {U'é', U'ő', U'ü', U'ł', U'à', U'ž'}},
        KeyedRow{"greek_and_coptic", {U'α', U'β', U'γ', U'ϗ', U'Ϣ', U'ω'}},
        KeyedRow{"devanagari_one_block", {U'क', U'ख', U'ग', U'ज', U'ट', U'ॐ'}},
        KeyedRow{"han_two_blocks", {U'中', U'文', U'字', U'丁', U'七'}},
        KeyedRow{"thai_one_block", {U'ก', U'ข', U'ค', U'ง', U'จ'}}),
    quiffle::testing::rowName);

// Runs that ICU reads whole, being one word longer than the runs it is handed in
// UTF-16 (Hangul's syllables, Latin letters under Thai marks, broken by clusters'
// roles), come out the same whole and streamed, and keep their letters.
TEST(LongRunsReadByIcu, ComeOutTheSameWholeAndStreamed)
{
    const std::string hangul = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4"; // 가나다
    const std::string marked = "a\xE0\xB8\xB1"
                               "b\xE0\xB8\xB4"; // aั bิ
    for (const std::string &unit : {hangul, marked}) {
        std::string text = "x ";
        while (text.size() < 400000)
            text += unit;
        text += " y";
        const Pass whole = wholePass(text, 7, true);
        EXPECT_NE(whole.text, text);
        std::string sorted = whole.text;
        std::string before = text;
        std::sort(sorted.begin(), sorted.end());
        std::sort(before.begin(), before.end());
        EXPECT_TRUE(sorted == before);
        const Pass streamed = streamedPass(text, 7, 4096, 1000);
        EXPECT_TRUE(streamed.text == whole.text);
        EXPECT_EQ(streamed.seed, whole.seed);
    }
}

namespace {

struct BreakerRow
{
    const char *name;
    std::vector<CodeSpan> spans;
};

class Utf16RunsMatchUtf8Runs : public ::testing::TestWithParam<BreakerRow>
{
};

std::vector<unicode::Segment> segmentsOf(unicode::RunBreaker &breaker, int mode,
                                         const std::string &run)
{
    if (mode == 0)
        breaker.open(run.data(), run.size());
    else if (mode == 1)
        breaker.openOneWord(run.data(), run.size());
    else
        breaker.openWordsOnly(run.data(), run.size());
    std::vector<unicode::Segment> out;
    for (unicode::Segment s{}; breaker.next(s);)
        out.push_back(s);
    return out;
}

} // namespace

// ICU reads a run through a text of our own over its UTF-16, converted once, that
// counts in bytes as ICU's UTF-8 adapter does, and a longer one through that adapter:
// random runs of every kind of character, opened every way, give the same segments
// and clusters both ways. (A plain UTF-16 text, counted in its own units, made ICU's
// dictionaries cut random Lao and Khmer runs otherwise.)
TEST_P(Utf16RunsMatchUtf8Runs, SameSegments)
{
    std::vector<char32_t> codes;
    for (const CodeSpan &span : GetParam().spans)
        for (char32_t c = span.first; c <= span.last; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                codes.push_back(c);
    unicode::RunBreaker utf16;
    unicode::RunBreaker utf8;
    utf8.setUtf16Limit(0);
    Generator gen(5);
    for (int run = 0; run < 3000; ++run) {
        std::string text;
        for (std::uint32_t i = 0, n = 1 + gen.draw(30); i < n; ++i)
            appendUtf8(text, codes[gen.draw(static_cast<std::uint32_t>(codes.size()))]);
        for (int mode = 0; mode < 3; ++mode) {
            const std::vector<unicode::Segment> a = segmentsOf(utf16, mode, text);
            const std::vector<unicode::Segment> b = segmentsOf(utf8, mode, text);
            ASSERT_EQ(a.size(), b.size()) << "run " << run << ", mode " << mode;
            for (std::size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].end, b[i].end) << "run " << run << ", mode " << mode;
                EXPECT_EQ(a[i].wordStart, b[i].wordStart) << "run " << run << ", mode " << mode;
                EXPECT_EQ(a[i].letter, b[i].letter) << "run " << run << ", mode " << mode;
                EXPECT_EQ(a[i].first, b[i].first) << "run " << run << ", mode " << mode;
            }
        }
        std::vector<std::size_t> endsA;
        std::vector<std::size_t> endsB;
        utf16.clustersOnly(text.data(), text.size(), endsA);
        utf8.clustersOnly(text.data(), text.size(), endsB);
        EXPECT_EQ(endsA, endsB) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Utf16RunsMatchUtf8Runs,
    ::testing::Values(BreakerRow{"thai_lao_khmer_with_latin",
                                 {{0x0E01, 0x0EDF}, {0x1780, 0x17F9}, {0x0061, 0x0063}}},
                      BreakerRow{
                          "han_kana_hangul",
                          {{0x3041, 0x30FF}, {0x4E00, 0x4E40}, {0xAC00, 0xAC20}, {0x1100, 0x1112}}},
                      BreakerRow{"indic_with_joiners", {{0x0900, 0x097F}, {0x200C, 0x200D}}},
                      BreakerRow{"every_plane", {{0x0020, 0x2FFFF}, {0xE0000, 0xE01EF}}}),
    quiffle::testing::rowName);
