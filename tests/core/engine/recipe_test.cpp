// The recipe's table: every field goes through quiffle-cli's flag, the settings
// file and the answer key's header and comes back as it was.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/csvkey.h"
#include "core/engine/recipefields.h"
#include "core/settings/profilefile.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

struct RecipeRow
{
    const char *name;
    Recipe recipe;
};

// Builds a row's recipe. The parameter is a plain function pointer, so a row's lambda can capture
// nothing.
Recipe with(void (*change)(Recipe &))
{
    Recipe recipe;
    // The seed is set first because the round trip dereferences recipe.seed for the key's header.
    // The change runs afterwards and may replace it, as the row with the widest seed does.
    recipe.seed = 7;
    change(recipe);
    return recipe;
}

class RecipeFields : public ::testing::TestWithParam<RecipeRow>
{
};

// What a recipe reads back from one field's text, starting from the defaults.
template <class Read> Recipe readBack(const Recipe &from, Read &&read)
{
    // One recipe collects all the fields, so a field that reads back wrongly shows in the caller's
    // comparison. EXPECT_TRUE lets the loop go on, and each field that is refused is reported with
    // the text it was given.
    Recipe back;
    for (const RecipeField &field : recipeFields())
        EXPECT_TRUE(read(field, back)) << field.flag << " from " << field.format(from);
    return back;
}

// The comment lines of a key: each is two CSV fields, "# NAME" and the value, with
// the ' taken off that a value a spreadsheet could take for a formula carries.
std::vector<std::pair<std::string, std::string>> commentLines(const std::string &key)
{
    std::vector<std::pair<std::string, std::string>> lines;
    // The loop ends at the first line that does not open with "# ". After a header that ends in a
    // line break, at equals the size, where compare sees an empty string and ends the loop too.
    for (std::size_t at = 0; key.compare(at, 2, "# ") == 0;) {
        const std::size_t end = key.find("\r\n", at);
        // The "# " and the line break are both left out: for "# seed,7\r\n" end is 8, so six
        // characters from position 2 give "seed,7".
        const std::string line = key.substr(at + 2, end - at - 2);
        // The first comma ends the name; later ones belong to the value.
        const std::size_t comma = line.find(',');
        std::string value = line.substr(comma + 1);
        if (value.starts_with('"')) {
            std::string unquoted;
            // Starting at 1 and stopping before the last character drops the outer quotes.
            for (std::size_t i = 1; i + 1 < value.size(); ++i) {
                unquoted += value[i];
                // Inside a quoted CSV field a quote is written twice, so one is kept and its twin
                // skipped: "a,b ""c""" becomes a,b "c".
                if (value[i] == '"')
                    ++i;
            }
            value = unquoted;
        }
        // This comes after the unquoting, because in a quoted field the ' stands inside the
        // quotes. The pattern -?[0-9]+ may arrive as '-?[0-9]+ and loses its first character here.
        if (value.starts_with('\''))
            value.erase(0, 1);
        lines.emplace_back(line.substr(0, comma), value);
        at = end + 2;
    }
    return lines;
}

// The words of a POSIX shell line, as our quoting writes them.
std::vector<std::string> shellWords(const std::string &line)
{
    // One open word from the start keeps back() valid. It also means that an empty line gives one
    // empty word, so a caller may ask for front() without a check.
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') {
            words.emplace_back();
        } else if (line[i] == '\'') {
            // Everything up to the next ' is taken as it is, spaces and backslashes included, and
            // joins the word already open. So 'it'\''s \w+' is read in three parts that make the
            // one word it's \w+.
            const std::size_t close = line.find('\'', i + 1);
            words.back() += line.substr(i + 1, close - i - 1);
            // The loop's own step then moves past the closing quote.
            i = close;
        } else if (line[i] == '\\') {
            // Outside quotes a backslash gives the next character literally, even a space or a
            // quote.
            words.back() += line[++i];
        } else {
            words.back() += line[i];
        }
    }
    return words;
}

// A recipe read from "--flag=value" words, or a switch's "--flag".
Recipe fromFlags(const std::vector<std::string> &words)
{
    // All the words are parsed into one recipe in their order, so a repeatable flag given several
    // times builds up its list.
    Recipe recipe;
    for (const std::string &word : words) {
        // Only the first = divides flag from value, so --keep-pattern=@x|=y keeps its second one.
        const std::size_t equals = word.find('=');
        // For "--seed=7" equals is 6 and four characters from position 2 give "seed". Without an =
        // it is npos, and the length is then large enough to take the rest of the word.
        const RecipeField *field = recipeFieldByFlag(word.substr(2, equals - 2));
        // A fatal ASSERT cannot be used in a function that returns a value, so an unknown flag is
        // reported here and skipped by the test below.
        EXPECT_NE(field, nullptr) << word;
        if (field) {
            // A switch is always parsed from "yes", whatever follows an = in its word.
            EXPECT_TRUE(field->parse(field->isSwitch ? "yes" : word.substr(equals + 1), recipe))
                << word;
        }
    }
    return recipe;
}

// Carries one recipe along four ways and compares it whole after each: separate flags, settings
// values, the key's comment lines, and the command that the key itself suggests for a repeat.
TEST_P(RecipeFields, RoundTripThroughTheFlagTheSettingsAndTheKey)
{
    const Recipe &recipe = GetParam().recipe;
    // A repeatable field may give several values, and each becomes a word of its own. These words
    // go straight to fromFlags, so no shell quoting is involved yet.
    std::vector<std::string> flags;
    for (const RecipeField &f : recipeFields())
        if (f.repeated(recipe)) // a flag the recipe does not use is not given
            for (const std::string &value : fieldValues(f, recipe))
                flags.push_back("--" + std::string(f.flag) + "=" + value);
    EXPECT_EQ(fromFlags(flags), recipe) << "through the flags";
    // settingValue writes a field as text and readSetting parses it again, without a file between
    // them.
    EXPECT_EQ(
        readBack(recipe, [&](const RecipeField &f,
                             Recipe &r) { return readSetting(f, settingValue(f, recipe), r); }),
        recipe)
        << "through the settings";

    // The seed is passed apart from the recipe, so each row of the table must have one.
    const std::string header = answerKeyHeader("quiffle-cli 1", recipe, *recipe.seed);
    Recipe fromHeader;
    std::string repeat;
    for (const auto &[name, value] : commentLines(header)) {
        // The command is only kept here; it is parsed after the loop. Lines whose name is no
        // field's flag are passed over.
        if (name == "repeat with")
            repeat = value;
        const RecipeField *field = recipeFieldByFlag(name);
        // The header also lists paths and lists that are not set, with an empty value. They stay
        // at their defaults rather than being parsed: an empty keep-pattern, for one, is refused.
        if (field && !(value.empty() && (field->isPath || field->repeatable))) {
            EXPECT_TRUE(field->parse(value, fromHeader)) << name << ": " << value;
        }
    }
    EXPECT_EQ(fromHeader, recipe) << "through the key's header";

    // The "repeat with" line gives the recipe back through the flags it names.
    std::vector<std::string> words = shellWords(repeat);
    // If the header had no such line, repeat is empty and front() is an empty word, so the test
    // stops here with a clear failure.
    ASSERT_EQ(words.front(), "quiffle-cli") << repeat;
    // fromFlags takes off two characters for the dashes of each word, so the program's name must
    // go first.
    words.erase(words.begin());
    EXPECT_EQ(fromFlags(words), recipe) << repeat;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecipeFields,
    ::testing::Values(
        RecipeRow{"defaults", with([](Recipe &) {})},
        RecipeRow{"every_alphabet_and_the_widest_seed", with([](Recipe &r) {
                      // The largest 32-bit number, 2^32 - 1; the refused values further down begin
                      // with the next one.
                      r.seed = 4294967295u;
                      r.letters = LetterRule::unicode;
                  })},
        RecipeRow{"substitute_vowels_with_a_gap", with([](Recipe &r) {
                      r.options.mode = ChangeMode::substitute;
                      r.options.gap = 2;
                      r.options.only = MovableLetters::vowels;
                  })},
        RecipeRow{"share_length_and_a_word_list", with([](Recipe &r) {
                      r.options.mode = ChangeMode::swapEnd;
                      // Zero is a share that may be set, unlike a minimum length of 0, which is
                      // refused.
                      r.options.sharePercent = 0;
                      r.options.minimumLength = 999;
                      r.options.wordList = "/usr/share/hunspell/en_US.dic";
                  })},
        RecipeRow{"every_kind_kept", with([](Recipe &r) {
                      r.options.keepKinds = allKeepKinds;
                      r.options.keepCapitalised = true;
                  })},
        RecipeRow{"patterns_and_words_kept", with([](Recipe &r) {
                      // The kinds are single bits joined in one unsigned number.
                      r.options.keepKinds = static_cast<unsigned>(KeepKind::urls) |
                                            static_cast<unsigned>(KeepKind::code);
                      // Each pattern strains a different quoting. The first opens with a minus,
                      // the second has a ', a space and a backslash for the shell, the third a
                      // comma and double quotes for CSV, and the last opens with @ and holds an =.
                      r.options.keepPatterns = {"-?[0-9]+", "it's \\w+", "a,b \"c\"", "@x|=y"};
                      // A path with a comma, a space and an = has to survive the CSV line and the
                      // shell words as well.
                      r.options.keepWords = "/tmp/names, =1+2.txt";
                  })}),
    quiffle::testing::rowName);

struct BadValue
{
    const char *name;
    const char *flag;
    const char *value;
};

class RecipeFieldRefuses : public ::testing::TestWithParam<BadValue>
{
};

// Tries the same text as a flag and as a setting on one recipe. The last comparison with a default
// recipe shows that neither refusal left part of the value behind.
TEST_P(RecipeFieldRefuses, AValueOutsideItsBoundsAndLeavesTheRecipe)
{
    const RecipeField *field = recipeFieldByFlag(GetParam().flag);
    // The lines below dereference the field, so a misspelt flag in a row must stop the test.
    ASSERT_NE(field, nullptr);
    Recipe recipe;
    EXPECT_FALSE(field->parse(GetParam().value, recipe));
    EXPECT_FALSE(readSetting(*field, GetParam().value, recipe));
    EXPECT_EQ(recipe, Recipe{});
}

// Numbers lie just outside their range: 4294967296 is 2^32, one more than a seed can hold. In
// "urls,emojis" the first kind is valid, so a parser that stored it before reaching the second
// would change the recipe and fail. RE2 has no lookbehind, which is why that pattern is refused.
INSTANTIATE_TEST_SUITE_P(Table, RecipeFieldRefuses,
                         ::testing::Values(BadValue{"seed_too_big", "seed", "4294967296"},
                                           BadValue{"seed_signed", "seed", "-1"},
                                           BadValue{"gap_too_wide", "gap", "3"},
                                           BadValue{"no_length", "min-length", "0"},
                                           BadValue{"share_over", "share", "101"},
                                           BadValue{"unknown_mode", "mode", "twirl"},
                                           BadValue{"unknown_kind", "only", "digits"},
                                           BadValue{"unknown_span", "keep", "urls,emojis"},
                                           BadValue{"unclosed_group", "keep-pattern", "(a|b"},
                                           BadValue{"lookbehind", "keep-pattern", "(?<=a)b"}),
                         quiffle::testing::rowName);

struct PatternMessage
{
    const char *name;
    const char *pattern;
    const char *message;
};

class KeepPatternRefused : public ::testing::TestWithParam<PatternMessage>
{
};

// A pattern that cannot be used is refused with RE2's reason, or ours.
TEST_P(KeepPatternRefused, WithTheReason)
{
    // invalidValueMessage needs the field and the refused text only, so the reason does not have
    // to be stored by the parse before it.
    const RecipeField &field = *recipeFieldByFlag("keep-pattern");
    Recipe recipe;
    EXPECT_FALSE(field.parse(GetParam().pattern, recipe));
    EXPECT_EQ(recipe, Recipe{});
    // For the pattern (a the whole message is: invalid pattern '(a' (missing ): (a).
    EXPECT_EQ(invalidValueMessage(field, GetParam().pattern), std::string("invalid pattern '") +
                                                                  GetParam().pattern + "' (" +
                                                                  GetParam().message + ")");
}

// The unclosed group and the backreference expect RE2's own wording, so a release of RE2 that
// words them otherwise fails these rows. RE2 has no backreferences and reports \1 as an unknown
// escape. The other two reasons are the program's.
INSTANTIATE_TEST_SUITE_P(
    Table, KeepPatternRefused,
    ::testing::Values(PatternMessage{"unclosed", "(a", "missing ): (a"},
                      PatternMessage{"empty", "", "an empty pattern keeps nothing"},
                      PatternMessage{"over_lines", "a\nb",
                                     "a pattern is matched within a line and cannot hold a "
                                     "line break"},
                      PatternMessage{"backreference", "(a)\\1", "invalid escape sequence: \\1"}),
    quiffle::testing::rowName);

// Given again, a repeatable flag adds to what it was given before.
TEST(RecipeFields, RepeatedKeepFlagsAddUp)
{
    // The same recipe is used to the end, and each check builds on the calls before it.
    Recipe recipe;
    EXPECT_TRUE(recipeFieldByFlag("keep")->parse("urls", recipe));
    EXPECT_TRUE(recipeFieldByFlag("keep")->parse("code,emails", recipe));
    // The second call brings two kinds in one value, and the bit of the first call is still set.
    EXPECT_EQ(recipe.options.keepKinds, static_cast<unsigned>(KeepKind::urls) |
                                            static_cast<unsigned>(KeepKind::code) |
                                            static_cast<unsigned>(KeepKind::emails));
    EXPECT_TRUE(recipeFieldByFlag("keep")->parse("all", recipe));
    EXPECT_EQ(recipe.options.keepKinds, allKeepKinds);
    EXPECT_TRUE(recipeFieldByFlag("keep-pattern")->parse("a+", recipe));
    EXPECT_TRUE(recipeFieldByFlag("keep-pattern")->parse("b+", recipe));
    // Patterns are appended, so they stand in the order they were given.
    EXPECT_EQ(recipe.options.keepPatterns, (std::vector<std::string>{"a+", "b+"}));
    // The settings file's value is the whole list.
    EXPECT_TRUE(readSetting(*recipeFieldByFlag("keep"), "hashtags", recipe));
    // All kinds were set before this, so a lone hashtags bit shows that the setting replaced them.
    EXPECT_EQ(recipe.options.keepKinds, static_cast<unsigned>(KeepKind::hashtags));
    // As a setting an empty value clears the list, while the same text given as a flag is refused
    // as an empty pattern.
    EXPECT_TRUE(readSetting(*recipeFieldByFlag("keep-pattern"), "", recipe));
    EXPECT_TRUE(recipe.options.keepPatterns.empty());
}

// The settings file trims its values and takes off the quotes around one: the
// patterns come back from it as they were written.
TEST(RecipeFields, PatternsComeBackFromTheSettingsFileAsTheyWere)
{
    quiffle::testing::TempFolder temp;
    // Both lists are written to this one file under the same setting, so the second write has to
    // replace the first.
    ProfileFile file(temp / "q.ini");
    const std::string exe = (temp / "quiffle").string();
    const RecipeField &field = *recipeFieldByFlag("keep-pattern");
    // The patterns hold what such a file could lose: outer spaces, either kind of quotes around a
    // value, a comma that could pass for a separator, and brackets like those of a section. The
    // first list has one entry, the second checks that several stay apart.
    for (const std::vector<std::string> &patterns :
         {std::vector<std::string>{" spaced out "},
          std::vector<std::string>{"\"quoted\"", " spaced ", "'single'", "a,b", "[x]"}}) {
        Recipe recipe;
        recipe.options.keepPatterns = patterns;
        ASSERT_TRUE(writeSetting(file, field.setting, settingValue(field, recipe)).ok());
        // A fresh recipe, so the patterns compared below can only have come from the file.
        Recipe back;
        EXPECT_TRUE(readSetting(field, readSetting(file, field.setting, exe), back));
        EXPECT_EQ(back.options.keepPatterns, patterns);
    }
}

// The Options dialog's ranges and the help come from the same rows.
TEST(RecipeFields, NumbersHaveTheBoundsTheirParsersKeep)
{
    for (const RecipeField &field : recipeFields()) {
        // Zero for both bounds marks a field that has no numeric range.
        if (field.least == 0 && field.most == 0)
            continue;
        Recipe recipe;
        EXPECT_TRUE(field.parse(std::to_string(field.least), recipe)) << field.flag;
        EXPECT_TRUE(field.parse(std::to_string(field.most), recipe)) << field.flag;
        // The type of most must have room for one more than the largest bound, or the sum would
        // wrap round and could be accepted.
        EXPECT_FALSE(field.parse(std::to_string(field.most + 1), recipe)) << field.flag;
        // The help has to name the flag with its two dashes.
        EXPECT_NE(field.help.find("--" + std::string(field.flag)), std::string_view::npos);
    }
}

} // namespace
