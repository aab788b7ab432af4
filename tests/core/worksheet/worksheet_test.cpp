// A worksheet's versions: each is its seed's run over the original, its marks stand
// on exactly the words its key names (also where a substituted letter changes a
// word's length in bytes, or a line ends in CR), and its word bank is alphabetical.
#include "core/worksheet/worksheet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/recipefields.h"
#include "core/engine/scramblerun.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::worksheet;

namespace {

// The defaults let a row name only the settings it is about; recipeOf carries them into a recipe
// and leaves its other fields as they are.
struct TextRow
{
    const char *name;
    std::string text;
    LetterRule letters = LetterRule::ascii;
    ChangeMode mode = ChangeMode::shuffle;
    int share = 100;
};

engine::Recipe recipeOf(const TextRow &row)
{
    engine::Recipe recipe;
    recipe.letters = row.letters;
    recipe.options.mode = row.mode;
    recipe.options.sharePercent = row.share;
    return recipe;
}

Request threeVersions()
{
    Request request;
    request.title = "Mixed-up words";
    request.versions = 3;
    return request;
}

class Marks : public ::testing::TestWithParam<TextRow>
{
};

// Putting each key entry's scrambled form in place of its marked original gives the
// version's text, byte for byte: the marks are the changed words and nothing else.
TEST_P(Marks, StandOnTheChangedWordsOfEveryVersion)
{
    const TextRow &row = GetParam();
    const engine::Result<Worksheet> sheet =
        makeWorksheet(row.text, recipeOf(row), 2027, threeVersions());
    ASSERT_TRUE(sheet.ok()) << sheet.message();
    for (const Version &version : sheet->versions) {
        // The two lists are read side by side by index below, so their lengths must agree first.
        // An empty key is refused too, as the loop would then check nothing.
        ASSERT_EQ(version.changed.size(), version.key.size()) << version.letter;
        ASSERT_FALSE(version.key.empty()) << version.letter;
        std::string rebuilt;
        std::size_t at = 0;
        for (std::size_t i = 0; i < version.key.size(); ++i) {
            // Input offsets count bytes in sheet->original and output offsets count bytes in
            // version.text. The two drift apart as soon as a scrambled word differs from its
            // original in byte length.
            const engine::WordSpan &span = version.changed[i];
            EXPECT_EQ(sheet->original.substr(span.input, span.inputLength),
                      version.key[i].original);
            EXPECT_EQ(version.text.substr(span.output, span.outputLength),
                      version.key[i].scrambled);
            EXPECT_EQ(version.key[i].number, i + 1);
            // Copies the untouched stretch before the word, then the scrambled form. With a word
            // of 6 bytes at offset 4, the first 4 bytes are copied and at moves to 10. This needs
            // the spans in ascending order without overlap, since span.input - at is unsigned.
            rebuilt += sheet->original.substr(at, span.input - at) + version.key[i].scrambled;
            at = span.input + span.inputLength;
        }
        // Adds what follows the last changed word. A changed word that had no mark would appear
        // here or in a gap in its original form, and the comparison would fail.
        rebuilt += sheet->original.substr(at);
        EXPECT_EQ(rebuilt, version.text) << version.letter;
    }
}

// Ten equal words with half of them changed can be told apart only by position, not by looking a
// word up. The cut characters are incomplete UTF-8 that the offsets must still count byte by byte.
// In the substitute row a two-byte letter may give way to one of another length, which shifts
// every later output offset.
INSTANTIATE_TEST_SUITE_P(
    Texts, Marks,
    ::testing::Values(
        TextRow{"english_sentences", "The little fox jumped over the sleeping garden wall.\n"
                                     "Reading scrambled words is easier than it looks."},
        TextRow{"lines_ending_in_cr_lf_and_cr",
                "Morning lessons\r\nbegin quickly\rafterwards everybody\r\rcelebrates"},
        TextRow{"a_word_many_times_half_of_them_changed",
                "garden garden garden garden garden garden garden garden garden garden",
                {},
                ChangeMode::swap,
                50},
        TextRow{"a_cut_character_before_the_words",
                "\xC3 caf\xC3\xA9 \xE2\x82 wonderful \xF0\x9F\x98\x80 thinking"},
        TextRow{"cyrillic_under_every_alphabet",
                "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e "
                "\u0434\u0440\u0443\u0437\u044c\u044f",
                LetterRule::unicode},
        TextRow{"substitutes_of_other_byte_lengths",
                "\u00e9l\u00e9phant \u00e9t\u00e9 d\u00e9j\u00e0 r\u00e9fl\u00e9chir "
                "na\u00efvet\u00e9 \u00e9cole \u00e9l\u00e8ves",
                LetterRule::unicode, ChangeMode::substitute}),
    quiffle::testing::rowName);

// The footer's flags make the version's text again with any face of the engine.
TEST(Versions, EachIsMadeAgainFromTheFlagsOfItsFooter)
{
    // The settings are given explicitly so that the flags have to carry them: a flag that went
    // missing would leave its field in the fresh recipe at the default and could change the text.
    engine::Recipe recipe;
    recipe.options.minimumLength = 5;
    recipe.options.sharePercent = 40;
    recipe.options.mode = ChangeMode::swap;
    const std::string text = "Teachers sometimes scramble stories so that pupils practise "
                             "reading carefully, slowly and attentively together.";
    const engine::Result<Worksheet> sheet = makeWorksheet(text, recipe, 7, threeVersions());
    ASSERT_TRUE(sheet.ok());
    ASSERT_EQ(sheet->versions.size(), 3u);
    for (const Version &version : sheet->versions) {
        engine::Recipe again;
        const std::string flags = version.repeatFlags;
        std::size_t at = 0;
        // Splits the flags at single spaces and skips the two characters that lead each one. In
        // "--x=12 --y=3" the first space is at 6, so the flag is "x=12", the name "x" and the
        // value "12", and the next flag starts at 7. For the last flag find returns npos, which
        // min turns into the string's size, and end + 1 then ends the loop.
        while (at < flags.size()) {
            const std::size_t end = std::min(flags.find(' ', at), flags.size());
            const std::string flag = flags.substr(at + 2, end - at - 2);
            const std::size_t equals = flag.find('=');
            const engine::RecipeField *field = engine::recipeFieldByFlag(flag.substr(0, equals));
            ASSERT_NE(field, nullptr) << flag;
            ASSERT_TRUE(field->parse(flag.substr(equals + 1), again)) << flag;
            at = end + 1;
        }
        EXPECT_EQ(again.seed, version.seed);
        // The run starts from the original text, not from another version, and has only the parsed
        // flags to go by.
        EXPECT_EQ(engine::ScrambleRun(again).scramble(text), version.text) << version.letter;
    }
    EXPECT_NE(sheet->versions[0].text, sheet->versions[1].text);
    EXPECT_NE(sheet->versions[1].text, sheet->versions[2].text);
}

// Version B is the same on a sheet of two versions and on one of twenty-six.
TEST(Versions, DoNotDependOnHowManyAreMade)
{
    const std::string text = "Every version of a worksheet keeps its letters wherever it stands.";
    Request two;
    two.versions = 2;
    Request all;
    all.versions = mostVersions;
    const engine::Result<Worksheet> small = makeWorksheet(text, {}, 99, two);
    const engine::Result<Worksheet> large = makeWorksheet(text, {}, 99, all);
    ASSERT_TRUE(small.ok() && large.ok());
    EXPECT_EQ(small->versions[1].text, large->versions[1].text);
    // Version B has index 1, and its seed comes from the base seed 99 and that index. The number
    // of versions takes no part, so both sheets give B the same text.
    EXPECT_EQ(large->versions[1].seed, engine::derivedSeed(99, 0, 1));
    EXPECT_EQ(large->versions.back().letter, 'Z');
}

TEST(WordBank, ListsEachOriginalOnceInAlphabeticalOrder)
{
    EXPECT_EQ(alphabetical({"zebra", "\u00c4pfel", "apple", "Banana", "apple", "banana"}),
              (std::vector<std::string>{"\u00c4pfel", "apple", "banana", "Banana", "zebra"}));
}

struct BadRow
{
    const char *name;
    std::string text;
    int versions;
};

class BadRequest : public ::testing::TestWithParam<BadRow>
{
};

// A refusal must carry a message and not just fail, so that a caller has something to show.
TEST_P(BadRequest, IsRefusedWithAMessage)
{
    Request request;
    request.versions = GetParam().versions;
    const engine::Result<Worksheet> sheet = makeWorksheet(GetParam().text, {}, 1, request);
    EXPECT_FALSE(sheet.ok());
    EXPECT_FALSE(sheet.message().empty());
}

// The counts 0 and 27 lie just outside the range that the letters A to Z allow, and the long text
// is one byte over the limit. Text made only of spaces and breaks is refused because it has no
// words.
INSTANTIATE_TEST_SUITE_P(Requests, BadRequest,
                         ::testing::Values(BadRow{"no_versions", "Some words to read", 0},
                                           BadRow{"more_versions_than_letters",
                                                  "Some words to read", 27},
                                           BadRow{"only_spaces_and_line_breaks", " \r\n\t ", 1},
                                           BadRow{"a_text_longer_than_a_sheet_takes",
                                                  std::string(longestText + 1, 'w'), 1}),
                         quiffle::testing::rowName);

TEST(BadRequest, AWordListThatCannotBeReadIsNamed)
{
    engine::Recipe recipe;
    // The path is meant not to exist. The sheet must then be refused, as versions made without the
    // list would ignore a setting the recipe asks for.
    recipe.options.wordList = "/nonexistent/words.txt";
    const engine::Result<Worksheet> sheet = makeWorksheet("Some words to read", recipe, 1, {});
    ASSERT_FALSE(sheet.ok());
    EXPECT_NE(sheet.message().find("word list"), std::string::npos);
}

} // namespace
