// The writing systems (scripts) a text's letters are written in: what fonts the
// text needs to be shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

struct ScriptLetters
{
    std::string name;    // the script's English name: "Thai", "Devanagari", "Han"
    std::string letters; // some of its letters from the text, each once, in UTF-8
};

// The scripts of the letters in a UTF-8 text, in the order they first appear, each
// with up to `lettersPerScript` of its letters. Digits, punctuation and marks belong
// to every script and name none; a byte that is no character is passed over.
std::vector<ScriptLetters> scriptsOfLetters(std::string_view utf8,
                                            std::size_t lettersPerScript = 8);

} // namespace quiffle
