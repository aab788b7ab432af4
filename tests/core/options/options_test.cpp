// The options beyond the rule: at their defaults the rule itself, draw for draw;
// otherwise each mode's defining change, the share and minimum length over real
// text, the letters that may move, the word list, and the stream and the key.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unicode/uchar.h>

#include <gtest/gtest.h>

#include "core/letters/unicodescrambler.h"
#include "core/options/answerkey.h"
#include "core/options/letterclass.h"
#include "core/options/optionspass.h"
#include "core/options/wordlist.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/text/utf8.h"
#include "tests/support/licencetexts.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// Seeding comes first, so the same text, options and seed give the same result however many calls
// ran before. The run is told to gather key rows only when the caller passes a place for them. The
// shared generator is left where the pass stopped, which the test of the defaults reads back with
// randomSeed().
std::string scrambled(std::string_view text, const ScrambleOptions &options, LetterRule rule,
                      std::uint32_t seed, const WordList *list = nullptr,
                      std::string *key = nullptr)
{
    setRandomSeed(seed);
    OptionsRun run(options, rule, list, key != nullptr);
    std::string out = scrambleTextWithOptions(text, run);
    if (key)
        *key = run.keyRows();
    return out;
}

// One element per character, so that places in two texts can be compared by index. A byte that
// begins no valid sequence becomes an element of its own value and the index moves on by one, so
// malformed text still ends the loop: "\xFFa" gives two elements, 0xFF and 'a'.
std::u32string codePoints(std::string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t n = utf8Sequence(text, i, c);
        // The step through unsigned char matters where char is signed: there the byte 0xFF is -1
        // and would widen to 0xFFFFFFFF instead of 0xFF.
        out += n == 0 ? static_cast<char32_t>(static_cast<unsigned char>(text[i])) : c;
        i += n == 0 ? 1 : n;
    }
    return out;
}

// Gives an empty string when the pipe can't be opened. The exit status of gzip is not looked at,
// so the caller judges the text itself.
std::string gunzipPage(const std::filesystem::path &file)
{
    std::string text;
    const std::string command = "gzip -dc '" + file.string() + "'";
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        // fread returns 0 at the end of the output and on an error, and either ends the loop. The
        // count n has to go to append because the buffer holds no terminating zero.
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// Russian as the translated manual pages write it (manpages-ru), about `bytes` of it.
std::string russianText(std::size_t bytes)
{
    const std::filesystem::path folder = "/usr/share/man/ru";
    std::vector<std::filesystem::path> files;
    // With an error code the iterator's constructor doesn't throw for a missing folder but yields
    // the end iterator. The text then stays empty and the tests that need it skip.
    std::error_code missing;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, missing);
         it != std::filesystem::recursive_directory_iterator(); ++it)
        if (it->path().extension() == ".gz")
            files.push_back(it->path());
    // A directory is listed in no promised order. Sorting makes the chosen pages, and so the text
    // under a fixed seed, the same from run to run on one machine.
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto &file : files) {
        // The size is checked before a page is added and pages go in whole, so the result can run
        // past `bytes` by part of a page, or fall short when few pages are installed. Callers that
        // need a limit cut it themselves.
        if (text.size() >= bytes)
            break;
        const std::string page = gunzipPage(file);
        if (isValidUtf8(page))
            text += page;
    }
    return text;
}

// May be empty or short where the texts aren't installed, so callers check for 100'000 bytes
// before relying on it.
std::string realTextFor(LetterRule rule)
{
    return rule == LetterRule::ascii ? reference::licenceTexts() : russianText(400'000);
}

// --- Defaults ---------------------------------------------------------------

struct RuleCase
{
    const char *name;
    LetterRule rule;
};

class DefaultOptions : public ::testing::TestWithParam<RuleCase>
{
};

// The options' pass with every option at its default (and a key, which only that
// pass writes) gives the rule's bytes and leaves the generator where the rule does.
TEST_P(DefaultOptions, AreTheRuleByteForByte)
{
    const LetterRule rule = GetParam().rule;
    const std::string text = realTextFor(rule);
    if (text.size() < 100'000)
        GTEST_SKIP() << "no real text installed for this rule";
    setRandomSeed(2024);
    const std::string expected =
        rule == LetterRule::ascii ? ScrambleText(text) : scrambleUnicodeText(text);
    // Has to be read here, before scrambled() sets the seed to 2024 again and moves the same
    // generator.
    const std::uint32_t seedAfter = randomSeed();
    std::string key;
    const std::string got = scrambled(text, ScrambleOptions{}, rule, 2024, nullptr, &key);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts, which are at least
    // 100'000 bytes long.
    EXPECT_TRUE(got == expected);
    // Equal bytes alone would not show an extra draw made after the last changed word. The
    // generator's final state does.
    EXPECT_EQ(randomSeed(), seedAfter);
    EXPECT_GT(key.size(), 10'000u);
}

// GoogleTest takes the row names from rowName and requires them to be unique in a table and made
// of letters, digits and underscores. A new row needs a name that keeps to this.
INSTANTIATE_TEST_SUITE_P(Rules, DefaultOptions,
                         ::testing::Values(RuleCase{"ascii", LetterRule::ascii},
                                           RuleCase{"unicode", LetterRule::unicode}),
                         quiffle::testing::rowName);

// --- Each mode's change -------------------------------------------------------

std::vector<std::size_t> changedPlaces(const std::u32string &a, const std::u32string &b)
{
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            places.push_back(i);
    return places;
}

using Invariant =
    std::function<void(const std::u32string &in, const std::u32string &out, std::uint32_t seed)>;

struct ModeCase
{
    const char *name;
    ChangeMode mode;
    int gap;
    LetterRule rule;
    std::vector<std::string> words; // letters of one code point each, none of them y
    // Called once for each word and seed with both texts decoded. It returns nothing and reports
    // through GoogleTest's macros, so a failed ASSERT in it leaves the check but not the test's
    // loops.
    Invariant holds;
};

class Modes : public ::testing::TestWithParam<ModeCase>
{
};

// Exactly two inner letters `gap` apart trade places.
Invariant swapsTwoInner(int gap)
{
    return [gap](const std::u32string &in, const std::u32string &out, std::uint32_t) {
        // The first and last letters stay, and a pair with `gap` letters between covers gap + 2
        // places, so a word needs gap + 4 letters. WORDS has five: at gap 1 its one pair is O and
        // D, and at gap 2 it must come back unchanged.
        if (in.size() < static_cast<std::size_t>(gap) + 4) {
            EXPECT_TRUE(in == out) << "no two inner letters that far apart";
            return;
        }
        const std::vector<std::size_t> places = changedPlaces(in, out);
        // Trading two equal letters would show as no change. The words used with this check have
        // no equal inner letters at the distances they are tried with, so two places differ
        // whichever pair is drawn. It is an ASSERT because the lines below index both places.
        ASSERT_EQ(places.size(), 2u);
        // `gap` counts the letters between, so the indices differ by one more: places 2 and 4 have
        // a gap of 1.
        EXPECT_EQ(places[1] - places[0], static_cast<std::size_t>(gap) + 1);
        EXPECT_GE(places[0], 1u);
        EXPECT_LE(places[1], in.size() - 2);
        EXPECT_EQ(out[places[0]], in[places[1]]);
        EXPECT_EQ(out[places[1]], in[places[0]]);
    };
}

// The result does not hang on the seed: scrambling must become csrambling at the start or
// scramblign at the end. Letters take their case along, so Brought becomes rBought. The word needs
// two letters or more, since size() - 2 would wrap below that.
Invariant outerTraded(bool start)
{
    return [start](const std::u32string &in, const std::u32string &out, std::uint32_t) {
        std::u32string expected = in;
        const std::size_t first = start ? 0 : in.size() - 2;
        std::swap(expected[first], expected[first + 1]);
        EXPECT_TRUE(out == expected);
    };
}

// ICU's test is used because the words include capitals outside ASCII, such as Ü and Θ.
bool isUpper(char32_t c)
{
    return u_isupper(static_cast<UChar32>(c)) != 0;
}

// The places a swap with the same seed would trade, each letter replaced by one
// of its kind and case.
Invariant substituted(int gap, LetterRule rule)
{
    return [gap, rule](const std::u32string &in, const std::u32string &out, std::uint32_t seed) {
        ASSERT_EQ(in.size(), out.size());
        std::string word;
        // The check is handed code points while scrambled() takes UTF-8, so the word is encoded
        // again before the swap is run on it.
        for (const char32_t c : in)
            appendUtf8(word, c);
        ScrambleOptions swap;
        swap.mode = ChangeMode::swap;
        swap.gap = gap;
        // This sets the shared generator back to `seed`, which disturbs nothing: `out` is already
        // made, and the next word seeds afresh.
        const std::u32string swappedWord = codePoints(scrambled(word, swap, rule, seed));
        const std::vector<std::size_t> places = changedPlaces(in, out);
        // Equality holds only when both letters of the pair have a substitute. A y has none, hence
        // the bar on y in the words of ModeCase.
        EXPECT_EQ(places, changedPlaces(in, swappedWord));
        for (const std::size_t p : places) {
            EXPECT_EQ(letterClass(out[p]), letterClass(in[p]));
            EXPECT_EQ(isUpper(out[p]), isUpper(in[p]));
            std::string a, b;
            appendUtf8(a, in[p]);
            appendUtf8(b, out[p]);
            // The substitute takes as many UTF-8 bytes as the letter it replaces, so the text
            // keeps its length in bytes. An ü, with two bytes, can't turn into a one-byte a.
            EXPECT_EQ(a.size(), b.size());
        }
    };
}

TEST_P(Modes, MakeTheirDefiningChange)
{
    const ModeCase &c = GetParam();
    ScrambleOptions options;
    options.mode = c.mode;
    options.gap = c.gap;
    for (const std::string &word : c.words) {
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // Each call reseeds, so the word and seed in the trace are enough to repeat a failure
            // alone.
            SCOPED_TRACE(word + " seed " + std::to_string(seed));
            const std::string out = scrambled(word, options, c.rule, seed);
            c.holds(codePoints(word), codePoints(out), seed);
        }
    }
}

// WORDS is all capitals and, with five letters, too short for a swap at gap 2, so it reaches the
// branch where nothing may change. The other three are long enough for all three gaps.
const std::vector<std::string> latinWords{"scrambling", "understand", "Brought", "WORDS"};
const std::vector<std::string> otherWords{"программирование", "Übersetzung", "Θεσσαλονίκη",
                                          "Ärztekammer"};

// A row states its gap twice, once for the pass and once inside its check, and the substitute rows
// state their rule twice as well. The two must agree: substituted() runs its comparison swap with
// its own copies, and a mismatch would compare different draws.
INSTANTIATE_TEST_SUITE_P(
    Table, Modes,
    ::testing::Values(
        ModeCase{"swap_gap0", ChangeMode::swap, 0, LetterRule::ascii, latinWords, swapsTwoInner(0)},
        ModeCase{"swap_gap1", ChangeMode::swap, 1, LetterRule::ascii, latinWords, swapsTwoInner(1)},
        ModeCase{"swap_gap2", ChangeMode::swap, 2, LetterRule::ascii, latinWords, swapsTwoInner(2)},
        ModeCase{"swap_gap1_unicode", ChangeMode::swap, 1, LetterRule::unicode, otherWords,
                 swapsTwoInner(1)},
        ModeCase{"swap_start", ChangeMode::swapStart, 0, LetterRule::ascii, latinWords,
                 outerTraded(true)},
        ModeCase{"swap_end", ChangeMode::swapEnd, 0, LetterRule::ascii, latinWords,
                 outerTraded(false)},
        ModeCase{"swap_end_unicode", ChangeMode::swapEnd, 0, LetterRule::unicode, otherWords,
                 outerTraded(false)},
        ModeCase{"substitute_gap0", ChangeMode::substitute, 0, LetterRule::ascii, latinWords,
                 substituted(0, LetterRule::ascii)},
        ModeCase{"substitute_gap2", ChangeMode::substitute, 2, LetterRule::ascii, latinWords,
                 substituted(2, LetterRule::ascii)},
        ModeCase{"substitute_unicode", ChangeMode::substitute, 1, LetterRule::unicode, otherWords,
                 substituted(1, LetterRule::unicode)}),
    quiffle::testing::rowName);

// A letter with its marks moves as one under the rule of every alphabet.
TEST(Modes, MoveClustersWhole)
{
    ScrambleOptions options;
    options.mode = ChangeMode::swapStart;
    // The e and the combining acute after it are two code points but one letter to the reader.
    // Trading bare code points would part the accent from its e; here the pair passes the t
    // together.
    EXPECT_EQ(scrambled("e\xCC\x81tude", options, LetterRule::unicode, 1), "te\xCC\x81ude");
    options.mode = ChangeMode::swapEnd;
    // The expected text is split in two literals because a hex escape takes in every hex digit
    // that follows: "\x81f" would be read as one escape and not as the byte 0x81 and an f.
    EXPECT_EQ(scrambled("cafe\xCC\x81", options, LetterRule::unicode, 1), "cae\xCC\x81"
                                                                          "f");
}

// --- Share and minimum length over real text ---------------------------------

struct WordPair
{
    std::string in;
    std::string out;
};

// Word bounds come from `in` alone and the same offsets cut `out`, so both must have the same
// length in bytes and words must stay where they were. For "ab, cd" the pairs are the two bytes at
// 0 and the two at 4.
std::vector<WordPair> asciiWords(const std::string &in, const std::string &out)
{
    std::vector<WordPair> words;
    for (std::size_t i = 0; i < in.size();) {
        if (!isLetter(in[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < in.size() && isLetter(in[end]))
            ++end;
        words.push_back({in.substr(i, end - i), out.substr(i, end - i)});
        i = end;
    }
    return words;
}

struct ShareCase
{
    const char *name;
    int share;
    int minimumLength;
};

class ShareOfWords : public ::testing::TestWithParam<ShareCase>
{
};

// swap-end changes every word whose last two letters differ, so the changed share
// of those long enough is the share asked for, within three points.
TEST_P(ShareOfWords, LandsNearTheShareAskedFor)
{
    const std::string text = reference::licenceTexts();
    if (text.size() < 100'000)
        GTEST_SKIP() << "no licence texts";
    ScrambleOptions options;
    options.mode = ChangeMode::swapEnd;
    options.sharePercent = GetParam().share;
    options.minimumLength = GetParam().minimumLength;
    const std::string out = scrambled(text, options, LetterRule::ascii, 99);
    std::size_t eligible = 0;
    std::size_t changed = 0;
    for (const WordPair &w : asciiWords(text, out)) {
        const bool longEnough = w.in.size() >= static_cast<std::size_t>(options.minimumLength);
        if (!longEnough) {
            EXPECT_EQ(w.in, w.out) << "too short to change";
            continue;
        }
        // A word such as "all" looks the same whether or not it was chosen, so counting it would
        // pull the measured share down. The length test comes first because size() - 2 wraps for a
        // word of one letter.
        if (w.in.size() < 2 || w.in[w.in.size() - 1] == w.in[w.in.size() - 2])
            continue;
        ++eligible;
        changed += w.in != w.out;
    }
    // Keeps the division below from zero and the sample large enough for the tolerance. If words
    // are chosen independently at 50 percent, 5'000 of them give a standard deviation of about
    // 0.007, so 0.03 is more than four of these.
    ASSERT_GT(eligible, 5'000u);
    const double share = static_cast<double>(changed) / static_cast<double>(eligible);
    EXPECT_NEAR(share, GetParam().share / 100.0, 0.03);
}

// The rows take in both ends, 0 and 100 percent. The last one reaches words of two letters, which
// have no inner letters but can still trade their ends, as "of" to "fo".
INSTANTIATE_TEST_SUITE_P(Table, ShareOfWords,
                         ::testing::Values(ShareCase{"all_of_four_letters", 100, 4},
                                           ShareCase{"forty_of_five_letters", 40, 5},
                                           ShareCase{"ten_of_seven_letters", 10, 7},
                                           ShareCase{"none", 0, 4},
                                           ShareCase{"half_of_two_letters", 50, 2}),
                         quiffle::testing::rowName);

// --- Letters that may move ----------------------------------------------------

struct OnlyCase
{
    const char *name;
    ChangeMode mode;
    MovableLetters only;
    LetterRule rule;
};

class OnlyOneKind : public ::testing::TestWithParam<OnlyCase>
{
};

TEST_P(OnlyOneKind, LeavesEveryOtherLetterInPlace)
{
    const OnlyCase &c = GetParam();
    // The cut is by bytes and may fall inside a Cyrillic letter. codePoints() then gives the
    // leftover byte an element of its own, so input and output can still be compared index by
    // index.
    const std::string text = realTextFor(c.rule).substr(0, 200'000);
    if (text.size() < 100'000)
        GTEST_SKIP() << "no real text installed for this rule";
    ScrambleOptions options;
    options.mode = c.mode;
    options.only = c.only;
    const std::string out = scrambled(text, options, c.rule, 5);
    const std::u32string in = codePoints(text);
    const std::u32string got = codePoints(out);
    ASSERT_EQ(in.size(), got.size());
    const LetterClass moving =
        c.only == MovableLetters::vowels ? LetterClass::vowel : LetterClass::consonant;
    std::size_t moved = 0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The class is that of the input letter. Spaces, digits, punctuation and y are not of the
        // moving kind either, so this also holds everything outside the words in place.
        if (letterClass(in[i]) != moving)
            ASSERT_EQ(in[i], got[i]) << "at " << i;
        else
            moved += in[i] != got[i];
    }
    // Without this a pass that changed nothing at all would satisfy the loop above.
    EXPECT_GT(moved, 1'000u);
}

INSTANTIATE_TEST_SUITE_P(Table, OnlyOneKind,
                         ::testing::Values(OnlyCase{"shuffle_vowels", ChangeMode::shuffle,
                                                    MovableLetters::vowels, LetterRule::ascii},
                                           OnlyCase{"shuffle_consonants", ChangeMode::shuffle,
                                                    MovableLetters::consonants, LetterRule::ascii},
                                           OnlyCase{"swap_vowels", ChangeMode::swap,
                                                    MovableLetters::vowels, LetterRule::ascii},
                                           OnlyCase{"shuffle_vowels_russian", ChangeMode::shuffle,
                                                    MovableLetters::vowels, LetterRule::unicode},
                                           OnlyCase{"swap_consonants_russian", ChangeMode::swap,
                                                    MovableLetters::consonants,
                                                    LetterRule::unicode}),
                         quiffle::testing::rowName);

struct KindCase
{
    const char *name;
    char32_t letter;
    LetterClass kind;
};

class LetterKinds : public ::testing::TestWithParam<KindCase>
{
};

TEST_P(LetterKinds, AreThoseOfTheBaseLetter)
{
    EXPECT_EQ(letterClass(GetParam().letter), GetParam().kind);
}

// Stripping marks is not enough to get these answers: ø has no canonical decomposition in Unicode
// yet counts as a vowel, and й decomposes to и with a breve yet counts as a consonant. Letters of
// neither kind, such as y, ь and ก, stay put when only vowels or only consonants may move.
INSTANTIATE_TEST_SUITE_P(Table, LetterKinds,
                         ::testing::Values(KindCase{"a", U'a', LetterClass::vowel},
                                           KindCase{"B", U'B', LetterClass::consonant},
                                           KindCase{"y", U'y', LetterClass::neither},
                                           KindCase{"Y_acute", U'Ý', LetterClass::neither},
                                           KindCase{"e_acute", U'é', LetterClass::vowel},
                                           KindCase{"U_diaeresis", U'Ü', LetterClass::vowel},
                                           KindCase{"o_slash", U'ø', LetterClass::vowel},
                                           KindCase{"c_cedilla", U'ç', LetterClass::consonant},
                                           KindCase{"e_circumflex_dot_below", U'ệ',
                                                    LetterClass::vowel},
                                           KindCase{"omega_tonos", U'ώ', LetterClass::vowel},
                                           KindCase{"sigma", U'σ', LetterClass::consonant},
                                           KindCase{"yo", U'ё', LetterClass::vowel},
                                           KindCase{"short_i", U'й', LetterClass::consonant},
                                           KindCase{"soft_sign", U'ь', LetterClass::neither},
                                           KindCase{"thai_ko_kai", U'ก', LetterClass::neither},
                                           KindCase{"digit", U'7', LetterClass::neither}),
                         quiffle::testing::rowName);

// --- The word list ------------------------------------------------------------

// "form" has one other arrangement, "from": with it on the list the word stays.
TEST(WordListOption, KeepsAWordWhoseOnlyOtherArrangementIsAWord)
{
    WordList list;
    // Added in capitals while the results are "from" and "From", so the refusals below also show
    // that the list ignores case.
    list.add("FROM");
    for (const ChangeMode mode : {ChangeMode::shuffle, ChangeMode::swap}) {
        ScrambleOptions options;
        options.mode = mode;
        for (std::uint32_t seed = 1; seed <= 30; ++seed) {
            // With f and m fixed, the inner letters "or" have "ro" as their one other order, so
            // each seed must give the same word.
            EXPECT_EQ(scrambled("form", options, LetterRule::ascii, seed), "from");
            EXPECT_EQ(scrambled("Form", options, LetterRule::unicode, seed), "From");
            // The option is set together with passing the list, and cleared at the end of the
            // round so that the next seed starts again without one.
            options.wordList = "list";
            EXPECT_EQ(scrambled("form", options, LetterRule::ascii, seed, &list), "form");
            EXPECT_EQ(scrambled("Form", options, LetterRule::unicode, seed, &list), "Form");
            options.wordList.clear();
        }
    }
}

struct ListCase
{
    const char *name;
    std::string text;
    bool hunspell;
    std::vector<std::string> words;
    std::vector<std::string> notWords;
};

class WordListText : public ::testing::TestWithParam<ListCase>
{
};

TEST_P(WordListText, HoldsItsWordsWithoutCase)
{
    WordList list;
    addWords(GetParam().text, GetParam().hunspell, false, list);
    for (const std::string &w : GetParam().words)
        EXPECT_TRUE(list.contains(w)) << w;
    for (const std::string &w : GetParam().notWords)
        EXPECT_FALSE(list.contains(w)) << w;
}

// The plain row covers a carriage return, outer spaces and a blank line, and shows that the start
// of a word is no match. In the hunspell row the leading count is no word, a slash begins the
// flags unless a backslash precedes it, so and\/or is read as and/or, and what follows a tab is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, WordListText,
    ::testing::Values(
        ListCase{"plain", "from\r\n  Bread \nÉTÉ\n\n", false, {"FROM", "bread", "été"}, {"", "br"}},
        ListCase{"hunspell",
                 "3\nfrom/AB\nand\\/or\nÉté/X\tpo:noun\n",
                 true,
                 {"from", "and/or", "ÉTÉ"},
                 {"3", "from/AB", "and\\/or"}}),
    quiffle::testing::rowName);

TEST(WordListText, ReadsDebiansHunspellDictionary)
{
    const std::string path = "/usr/share/hunspell/en_US.dic";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "hunspell-en-us is not installed";
    WordList list;
    EXPECT_EQ(readWordList(path, list), "");
    EXPECT_GT(list.size(), 40'000u);
    EXPECT_TRUE(list.contains("From"));
    EXPECT_FALSE(list.contains("79013"));
    WordList none;
    EXPECT_NE(readWordList("/nonexistent/list.txt", none), "");
}

// --- Streaming and the key ------------------------------------------------------

std::string mixedPieces()
{
    std::string text = reference::licenceTexts().substr(0, 20'000);
    // Puts a CRLF, a lone CR, letters of several bytes and an accent apart from its letter beside
    // malformed bytes: 0xFF, which UTF-8 doesn't use, and a three-byte sequence that breaks off
    // after two. These are the spots where a cut between pieces could change the reading.
    text += "\r\nПрограммирование — это искусство.\rΘεσσαλονίκη\xFF\xE0\xA0 e\xCC\x81tude\n";
    // russianText() returns whole pages, so the length is cut again here. That cut may leave half
    // a letter at the very end, which the stream then has to deal with in finish().
    text += russianText(20'000).substr(0, 20'000);
    return text;
}

struct StreamCase
{
    const char *name;
    LetterRule rule;
    std::size_t buffer;
};

class OptionsStreamPieces : public ::testing::TestWithParam<StreamCase>
{
};

// The pieces a stream arrives in change neither the output nor the key.
TEST_P(OptionsStreamPieces, GiveTheWholePassAndItsKey)
{
    const std::string text = mixedPieces();
    ScrambleOptions options;
    options.mode = ChangeMode::swap;
    options.gap = 1;
    // Below 100 percent the outcome rests on draws for the words, and the minimum on their full
    // length. A word split between pieces and taken for two would shift the results after it.
    options.sharePercent = 60;
    options.minimumLength = 5;
    std::string wholeKey;
    const std::string whole = scrambled(text, options, GetParam().rule, 11, nullptr, &wholeKey);

    // The whole pass has moved the generator, so it goes back to 11 for the stream to start from
    // the same state.
    setRandomSeed(11);
    OptionsRun run(options, GetParam().rule, nullptr, true);
    OptionsStream stream(GetParam().buffer, run);
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        // The order is room(), fill it, then push() with the number of bytes written. The stream
        // decides how much it takes, and the loop relies on getting room for at least one byte
        // each time. What push() returns is copied out before room() is called again.
        const std::span<char> room = stream.room();
        const std::size_t n = std::min(room.size(), text.size() - at);
        std::copy_n(text.data() + at, n, room.data());
        at += n;
        const std::span<const char> done = stream.push(n);
        out.append(done.data(), done.size());
    }
    // Called once, after the last push. Its bytes belong to the output, and the key is compared
    // only after it.
    const std::span<const char> last = stream.finish();
    out.append(last.data(), last.size());
    EXPECT_TRUE(out == whole);
    EXPECT_TRUE(run.keyRows() == wholeKey);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionsStreamPieces,
                         ::testing::Values(StreamCase{"ascii_1", LetterRule::ascii, 1},
                                           StreamCase{"ascii_7", LetterRule::ascii, 7},
                                           StreamCase{"ascii_4096", LetterRule::ascii, 4096},
                                           StreamCase{"unicode_1", LetterRule::unicode, 1},
                                           StreamCase{"unicode_5", LetterRule::unicode, 5},
                                           StreamCase{"unicode_4096", LetterRule::unicode, 4096}),
                         quiffle::testing::rowName);

struct PositionCase
{
    const char *name;
    std::string text;
    std::uint64_t line;
    // The column the next character would take, counted from 1: after "ab c" it is 5.
    std::uint64_t column;
};

class TextPositions : public ::testing::TestWithParam<PositionCase>
{
};

// Whole or a byte at a time, the same place.
TEST_P(TextPositions, CountLinesAndCharacters)
{
    // One object gets the text in a single call and the other a byte per call, so a CRLF or a
    // letter of several bytes must be carried over from one call to the next.
    TextPosition whole;
    whole.advance(GetParam().text.data(), GetParam().text.size());
    TextPosition bytes;
    for (const char c : GetParam().text)
        bytes.advance(&c, 1);
    for (const TextPosition &p : {whole, bytes}) {
        EXPECT_EQ(p.line(), GetParam().line);
        EXPECT_EQ(p.nextColumn(), GetParam().column);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextPositions,
    ::testing::Values(PositionCase{"empty", "", 1, 1}, PositionCase{"ascii", "ab c", 1, 5},
                      PositionCase{"lf", "ab\ncd", 2, 3}, PositionCase{"crlf", "ab\r\ncd", 2, 3},
                      PositionCase{"cr", "ab\rc", 2, 2}, PositionCase{"cr_cr_lf", "\r\r\n", 3, 1},
                      PositionCase{"two_bytes", "caf\xC3\xA9 ", 1, 6},
                      PositionCase{"four_bytes", "\xF0\x9F\x98\x80x", 1, 3},
                      PositionCase{"cut_short", "\xE0\xA0x", 1, 4},
                      PositionCase{"stray_continuation", "\x80\x80", 1, 3},
                      PositionCase{"surrogate", "\xED\xA0\x80", 1, 4},
                      PositionCase{"pending_at_end", "a\xE2\x82", 1, 4}),
    quiffle::testing::rowName);

TEST(AnswerKey, QuotesFieldsAsRfc4180Does)
{
    std::string row;
    // The comma and the quote make the last field need quotes, and the quote inside is doubled;
    // "plain" stays bare. The row is appended to the string and ends in CR LF.
    appendAnswerKeyRow(row, 3, 7, "plain", "a\"b,c");
    EXPECT_EQ(row, "3,7,plain,\"a\"\"b,c\"\r\n");
}

} // namespace

namespace {

struct ControlCase
{
    const char *name;
    LetterRule rule;
    int gap;
    std::string words; // one a line
};

class SubstitutedLetterControl : public ::testing::TestWithParam<ControlCase>
{
};

// Where each word changed, by position.
std::vector<std::vector<std::size_t>> changedPlaces(const std::string &from, const std::string &to)
{
    const std::u32string a = codePoints(from);
    const std::u32string b = codePoints(to);
    // Starts with one entry, so a text without a line break still has its word. Words that didn't
    // change keep an empty entry, which keeps the numbering equal between two results for the same
    // text: "ab\ncd" against "ab\ndc" gives an empty entry and then 0 and 1.
    std::vector<std::vector<std::size_t>> words(1);
    for (std::size_t i = 0, inWord = 0; i < a.size(); ++i, ++inWord) {
        if (a[i] == U'\n') {
            words.emplace_back();
            // Wraps to the largest value on purpose: the loop's own increment then brings it to 0
            // for the first letter of the next line.
            inWord = static_cast<std::size_t>(-1);
        } else if (a[i] != b[i]) {
            words.back().push_back(inWord);
        }
    }
    return words;
}

// The control changes, in every word of a text, the letters that a swap with the same
// seed trades, each by a letter the word does not hold.
TEST_P(SubstitutedLetterControl, ChangesTheSwapsPositionsWithLettersNotInTheWord)
{
    const ControlCase &c = GetParam();
    ScrambleOptions swap;
    swap.mode = ChangeMode::swap;
    swap.gap = c.gap;
    // Copied from the swap so that the two differ in mode alone, and with the same seed their
    // draws can be compared.
    ScrambleOptions control = swap;
    control.mode = ChangeMode::substitute;
    for (const std::uint32_t seed : {1u, 42u, 20270104u}) {
        const std::string swapped = scrambled(c.words, swap, c.rule, seed);
        const std::string substituted = scrambled(c.words, control, c.rule, seed);
        const auto swapPlaces = changedPlaces(c.words, swapped);
        const auto controlPlaces = changedPlaces(c.words, substituted);
        ASSERT_EQ(swapPlaces.size(), controlPlaces.size());
        std::size_t matched = 0;
        for (std::size_t w = 0; w < swapPlaces.size(); ++w) {
            // A letter of neither kind (y) has no substitute and stays.
            EXPECT_TRUE(std::includes(swapPlaces[w].begin(), swapPlaces[w].end(),
                                      controlPlaces[w].begin(), controlPlaces[w].end()))
                << "word " << w << ", seed " << seed;
            // In lawyer a swap may trade w and y at places 2 and 3. The control then changes only
            // the w, which the test above allows, but it must change something.
            EXPECT_EQ(controlPlaces[w].empty(), swapPlaces[w].empty())
                << "word " << w << ", seed " << seed;
            matched += controlPlaces[w] == swapPlaces[w] && !swapPlaces[w].empty();
        }
        // A control that changed a single letter in each word would pass the two checks above.
        // Asking for the full pair in more than half the words rules that out, while leaving room
        // for those with a y.
        EXPECT_GT(matched, swapPlaces.size() / 2);
        // No substituted letter is one of its word's own.
        std::size_t line = 0;
        const std::u32string original = codePoints(c.words);
        const std::u32string result = codePoints(substituted);
        std::size_t wordStart = 0;
        // Runs one step past the end so that the last word, which has no line break after it, is
        // checked too.
        for (std::size_t i = 0; i <= original.size(); ++i) {
            if (i < original.size() && original[i] != U'\n')
                continue;
            const std::u32string word = original.substr(wordStart, i - wordStart);
            for (std::size_t k = wordStart; k < i; ++k) {
                if (result[k] != original[k]) {
                    // The search covers the whole original word, its fixed first and last letters
                    // included, and is by exact code point.
                    EXPECT_EQ(word.find(result[k]), std::u32string::npos)
                        << "word " << line << " reuses its own letter";
                }
            }
            wordStart = i + 1;
            ++line;
        }
    }
}

// Words need gap + 4 letters to have a pair to trade, and one without a pair doesn't count as
// matched. The shortest at gap 1, motel, has just the five it needs.
INSTANTIATE_TEST_SUITE_P(
    Table, SubstitutedLetterControl,
    ::testing::Values(
        ControlCase{"english_neighbours", LetterRule::ascii, 0,
                    "mother\njudge\ncasino\nanimal\nbridge\nplanet\nwinter\ngarden\nsilver\n"
                    "market\nforest\nkitchen\nletter\nnumber\nperson\nwindow\nsummer\nyellow\n"
                    "doctor\nflower\nbutton\nchurch\ncircle\nengine\nfamily\nfriend\nhunter\n"
                    "island\nlawyer\nmiddle\norange\npocket\nrabbit\nsecond\ntravel\nvalley\n"
                    "wonder\nstudent\nteacher\nmachine"},
        ControlCase{"english_one_between", LetterRule::ascii, 1,
                    "casino\nanimal\nmotel\nbridge\nplanet\nwinter\ngarden\nsilver\nmarket\n"
                    "forest\nkitchen\nletter\nnumber\nperson\nwindow"},
        ControlCase{"russian_every_alphabet", LetterRule::unicode, 0,
                    "\u043c\u043e\u043b\u043e\u043a\u043e\n\u0441\u043e\u0431\u0430\u043a\u0430\n"
                    "\u043a\u043d\u0438\u0433\u0430\u043c\u0438\n\u0434\u0435\u0440\u0435\u0432"
                    "\u043e\n\u0443\u0447\u0438\u0442\u0435\u043b\u044c"}),
    quiffle::testing::rowName);

} // namespace
