// The recipe's table: every field goes through quiffle-cli's flag, the settings
// file and the answer key's header and comes back as it was.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/engine/csvkey.h"
#include "core/engine/recipefields.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

struct RecipeRow
{
    const char *name;
    Recipe recipe;
};

Recipe with(void (*change)(Recipe &))
{
    Recipe recipe;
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
    Recipe back;
    for (const RecipeField &field : recipeFields())
        EXPECT_TRUE(read(field, back)) << field.flag << " from " << field.format(from);
    return back;
}

TEST_P(RecipeFields, RoundTripThroughTheFlagTheSettingsAndTheKey)
{
    const Recipe &recipe = GetParam().recipe;
    EXPECT_EQ(readBack(recipe,
                       [&](const RecipeField &f, Recipe &r) {
                           // A flag the recipe does not use is not given.
                           return !f.repeated(recipe) || f.parse(f.format(recipe), r);
                       }),
              recipe)
        << "through the flag";
    EXPECT_EQ(
        readBack(recipe, [&](const RecipeField &f,
                             Recipe &r) { return readSetting(f, settingValue(f, recipe), r); }),
        recipe)
        << "through the settings";

    const std::string header = answerKeyHeader("quiffle-cli 1", recipe, *recipe.seed);
    EXPECT_EQ(readBack(recipe,
                       [&](const RecipeField &f, Recipe &r) {
                           const std::string name = "# " + std::string(f.flag) + ": ";
                           const std::size_t at = header.find("\r\n" + name);
                           if (at == std::string::npos)
                               return false;
                           const std::size_t from = at + 2 + name.size();
                           const std::string value =
                               header.substr(from, header.find('\r', from) - from);
                           return (value.empty() && f.isPath) || f.parse(value, r);
                       }),
              recipe)
        << "through the key's header";

    // The "repeat with" line gives the recipe back through the flags it names.
    const std::string repeat = "# repeat with: quiffle-cli ";
    const std::size_t at = header.find(repeat) + repeat.size();
    std::string flags = header.substr(at, header.find('\r', at) - at) + " ";
    Recipe repeated;
    for (std::size_t from = 0; from < flags.size();) {
        const std::size_t end = flags.find(" --", from + 1) == std::string::npos
                                    ? flags.size() - 1
                                    : flags.find(" --", from + 1);
        const std::string flag = flags.substr(from + 2, end - from - 2);
        const std::size_t equals = flag.find('=');
        const RecipeField *field = recipeFieldByFlag(flag.substr(0, equals));
        ASSERT_NE(field, nullptr) << flag;
        EXPECT_TRUE(field->parse(flag.substr(equals + 1), repeated)) << flag;
        from = end + 1;
    }
    EXPECT_EQ(repeated, recipe) << flags;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecipeFields,
    ::testing::Values(RecipeRow{"defaults", with([](Recipe &) {})},
                      RecipeRow{"every_alphabet_and_the_widest_seed", with([](Recipe &r) {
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
                                    r.options.sharePercent = 0;
                                    r.options.minimumLength = 999;
                                    r.options.wordList = "/usr/share/hunspell/en_US.dic";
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

TEST_P(RecipeFieldRefuses, AValueOutsideItsBoundsAndLeavesTheRecipe)
{
    const RecipeField *field = recipeFieldByFlag(GetParam().flag);
    ASSERT_NE(field, nullptr);
    Recipe recipe;
    EXPECT_FALSE(field->parse(GetParam().value, recipe));
    EXPECT_FALSE(readSetting(*field, GetParam().value, recipe));
    EXPECT_EQ(recipe, Recipe{});
}

INSTANTIATE_TEST_SUITE_P(Table, RecipeFieldRefuses,
                         ::testing::Values(BadValue{"seed_too_big", "seed", "4294967296"},
                                           BadValue{"seed_signed", "seed", "-1"},
                                           BadValue{"gap_too_wide", "gap", "3"},
                                           BadValue{"no_length", "min-length", "0"},
                                           BadValue{"share_over", "share", "101"},
                                           BadValue{"unknown_mode", "mode", "twirl"},
                                           BadValue{"unknown_kind", "only", "digits"}),
                         quiffle::testing::rowName);

// The Options dialog's ranges and the help come from the same rows.
TEST(RecipeFields, NumbersHaveTheBoundsTheirParsersKeep)
{
    for (const RecipeField &field : recipeFields()) {
        if (field.least == 0 && field.most == 0)
            continue;
        Recipe recipe;
        EXPECT_TRUE(field.parse(std::to_string(field.least), recipe)) << field.flag;
        EXPECT_TRUE(field.parse(std::to_string(field.most), recipe)) << field.flag;
        EXPECT_FALSE(field.parse(std::to_string(field.most + 1), recipe)) << field.flag;
        EXPECT_NE(field.help.find("--" + std::string(field.flag)), std::string_view::npos);
    }
}

} // namespace
