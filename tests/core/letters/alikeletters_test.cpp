// A word whose inner letters are all alike cannot change, however it is shuffled:
// its draws are made at once, and it and every word after it come out as the
// draws one by one make them, for every seed and under every rule and option.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/letters/unicodescrambler.h"
#include "core/options/optionspass.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "tests/support/literalscrambler.h"
#include "tests/support/literalunicodescrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// Checks a shortcut for words whose inner letters are all the same, where the text alone could
// hide a wrong number of draws. One test builds such a word in front of words that do change, runs
// the literal reference on the global random state, then runs the direct and the stepped pass on
// generators of their own with the same seed. Both the texts and the final generator states must
// agree. The other test covers the scrambling options, for which it compares a fixed text with
// recorded outputs, seed by seed.
struct AlikeCase
{
    const char *name;
    // Picks both the pass under test and the reference it is held against, so the two can't follow
    // different rules.
    LetterRule rule;
    const char *first;
    const char *inner; // repeated
    const char *last;
};

// The word with n inner letters, then words that change.
std::string alikeText(const AlikeCase &row, std::size_t n)
{
    std::string text = row.first;
    for (std::size_t i = 0; i < n; ++i)
        text += row.inner;
    // The leading space ends the alike word. The words after it have differing inner letters, so a
    // draw too many or too few in the alike word shifts what they receive and shows up in the
    // text.
    return text + row.last + " and then scrambled sentences, everywhere afterwards";
}

// Takes no generator: the reference draws from the global random state, so setRandomSeed must come
// just before the call, and randomSeed() afterwards tells where its draws ended.
std::string literalAlikePass(const AlikeCase &row, std::string_view text)
{
    return row.rule == LetterRule::ascii ? reference::literalText(text)
                                         : reference::literalUnicodeText(text);
}

// The overloads without callbacks, which do the whole text in one call. The draws come from gen
// and advance it, so the caller can compare its state afterwards.
std::string fastAlikePass(const AlikeCase &row, std::string_view text, Generator &gen)
{
    return row.rule == LetterRule::ascii ? ScrambleText(text, gen) : scrambleUnicodeText(text, gen);
}

// The overloads that take progress and stop callbacks, held to the same output and the same draws
// as the direct call.
std::string steppedAlikePass(const AlikeCase &row, std::string_view text, Generator &gen)
{
    const auto noProgress = [](double) {};
    // Never asks to stop, so the pass runs to the end of the text and its result can be compared
    // whole.
    const auto noStop = [] { return false; };
    return row.rule == LetterRule::ascii ? ScrambleText(text, gen, noProgress, noStop)
                                         : scrambleUnicodeText(text, gen, noProgress, noStop);
}

class AlikeLetters : public ::testing::TestWithParam<AlikeCase>
{
};

// Words of two to thousands of inner letters: in registers, shifted, in the tree,
// and past the letters whose ends are listed.
TEST_P(AlikeLetters, MakeTheDrawsOfEveryAttempt)
{
    // 15, 16 and 17 lie on either side of 16, and 256 and 300 are followed by a far longer word.
    // Two is the smallest count at which inner letters can be alike at all.
    for (const std::size_t n : {2u, 3u, 15u, 16u, 17u, 256u, 300u, 5000u}) {
        const std::string text = alikeText(GetParam(), n);
        // Twenty seeds up to 300 letters but only two at 5000, which keeps the long words cheap: 7
        // × 20 + 2 = 142 seeds and lengths for each row.
        for (std::uint32_t seed = 1; seed <= (n > 300 ? 2u : 20u); ++seed) {
            setRandomSeed(seed);
            // Computed once and compared twice below. Nothing may touch the global random state
            // between here and the last randomSeed() of this round, or both state checks would
            // compare with the wrong end.
            const std::string literal = literalAlikePass(GetParam(), text);
            Generator gen(seed);
            // An ASSERT, so the first wrong text ends the test for this row instead of repeating
            // long mismatches for the remaining seeds and lengths.
            ASSERT_EQ(fastAlikePass(GetParam(), text, gen), literal)
                << n << " letters, seed " << seed;
            // Equal text is not enough: the alike word looks the same after any number of draws.
            // The state left behind also shows a difference that the later words happened not to
            // reveal.
            EXPECT_EQ(gen.seed(), randomSeed()) << "the draws differ";
            // A fresh generator from the same seed, since gen has already moved on through the
            // direct pass.
            Generator stepped(seed);
            EXPECT_EQ(steppedAlikePass(GetParam(), text, stepped), literal);
            EXPECT_EQ(stepped.seed(), randomSeed());
        }
    }
}

// "b", "a", "c" appears under both rules, so the same word goes through each pass. The other
// Unicode rows use letters of two or three bytes, and one whose repeated unit is a letter with its
// accent while the last letter is the bare one.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlikeLetters,
    ::testing::Values(
        AlikeCase{"AsciiLetter", LetterRule::ascii, "b", "a", "c"},
        AlikeCase{"AsciiLetterBeforeAnS", LetterRule::ascii, "z", "o", "s"},
        AlikeCase{"AsciiLetterUnderTheUnicodeRule", LetterRule::unicode, "b", "a", "c"},
        AlikeCase{"CyrillicLetter", LetterRule::unicode, "\u0414", "\u0430", "\u044F"},
        AlikeCase{"LetterWithACombiningAccent", LetterRule::unicode, "d", "e\u0301", "e"},
        AlikeCase{"ThaiLetter", LetterRule::unicode, "\u0E01", "\u0E02", "\u0E04"},
        AlikeCase{"HangulSyllable", LetterRule::unicode, "\uD55C", "\uAD6D", "\uC5B4"}),
    quiffle::testing::rowName);

// A set of options with the outputs recorded for it. There is no literal reference in this test,
// so the recorded text is the only standard.
struct OptionsCase
{
    const char *name;
    LetterRule rule;
    MovableLetters only;
    // A percentage, copied to sharePercent. At 60 some words are left alone: "automobile" stays
    // whole for all three seeds, while "scrambled" changes for each.
    int share;
    int minimumLength;
    std::array<const char *, 3> outputs; // for the seeds below, recorded before the draws were
                                         // made at once
};

// Matched by position with outputs, so reordering the seeds or changing their number means doing
// the same in every row. The last one is above 2147483647 and needs the unsigned type.
constexpr std::array<std::uint32_t, 3> recordedSeeds = {1, 42, 4000000000u};

// Five alike words, then words that can change. The alike ones read the same in every recorded
// output, so only the later words can reveal wrong draws. Any edit here makes all the recorded
// outputs stale.
const char *const optionsText =
    "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
    "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
    "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
    "\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then education, automobile and "
    "communication change as usual, in scrambled sentences everywhere";

class AlikeLettersWithOptions : public ::testing::TestWithParam<OptionsCase>
{
};

TEST_P(AlikeLettersWithOptions, KeepTheRecordedOutput)
{
    ScrambleOptions options;
    options.only = GetParam().only;
    options.sharePercent = GetParam().share;
    options.minimumLength = GetParam().minimumLength;
    for (std::size_t i = 0; i < recordedSeeds.size(); ++i) {
        // Each seed starts with a new generator and a new run, so no draws carry over from one
        // recorded output to the next.
        Generator gen(recordedSeeds[i]);
        OptionsRun run(options, GetParam().rule, nullptr, false, gen);
        // An EXPECT, so one wrong seed still lets the other two report, which helps tell a general
        // change from one that depends on the draws.
        EXPECT_EQ(scrambleTextWithOptions(optionsText, run), GetParam().outputs[i])
            << "seed " << recordedSeeds[i];
    }
}

// In the first output of "AsciiVowels", "education" becomes "educitaon": a and i trade places and
// d, c, t stay. In the first of "UnicodeConsonants" it becomes "etudacion": d, c, t turn into t,
// d, c and the vowels stay.
INSTANTIATE_TEST_SUITE_P(
    Rows, AlikeLettersWithOptions,
    ::testing::Values(
        OptionsCase{
            "AsciiVowels",
            LetterRule::ascii,
            MovableLetters::vowels,
            100,
            4,
            {"baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then educitaon, "
             "autimobole and cummonicitaon change as usaul, in scremblad sentences everywhere",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then educotain, "
             "aotumibole and camminucotion change as usaul, in scremblad sentences everywhere",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then edocitaun, "
             "aitomubole and cimmonocatuin change as usaul, in scremblad sentences everywhere"}},
        OptionsCase{
            "UnicodeConsonants",
            LetterRule::unicode,
            MovableLetters::consonants,
            100,
            4,
            {"baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then etudacion, "
             "aumotobile and contumimacion cgahne as usual, in smcablred sectennes everyrwehe",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then ecudation, "
             "aumotolibe and coctumimanion chagne as usual, in srlacbmed setcennes ereryvwehe",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then etudacion, "
             "aubomotile and comnucimation chagne as usual, in smralcbed setnences erewyvhere"}},
        OptionsCase{
            "UnicodeShare",
            LetterRule::unicode,
            MovableLetters::any,
            60,
            2,
            {"baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then etcduoian, "
             "automobile and canomimoucitn change as usual, in scarelbmd snneetces everywhere",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then etcdaiuon, "
             "automobile and cumocmoaitinn change as uuasl, in smbracled sncnetees ehrrevwyee",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then education, "
             "automobile and communication change as uuasl, in slmrebcad sentcenes ewrveyehre"}},
        OptionsCase{
            "UnicodeVowels",
            LetterRule::unicode,
            MovableLetters::vowels,
            100,
            4,
            {"baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then edocitaun, "
             "aotimobule and cumminocation change as usaul, in scremblad sentences everywhere",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then edacitoun, "
             "aotumibole and cimmunacotion change as usaul, in scremblad sentences everywhere",
             "baaaaaaaaaaaaaaaaaaaaaaaaaaaaaac zoooooooooooooooooooooooooooooos "
             "brrrrrrrrrrrrrrrrrrrrrrrrrrrrrrt Даааааааааааааааааааааааааааааая "
             "de\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301"
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e: then edacotiun, "
             "aotimobule and cimmunocotian change as usaul, in scremblad sentences everywhere"}}),
    quiffle::testing::rowName);

} // namespace
