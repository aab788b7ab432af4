// A stream cut anywhere: the text read in two pieces, at every byte, gives the
// output, the draws and the answer key of the whole text read at once.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/options/optionspass.h"
#include "core/scramble/random.h"
#include "core/scramble/streamscrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

constexpr std::size_t bufferBytes = 1 << 16;

struct SplitCase
{
    const char *name;
    const char *text;
};

// Both streams take the same calls.
template <class Stream>
std::string twoPieces(Stream &stream, std::string_view text, std::size_t cut)
{
    std::string out;
    for (const std::string_view piece : {text.substr(0, cut), text.substr(cut)}) {
        const std::span<char> room = stream.room();
        EXPECT_GE(room.size(), piece.size());
        std::memcpy(room.data(), piece.data(), piece.size());
        const std::span<const char> done = stream.push(piece.size());
        out.append(done.data(), done.size());
    }
    const std::span<const char> rest = stream.finish();
    return out.append(rest.data(), rest.size());
}

ScrambleOptions shareOfShortWords()
{
    ScrambleOptions options;
    options.sharePercent = 50;
    options.minimumLength = 1;
    return options;
}

class SplitStream : public ::testing::TestWithParam<SplitCase>
{
};

// With a share below all, every word of the minimum length or more takes a draw,
// one letter long too: a letter read twice, once as the end of a word and once as
// the context of the letters after a full stop, shifted every draw after it.
TEST_P(SplitStream, OptionsGiveTheWholeTextsOutputAndKey)
{
    const std::string_view text = GetParam().text;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Generator wholeGen(seed);
        OptionsRun whole(shareOfShortWords(), LetterRule::unicode, nullptr, true, wholeGen);
        const std::string expected = scrambleTextWithOptions(text, whole);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            Generator gen(seed);
            OptionsRun run(shareOfShortWords(), LetterRule::unicode, nullptr, true, gen);
            OptionsStream stream(bufferBytes, run);
            ASSERT_EQ(twoPieces(stream, text, cut), expected) << "seed " << seed << ", cut " << cut;
            EXPECT_EQ(run.keyRows(), whole.keyRows()) << "seed " << seed << ", cut " << cut;
            EXPECT_EQ(gen.seed(), wholeGen.seed()) << "the draws differ";
        }
    }
}

TEST_P(SplitStream, RuleGivesTheWholeTextsOutput)
{
    const std::string_view text = GetParam().text;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Generator wholeGen(seed);
        const std::string expected = scrambleUnicodeText(text, wholeGen);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            Generator gen(seed);
            StreamScrambler stream(bufferBytes, LetterRule::unicode, gen);
            ASSERT_EQ(twoPieces(stream, text, cut), expected) << "seed " << seed << ", cut " << cut;
            EXPECT_EQ(gen.seed(), wholeGen.seed()) << "the draws differ";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Probes, SplitStream,
    ::testing::Values(
        // A letter, a full stop and a Thai mark: ICU reads the letter with the Thai.
        SplitCase{"LetterFullStopAndThaiMark", "abcd.\u0E47\u0E19\u0E20\u0E32\u0E29 world"},
        SplitCase{"LetterColonAndThaiMark", "\u041B\u0434:\u0E48\u0E23\u0E30\u0E2B\u0E27 hello"},
        SplitCase{"LetterApostropheAndThaiMark", "don'\u0E48\u0E19\u0E32\u0E17\u0E35 a world"},
        // A piece that ends after the full stop keeps the letter before it.
        SplitCase{"WordAndFullStopBeforeAMark", "tiny word.\u0E47 world and more"},
        SplitCase{"AccentedLetterFullStopAndMark", "caf\u0065\u0301.\u0E47\u0E01\u0E32 world"},
        SplitCase{"DigitWithThaiMark", "x1\u0E48abcd world"},
        SplitCase{"MixedScriptsAndSmallKana",
                  "%li\u0E19\u0E32\u0E17\u0E35 \u30B3\u30F3\u30D4\u30E5\u30FC\u30BF\u30FC "
                  "a.\u0E47b world"}),
    quiffle::testing::rowName);

} // namespace
