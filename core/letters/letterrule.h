// Which characters count as letters: the 52 ASCII letters (the default), or the
// letters of every alphabet, found with ICU.
#pragma once

#include <optional>
#include <string_view>

namespace quiffle {

enum class LetterRule { ascii, unicode };

// "ascii" or "unicode", as quiffle-cli's --letters takes them and the answer key
// writes them (its "letters" and "repeat with" lines). The settings file does not
// hold these names: it keeps the rule as LettersOfAllAlphabets, 1 or 0.
inline std::optional<LetterRule> letterRuleNamed(std::string_view name)
{
    if (name == "ascii")
        return LetterRule::ascii;
    if (name == "unicode")
        return LetterRule::unicode;
    return std::nullopt;
}

} // namespace quiffle
