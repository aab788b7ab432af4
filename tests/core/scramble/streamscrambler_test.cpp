/*
 * Checks that scrambling text in pieces gives the same bytes and the same draws as one pass over
 * the whole. The caller asks for room, copies bytes in, pushes their count and takes the finished
 * output, then calls finish once for whatever is left. Letters at the end of a piece must wait,
 * since the word may go on in the next one. Both passes use the global seed, so it is set before
 * each and compared after.
 */
#include "core/scramble/streamscrambler.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"

using namespace quiffle;

namespace {

std::string wholePass(const std::string &text, std::uint32_t seed)
{
    setRandomSeed(seed);
    return ScrambleText(
        text, [](double) {}, [] { return false; });
}

// Feeds `text` through a StreamScrambler in reads of at most `readSize` bytes, as a
// program reading a pipe would, and joins what comes out.
std::string streamedPass(const std::string &text, std::uint32_t seed, std::size_t bufferSize,
                         std::size_t readSize)
{
    setRandomSeed(seed);
    StreamScrambler scrambler(bufferSize);
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::span<char> room = scrambler.room();
        EXPECT_FALSE(room.empty());
        // The smallest of three limits: the space offered, the simulated read and the text left.
        // The room must not be empty, or n would be 0 and the loop would not advance.
        const std::size_t n = std::min({room.size(), readSize, text.size() - at});
        std::memcpy(room.data(), text.data() + at, n);
        at += n;
        const std::span<const char> done = scrambler.push(n);
        // The span does not own its bytes, so they are copied out before the scrambler is called
        // again.
        out.append(done.data(), done.size());
    }
    // A last word with no separator after it comes out only here. For empty text the loop never
    // runs and this is the only output call.
    const std::span<const char> rest = scrambler.finish();
    out.append(rest.data(), rest.size());
    return out;
}

// Repeats the stem and cuts it to exactly `length` bytes, so the last copy may be partial. The
// stem must not be empty, or the loop would never end. It gives a single word only if the stem is
// all letters.
std::string longWord(std::string_view stem, std::size_t length)
{
    std::string w;
    while (w.size() < length)
        w += stem;
    w.resize(length);
    return w;
}

TEST(CompleteWordsEnd, StopsBeforeTheTrailingRunOfLetters)
{
    const struct
    {
        const char *text;
        std::size_t end;
    } cases[] = {
        {"", 0},      {"word", 0},     {"two words", 4},   {"ends in space ", 14}, {"digit 7", 7},
        {"don't", 4}, {"\xC3\xA9", 2}, {"caf\xC3\xA9", 5}, {"line\r\n", 6},        {"a-b", 2},
    };
    // The result is the offset where the unfinished word begins: 0 for "word", 4 for "don't"
    // because the apostrophe ends a word, and the full length when the last byte is no letter, as
    // with the two bytes of \xC3\xA9.
    for (const auto &c : cases)
        EXPECT_EQ(completeWordsEnd(c.text, std::strlen(c.text)), c.end) << c.text;
}

TEST(scrambleCompleteWords, LeavesTheTrailingLettersAndTheirDrawsForLater)
{
    std::string piece = "shuffle these words and keep the tail";
    setRandomSeed(7);
    const std::size_t end = scrambleCompleteWords(piece.data(), piece.size());
    EXPECT_EQ(end, piece.size() - 4);
    EXPECT_EQ(piece.substr(end), "tail");
    const std::uint32_t seedAfter = randomSeed();

    // The same text without its tail, scrambled from the same seed, must leave the same seed
    // behind. That shows the held-back word used no draws.
    std::string head = "shuffle these words and keep the ";
    setRandomSeed(7);
    scrambleBytesInPlace(head.data(), head.size());
    EXPECT_EQ(piece.substr(0, end), head);
    EXPECT_EQ(randomSeed(), seedAfter);
}

// Holds words that depend on the trailing-s, capital and equal-letter rules, a 300-letter word
// longer than most of the buffers, and a last word that nothing closes, so it has to wait for
// finish.
const std::string mixedText =
    "Streaming must not change a single draw: words like cards, HOUSES, book and "
    "don't keep their rules.\r\nA line of digits 12345 and caf\xC3\xA9 bytes.\n" +
    longWord("abcdefghij", 300) + " " + longWord("klmnopq", 40) + ", tailword";

// Every buffer size and every read size must cut words somewhere else; the
// output and the generator's final state must still be those of the whole pass.
class StreamEqualsWholePass : public ::testing::TestWithParam<std::tuple<std::size_t, std::size_t>>
{
};

TEST_P(StreamEqualsWholePass, SameBytesAndSameDraws)
{
    const auto [bufferSize, readSize] = GetParam();
    const std::string texts[] = {mixedText,
                                 "",
                                 "x",
                                 "no letters? 1 2 3 ...\n",
                                 longWord("wordwithoutend", 700),
                                 " leading and trailing  "};
    for (const std::string &text : texts) {
        for (const std::uint32_t seed : {0u, 1u, 123456789u, 4294967295u}) {
            const std::string expected = wholePass(text, seed);
            const std::uint32_t expectedSeed = randomSeed();
            EXPECT_EQ(streamedPass(text, seed, bufferSize, readSize), expected)
                << "buffer " << bufferSize << ", reads of " << readSize << ", seed " << seed;
            EXPECT_EQ(randomSeed(), expectedSeed);
        }
    }
}

// Buffers of 1 to 3 bytes split almost every word, while 4096 is larger than any of the texts.
// Reads of 100000 leave the offered room as the only limit. The names join both numbers, as in
// Buffer16ReadsOf3, because each test name must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(BufferAndReadSizes, StreamEqualsWholePass,
                         ::testing::Combine(::testing::Values(1, 2, 3, 5, 16, 257, 4096),
                                            ::testing::Values(1, 3, 64, 100000)),
                         [](const auto &info) {
                             return "Buffer" + std::to_string(std::get<0>(info.param)) + "ReadsOf" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(StreamScrambler, GrowsForAWordLongerThanTheBufferAndShrinksBackAfterIt)
{
    const std::size_t bufferSize = 16;
    StreamScrambler scrambler(bufferSize);
    // The short words after the long one give the buffer a chance to return to its normal size,
    // and the final space leaves no word open.
    const std::string text = "a " + longWord("abcdefghijklm", 1000) + " " + longWord("x y ", 400);
    std::size_t at = 0;
    std::size_t largest = 0;
    while (at < text.size()) {
        const std::span<char> room = scrambler.room();
        const std::size_t n = std::min(room.size(), text.size() - at);
        std::memcpy(room.data(), text.data() + at, n);
        at += n;
        scrambler.push(n);
        largest = std::max(largest, scrambler.capacity());
    }
    // The whole word has to be in memory before it can be shuffled, so the capacity must reach
    // 1000. The upper limit keeps the growth in proportion to the word.
    EXPECT_GE(largest, 1000u);
    EXPECT_LT(largest, 4 * 1000u);
    // Asks for room once more, as a caller would before another read, so the capacity is checked
    // in the state the next read would find.
    scrambler.room();
    EXPECT_EQ(scrambler.capacity(), bufferSize);
}

TEST(StreamScrambler, EmptyInputGivesNothingAndDrawsNothing)
{
    setRandomSeed(99);
    StreamScrambler scrambler(8);
    // A push of 0 bytes is valid and changes nothing, so a read that returns no data needs no
    // special case in the caller.
    EXPECT_TRUE(scrambler.push(0).empty());
    EXPECT_TRUE(scrambler.finish().empty());
    EXPECT_EQ(randomSeed(), 99u);
}

} // namespace
