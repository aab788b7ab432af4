/*
 * Reads the kept-span fields of a recipe from text and writes them back, with one form for flags
 * and another for the settings file. For kinds and patterns, a flag adds to what the recipe holds,
 * while a setting replaces it. Each parse function that refuses a text returns false and leaves
 * the recipe as it was.
 */
#include "core/engine/keepfields.h"

#include <optional>

#include "core/spans/keptspans.h"
#include "core/text/commatext.h"

namespace quiffle::engine::keepfields {

// Given again, the kinds add up; the settings file keeps the list whole ("" for none).
bool parseKeep(std::string_view text, Recipe &recipe)
{
    const std::optional<unsigned> kinds = parseKeepKinds(text);
    if (!kinds)
        return false;
    recipe.options.keepKinds |= *kinds;
    return true;
}

std::string formatKeep(const Recipe &recipe)
{
    return keepKindsText(recipe.options.keepKinds);
}

bool parseKeepSetting(std::string_view text, Recipe &recipe)
{
    // Empty text gives an optional that holds 0, not an empty optional, so it clears the kinds
    // instead of failing.
    const std::optional<unsigned> kinds = text.empty() ? 0u : parseKeepKinds(text);
    if (!kinds)
        return false;
    recipe.options.keepKinds = *kinds;
    return true;
}

std::string formatKeepSetting(const Recipe &recipe)
{
    return recipe.options.keepKinds == 0 ? std::string() : formatKeep(recipe);
}

bool parsePattern(std::string_view text, Recipe &recipe)
{
    // An empty error text means that the pattern can be used.
    if (!keepPatternError(text).empty())
        return false;
    recipe.options.keepPatterns.emplace_back(text);
    return true;
}

std::string explainPattern(std::string_view text)
{
    return " (" + keepPatternError(text) + ")";
}

std::string formatPatterns(const Recipe &recipe)
{
    return toCommaText(recipe.options.keepPatterns);
}

// The settings file keeps the patterns as one comma text in brackets, as the reopen
// list is kept: its reader trims a value and takes off quotes around it.
std::string formatPatternsSetting(const Recipe &recipe)
{
    return recipe.options.keepPatterns.empty() ? std::string() : "[" + formatPatterns(recipe) + "]";
}

bool parsePatternsSetting(std::string_view text, Recipe &recipe)
{
    // The brackets come off only as a pair, and text without them is read as it stands. The size
    // is tested first because front() needs a character.
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    // The patterns gather in a copy, so a bad one halfway through the list leaves the recipe
    // whole.
    Recipe read = recipe;
    read.options.keepPatterns.clear();
    for (const std::string &pattern : fromCommaText(text))
        if (!parsePattern(pattern, read))
            return false;
    recipe = read;
    return true;
}

std::vector<std::string> patternValues(const Recipe &recipe)
{
    return recipe.options.keepPatterns;
}

bool parseKeepWords(std::string_view text, Recipe &recipe)
{
    // The flag needs a value; the setting below takes empty text to mean no words.
    if (text.empty())
        return false;
    recipe.options.keepWords = std::string(text);
    return true;
}

bool parseKeepWordsSetting(std::string_view text, Recipe &recipe)
{
    recipe.options.keepWords = std::string(text);
    return true;
}

std::string formatKeepWords(const Recipe &recipe)
{
    return recipe.options.keepWords;
}

bool parseCapitalised(std::string_view text, Recipe &recipe)
{
    if (text != "yes" && text != "no")
        return false;
    recipe.options.keepCapitalised = text == "yes";
    return true;
}

std::string formatCapitalised(const Recipe &recipe)
{
    return recipe.options.keepCapitalised ? "yes" : "no";
}

bool parseCapitalisedSetting(std::string_view text, Recipe &recipe)
{
    // Any text but "1" reads as off, and none is refused.
    recipe.options.keepCapitalised = text == "1";
    return true;
}

std::string formatCapitalisedSetting(const Recipe &recipe)
{
    return recipe.options.keepCapitalised ? "1" : "0";
}

} // namespace quiffle::engine::keepfields
