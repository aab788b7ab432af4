// The fields of a recipe, one row each: the flag quiffle-cli takes, the settings key
// the window keeps it under, its lines in --help, its bounds, and how its value is
// read and written. The command line, the settings, the answer key's header, the
// "repeat with" line, the help and the Options dialog's ranges all loop over it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/recipe.h"
#include "core/settings/settingskeys.h"

namespace quiffle::engine {

struct RecipeField
{
    // The long flag without its dashes; the key header's name too.
    std::string_view flag;
    char shortFlag; // '\0': none
    const SettingKey &setting;
    // Its lines in --help, the flag's column included.
    std::string_view help;
    // The message for a value that cannot be read: "<invalid> '<value>'<expected>".
    std::string_view invalid;
    std::string_view expected;
    // A number's bounds; both 0 for a named value.
    int least;
    int most;
    // Reads the flag's value into the recipe; false when it is not a valid one.
    bool (*parse)(std::string_view text, Recipe &recipe);
    // The value as the flag takes it ("" for a seed that is not set).
    std::string (*format)(const Recipe &recipe);
    // The settings file's spelling, where it is not the flag's (null: the same).
    bool (*parseSetting)(std::string_view text, Recipe &recipe);
    std::string (*formatSetting)(const Recipe &recipe);
    // Whether the "repeat with" line needs the flag for this recipe.
    bool (*repeated)(const Recipe &recipe);
    // Whether the value is a path to be quoted for a shell.
    bool isPath;
    // The first group is the run's; the second, which words change and how.
    bool changesWords;
    // A flag without a value: given, it is parse("yes"); format() gives "yes" or "no".
    bool isSwitch = false;
    // A flag that may be given again: parse() adds each value to the ones before (so
    // a recipe read from flags starts from the defaults). The settings file keeps
    // them all in one value, read back whole.
    bool repeatable = false;
    // The values to give the flag for this recipe, one flag each; null: format()'s.
    std::vector<std::string> (*values)(const Recipe &recipe) = nullptr;
    // What follows the value in the usage message, where `expected` is not enough.
    std::string (*explain)(std::string_view value) = nullptr;
};

std::span<const RecipeField> recipeFields();

const RecipeField *recipeFieldByFlag(std::string_view flag);
const RecipeField *recipeFieldByShortFlag(char flag);

// The field's value in the settings file's spelling, and read back from it; a value
// that cannot be read leaves the recipe as it was and returns false.
std::string settingValue(const RecipeField &field, const Recipe &recipe);
bool readSetting(const RecipeField &field, std::string_view text, Recipe &recipe);

// The field's values for this recipe: format()'s, or one per value of a repeated flag
// (none when it has none).
std::vector<std::string> fieldValues(const RecipeField &field, const Recipe &recipe);

// The usage message for a value the field does not take.
std::string invalidValueMessage(const RecipeField &field, std::string_view value);

// quiffle-cli's flags that repeat a run of this recipe from `seed`: every field in
// the table's order, the defaults too, but those the recipe does not use; each
// value a word for a POSIX shell.
std::string repeatFlags(const Recipe &recipe, std::uint32_t seed);

// A word for a POSIX shell: as it is when it holds only safe characters, otherwise
// in single quotes.
std::string shellQuoted(std::string_view text);

// The help lines of one group of fields, in the table's order.
std::string fieldsHelp(bool changesWords);

} // namespace quiffle::engine
