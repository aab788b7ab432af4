#include "core/scramble/blockpass.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/scramble/drawahead.h"
#include "core/scramble/random.h"
#include "tests/support/licencetexts.h"
#include "tests/support/literalscrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;
using detail::BlockLevel;
using reference::literalText;

namespace {

std::vector<std::string> realText()
{
    std::string text = reference::licenceTexts();
    if (text.size() < 1000)
        text = "The quick brown fox jumps over the lazy dogs; seen, been, books.\r\n";
    text.resize(std::min<std::size_t>(text.size(), 400'000));
    return {text};
}

// Every byte value, so words of every kind end at every kind of non-letter.
std::vector<std::string> randomBytes()
{
    std::vector<std::string> texts;
    setRandomSeed(11);
    for (int t = 0; t < 4; ++t) {
        std::string text;
        for (int i = 0; i < 50'000; ++i)
            text += static_cast<char>(RandomInt(256));
        texts.push_back(text);
    }
    return texts;
}

// Few letters with many repeats, so shuffles often give the word back and are
// retried, and many words end in "s".
std::vector<std::string> repetitiveWords()
{
    std::vector<std::string> texts;
    setRandomSeed(12);
    const std::string alphabet = "aabbsss ";
    std::string text;
    for (int i = 0; i < 100'000; ++i)
        text += alphabet[RandomInt(static_cast<std::uint32_t>(alphabet.size()))];
    texts.push_back(text);
    return texts;
}

// Each length from 1 to 300 letters: amid other words, alone (so the word ends
// the text and no wide move fits), with a trailing s and with repeated letters.
std::vector<std::string> everyWordLength()
{
    std::vector<std::string> texts;
    std::string amid;
    for (std::size_t length = 1; length <= 300; ++length) {
        std::string word;
        for (std::size_t i = 0; i < length; ++i)
            word +=
                static_cast<char>((i % 4 == 3 ? 'A' : 'a') + (i * 7 + i / 5) % (length % 5 + 2));
        for (const std::string &w : {word, word + "s"}) {
            texts.push_back(w);
            texts.push_back("x " + w);
            amid += w + (length % 3 ? " " : ",\r\n");
        }
    }
    texts.push_back(amid);
    return texts;
}

// Equal texts, or where they first differ (whole texts would flood the log).
::testing::AssertionResult sameText(const std::string &actual, const std::string &expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    const std::size_t from = at < 20 ? 0 : at - 20;
    return ::testing::AssertionFailure()
           << "first difference at byte " << at << ": got \"" << actual.substr(from, 40)
           << "\", expected \"" << expected.substr(from, 40) << "\"";
}

struct LevelCase
{
    const char *name;
    BlockLevel level;
    std::vector<std::string> (*texts)();
};

class BlockLevelMatchesTheLiteralAlgorithm : public ::testing::TestWithParam<LevelCase>
{
};

} // namespace

// Each level, forced, written beside the text and over it, gives the literal
// algorithm's bytes and leaves the generator where the literal algorithm does.
TEST_P(BlockLevelMatchesTheLiteralAlgorithm, SameBytesAndSameDraws)
{
    const LevelCase &row = GetParam();
    if (!detail::blockLevelRuns(row.level))
        GTEST_SKIP() << "this processor lacks the level's instructions";
    for (const std::string &text : row.texts()) {
        for (std::uint32_t seed : {0u, 1u, 86399999u, 0xFFFFFFFFu}) {
            setRandomSeed(seed);
            const std::string expected = literalText(text);
            const std::uint32_t after = randomSeed();

            setRandomSeed(seed);
            std::string beside = text;
            detail::scrambleBlocks(row.level, text.data(), beside.data(), text.size());
            EXPECT_TRUE(sameText(beside, expected)) << "written beside, seed " << seed;
            EXPECT_EQ(randomSeed(), after) << "draws differ, seed " << seed;

            setRandomSeed(seed);
            std::string over = text;
            detail::scrambleBlocks(row.level, over.data(), over.data(), over.size());
            EXPECT_TRUE(sameText(over, expected)) << "written over, seed " << seed;
            EXPECT_EQ(randomSeed(), after) << "draws differ, seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    LevelsAndTexts, BlockLevelMatchesTheLiteralAlgorithm,
    ::testing::Values(
        LevelCase{"baseline_on_real_text", BlockLevel::baseline, realText},
        LevelCase{"baseline_on_random_bytes", BlockLevel::baseline, randomBytes},
        LevelCase{"baseline_on_repetitive_words", BlockLevel::baseline, repetitiveWords},
        LevelCase{"baseline_on_every_word_length", BlockLevel::baseline, everyWordLength},
        LevelCase{"byte_shuffle_on_real_text", BlockLevel::byteShuffle, realText},
        LevelCase{"byte_shuffle_on_random_bytes", BlockLevel::byteShuffle, randomBytes},
        LevelCase{"byte_shuffle_on_repetitive_words", BlockLevel::byteShuffle, repetitiveWords},
        LevelCase{"byte_shuffle_on_every_word_length", BlockLevel::byteShuffle, everyWordLength},
        LevelCase{"count_bits_on_real_text", BlockLevel::countBits, realText},
        LevelCase{"count_bits_on_random_bytes", BlockLevel::countBits, randomBytes},
        LevelCase{"count_bits_on_repetitive_words", BlockLevel::countBits, repetitiveWords},
        LevelCase{"count_bits_on_every_word_length", BlockLevel::countBits, everyWordLength}),
    rowName);

// The draws worked out ahead are the generator's own, across block ends, whatever
// each one is asked for.
TEST(DrawAhead, GivesTheGeneratorsDrawsAcrossBlocks)
{
    for (std::uint32_t seed : {0u, 3u, 0xFFFFFFFFu}) {
        std::vector<std::uint32_t> block(detail::drawsPerBlock + 1);
        detail::DrawAhead ahead(block.data(), seed);
        setRandomSeed(seed);
        for (std::uint32_t i = 0; i < 3 * detail::drawsPerBlock; ++i) {
            ahead.reserve(1);
            const std::uint32_t n = 1 + i % 300;
            ASSERT_EQ(ahead.take(n), RandomInt(n)) << "draw " << i << " seed " << seed;
            ASSERT_EQ(ahead.seed(), randomSeed()) << "draw " << i << " seed " << seed;
        }
    }
}

// Draws made by another generator are moved past within the block or by a new
// one, on either side of the block's end (a full block, or the shorter first block
// of a short text), and the next draws are the generator's.
TEST(DrawAhead, MovesPastDrawsMadeElsewhere)
{
    constexpr std::uint64_t taken = 1000;
    for (std::uint64_t first : {std::uint64_t{detail::drawsPerBlock}, std::uint64_t{1100}}) {
        const std::uint64_t left = first - taken;
        for (std::uint64_t count : {std::uint64_t{0}, std::uint64_t{1}, left - 1, left, left + 1,
                                    std::uint64_t{10} * detail::drawsPerBlock}) {
            std::vector<std::uint32_t> block(detail::drawsPerBlock + 1);
            detail::DrawAhead ahead(block.data(), 5u, first);
            Generator gen(5u);
            for (std::uint64_t i = 0; i < taken; ++i)
                ASSERT_EQ(ahead.take(7), gen.draw(7));
            for (std::uint64_t i = 0; i < count; ++i)
                gen.draw(1);
            ahead.advance(count, gen.seed());
            ASSERT_EQ(ahead.seed(), gen.seed()) << count << " draws after " << first;
            ahead.reserve(16);
            for (int i = 0; i < 16; ++i)
                ASSERT_EQ(ahead.take(1000), gen.draw(1000))
                    << count << " draws after " << first << ", then draw " << i;
        }
    }
}

// The best level is one this processor runs.
TEST(BlockLevel, BestLevelRunsHere)
{
    EXPECT_TRUE(detail::blockLevelRuns(detail::bestBlockLevel()));
    EXPECT_TRUE(detail::blockLevelRuns(BlockLevel::baseline));
}
