// The options' block walk against the letter-at-a-time pass it stands in for:
// random texts under random option sets give the same bytes, the same key, the
// same words reported to a sink and the generator at the same seed after, at every
// instruction level this processor runs.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/options/answerkey.h"
#include "core/options/chosenwords.h"
#include "core/options/optionspass.h"
#include "core/options/wordlist.h"
#include "core/scramble/blockpass.h"
#include "core/scramble/keysink.h"
#include "core/scramble/random.h"
#include "core/spans/keptspans.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// Words of every length the walk treats apart: too short, short, up to 18 letters,
// up to 64 and longer; words ending in s, of one letter repeated, capitalised; with
// punctuation, line breaks of three kinds and bytes from 0x80 up between them.
std::string randomText(Generator &gen, std::size_t words)
{
    static const char *const between[] = {" ",    " ", ", ",       ".\n",  "\r\n", "\r",
                                          " -- ", "'", "\xC3\xA9", "\xFF", "3",    " @x.org "};
    std::string text;
    for (std::size_t w = 0; w < words; ++w) {
        const std::uint32_t kind = gen.draw(20);
        std::size_t length = 1 + gen.draw(kind == 0 ? 80 : kind < 4 ? 20 : 10);
        const bool alike = gen.draw(15) == 0;
        const char letter = static_cast<char>('a' + gen.draw(26));
        for (std::size_t i = 0; i < length; ++i) {
            char c = alike ? letter : static_cast<char>('a' + gen.draw(26));
            if (gen.draw(12) == 0)
                c = "aeiouy"[gen.draw(6)];
            if (i == 0 && gen.draw(5) == 0)
                c = static_cast<char>(c - 'a' + 'A');
            text += c;
        }
        if (gen.draw(4) == 0)
            text += 's';
        text += between[gen.draw(sizeof between / sizeof *between)];
    }
    return text;
}

ScrambleOptions randomOptions(Generator &gen)
{
    static const int shares[] = {0, 1, 37, 50, 99, 100, 100};
    static const int lengths[] = {1, 2, 3, 4, 4, 5, 6, 9, 20};
    ScrambleOptions options;
    options.mode = static_cast<ChangeMode>(gen.draw(5));
    options.gap = static_cast<int>(gen.draw(ScrambleOptions::widestGap + 1));
    options.sharePercent = shares[gen.draw(sizeof shares / sizeof *shares)];
    options.minimumLength = lengths[gen.draw(sizeof lengths / sizeof *lengths)];
    options.only = static_cast<MovableLetters>(gen.draw(3));
    if (gen.draw(4) == 0)
        options.keepCapitalised = true;
    if (gen.draw(4) == 0)
        options.keepKinds = allKeepKinds;
    return options;
}

// Every field of every word a run reports.
class RecordingSink : public KeySink
{
public:
    void changedWord(const ChangedWord &word) override
    {
        rows += std::to_string(word.line) + ',' + std::to_string(word.column) + ',' +
                std::string(word.original) + ',' + std::string(word.scrambled);
        for (const std::uint32_t end : word.originalEnds)
            rows += ' ' + std::to_string(end);
        rows += ';';
        for (const std::uint32_t end : word.scrambledEnds)
            rows += ' ' + std::to_string(end);
        rows += '\n';
    }
    std::string rows;
};

enum class Key { none, rows, sink };

struct Outcome
{
    std::string text;
    std::string key;
    std::uint32_t seed;
};

// The whole text through the block walk (stepped: a word at a time, the pass the
// walk stands in for).
Outcome run(const std::string &text, const ScrambleOptions &options, const WordList *list,
            const WordList *kept, Key key, bool stepped)
{
    Generator gen(77);
    OptionsRun options_run(options, LetterRule::ascii, list, key == Key::rows, gen);
    const std::unique_ptr<KeepRules> spans =
        options.keepsSpans() ? std::make_unique<KeepRules>(options) : nullptr;
    options_run.keepWords(spans.get(), kept);
    RecordingSink sink;
    if (key == Key::sink)
        options_run.setKeySink(&sink);
    Outcome outcome;
    outcome.text = stepped ? scrambleTextWithOptions(
                                 text, options_run, [](double) {}, [] { return false; })
                           : scrambleTextWithOptions(text, options_run);
    outcome.key = key == Key::sink ? sink.rows : options_run.keyRows();
    outcome.seed = gen.seed();
    return outcome;
}

struct WalkCase
{
    const char *name;
    std::uint32_t seed;
    bool withList;
};

class OptionsWalk : public ::testing::TestWithParam<WalkCase>
{
};

TEST_P(OptionsWalk, GivesTheWordAtATimePassByteForByte)
{
    Generator gen(GetParam().seed);
    for (int round = 0; round < 60; ++round) {
        const std::string text = randomText(gen, 400);
        ScrambleOptions options = randomOptions(gen);
        // A list that holds most words of the text, so that results are refused.
        WordList list;
        if (GetParam().withList) {
            options.wordList = "words";
            const std::string more = randomText(gen, 400);
            for (const std::string *source : {&text, &more}) {
                std::size_t start = 0;
                for (std::size_t i = 0; i <= source->size(); ++i) {
                    if (i < source->size() && isLetter((*source)[i]))
                        continue;
                    if (i > start)
                        list.add(std::string_view(*source).substr(start, i - start));
                    start = i + 1;
                }
            }
        }
        WordList kept;
        if (gen.draw(4) == 0) {
            options.keepWords = "kept";
            kept.add("the");
            kept.add("Program");
        }
        const Key key = static_cast<Key>(gen.draw(3));
        const WordList *listUsed = GetParam().withList ? &list : nullptr;
        const WordList *keptUsed = options.keepWords.empty() ? nullptr : &kept;
        const Outcome walked = run(text, options, listUsed, keptUsed, key, false);
        const Outcome stepped = run(text, options, listUsed, keptUsed, key, true);
        SCOPED_TRACE("round " + std::to_string(round) + ", mode " +
                     std::to_string(static_cast<int>(options.mode)) + ", gap " +
                     std::to_string(options.gap) + ", share " +
                     std::to_string(options.sharePercent) + ", min " +
                     std::to_string(options.minimumLength) + ", only " +
                     std::to_string(static_cast<int>(options.only)));
        ASSERT_TRUE(walked.text == stepped.text);
        ASSERT_TRUE(walked.key == stepped.key);
        ASSERT_EQ(walked.seed, stepped.seed);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OptionsWalk,
                         ::testing::Values(WalkCase{"seed_1", 1, false},
                                           WalkCase{"seed_2", 2, false},
                                           WalkCase{"seed_3", 3, false},
                                           WalkCase{"list_seed_1", 1, true},
                                           WalkCase{"list_seed_2", 2, true}),
                         quiffle::testing::rowName);

struct LevelOption
{
    const char *name;
    ChangeMode mode;
    MovableLetters only;
    int share;
};

class OptionsWalkLevels : public ::testing::TestWithParam<LevelOption>
{
};

// Real text at each instruction level against the stepped pass.
TEST_P(OptionsWalkLevels, AgreeWithTheSteppedPass)
{
    const std::string text = reference::licenceTexts().substr(0, 300'000);
    if (text.empty())
        GTEST_SKIP() << "no licence texts";
    ScrambleOptions options;
    options.mode = GetParam().mode;
    options.only = GetParam().only;
    options.sharePercent = GetParam().share;
    options.minimumLength = 5;
    const Outcome stepped = run(text, options, nullptr, nullptr, Key::rows, true);
    for (const auto level : {detail::BlockLevel::baseline, detail::BlockLevel::byteShuffle,
                             detail::BlockLevel::countBits}) {
        if (!detail::blockLevelRuns(level))
            continue;
        // The walk at this level over whole words, as a piece hands them.
        class Plain final : public detail::WordChoices
        {
        public:
            explicit Plain(const ScrambleOptions &o) : WordChoices(o, nullptr, false, false) {}
            bool kept(const char *, std::size_t) override { return false; }
            void changeSlowly(char *word, std::size_t length) override
            {
                slowWords.push_back(std::string(word, length));
            }
            void changed(const char *, std::size_t, const char *) override {}
            std::vector<std::string> slowWords;
        };
        if (options.mode == ChangeMode::substitute)
            continue; // every word goes to the changer
        Plain choices(options);
        Generator gen(77);
        std::string out = text;
        detail::scrambleChosenWords(level, out.data(), out.size(), gen, choices);
        if (!choices.slowWords.empty())
            continue; // a word the walk leaves to the changer: compared above through the run
        EXPECT_TRUE(out == stepped.text) << static_cast<int>(level);
        EXPECT_EQ(gen.seed(), stepped.seed) << static_cast<int>(level);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionsWalkLevels,
    ::testing::Values(
        LevelOption{"shuffle_half", ChangeMode::shuffle, MovableLetters::any, 50},
        LevelOption{"consonants", ChangeMode::shuffle, MovableLetters::consonants, 100},
        LevelOption{"vowels_share", ChangeMode::shuffle, MovableLetters::vowels, 70},
        LevelOption{"swap", ChangeMode::swap, MovableLetters::any, 100},
        LevelOption{"swap_start", ChangeMode::swapStart, MovableLetters::any, 100},
        LevelOption{"swap_end_vowels", ChangeMode::swapEnd, MovableLetters::vowels, 90}),
    quiffle::testing::rowName);

// The key's places over long random texts of ASCII, the three line breaks and
// UTF-8 whole and cut short: sixteen bytes at once where they are ASCII, the same
// place as a byte at a time and as in random pieces.
TEST(KeyPlaces, AreThoseOfAByteAtATime)
{
    static const char *const pieces[] = {"a",
                                         "bc ",
                                         "\n",
                                         "\r",
                                         "\r\n",
                                         "\n\r",
                                         "\r\r\n",
                                         "0123456789abcdef",
                                         "\xC3\xA9",
                                         "\xE2\x82\xAC",
                                         "\xF0\x9F\x98\x80",
                                         "\xE2\x82",
                                         "\x80",
                                         "\xFF"};
    Generator gen(3);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const std::uint32_t kinds = 1 + gen.draw(sizeof pieces / sizeof *pieces);
        while (text.size() < 2000)
            text += pieces[gen.draw(gen.draw(3) == 0 ? kinds : 3)];
        TextPosition whole;
        whole.advance(text.data(), text.size());
        TextPosition bytes;
        TextPosition cut;
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t n = std::min<std::size_t>(1 + gen.draw(40), text.size() - i);
            cut.advance(text.data() + i, n);
            for (const std::size_t end = i + n; i < end; ++i)
                bytes.advance(text.data() + i, 1);
            ASSERT_EQ(cut.line(), bytes.line()) << round << " at " << i;
            ASSERT_EQ(cut.nextColumn(), bytes.nextColumn()) << round << " at " << i;
        }
        ASSERT_EQ(whole.line(), bytes.line()) << round;
        ASSERT_EQ(whole.nextColumn(), bytes.nextColumn()) << round;
        ASSERT_EQ(cut.line(), bytes.line()) << round;
        ASSERT_EQ(cut.nextColumn(), bytes.nextColumn()) << round;
    }
}

} // namespace
