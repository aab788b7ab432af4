// How the recipe's fields of kept spans are read and written, for the table of
// recipefields.cpp: the kinds (given again, they add up), the patterns (a flag each,
// one comma text in the settings file), the words to keep and the capitalised words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/recipe.h"

namespace quiffle::engine::keepfields {

bool parseKeep(std::string_view text, Recipe &recipe);
std::string formatKeep(const Recipe &recipe);
bool parseKeepSetting(std::string_view text, Recipe &recipe);
std::string formatKeepSetting(const Recipe &recipe);

bool parsePattern(std::string_view text, Recipe &recipe);
std::string explainPattern(std::string_view text);
std::string formatPatterns(const Recipe &recipe);
bool parsePatternsSetting(std::string_view text, Recipe &recipe);
std::string formatPatternsSetting(const Recipe &recipe);
std::vector<std::string> patternValues(const Recipe &recipe);

bool parseKeepWords(std::string_view text, Recipe &recipe);
bool parseKeepWordsSetting(std::string_view text, Recipe &recipe);
std::string formatKeepWords(const Recipe &recipe);

bool parseCapitalised(std::string_view text, Recipe &recipe);
std::string formatCapitalised(const Recipe &recipe);
bool parseCapitalisedSetting(std::string_view text, Recipe &recipe);
std::string formatCapitalisedSetting(const Recipe &recipe);

} // namespace quiffle::engine::keepfields
