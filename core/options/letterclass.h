// Consonants and vowels of the Latin, Greek and Cyrillic alphabets, for the options
// that move only one kind of letter or replace a letter by another of its kind.
//
// An accented letter is of the kind of its base letter (é and ë are vowels, ç a
// consonant); æ, ø and œ are vowels. The letter y (with ý, ÿ) is neither: it is a
// vowel in "gym" and a consonant in "yes", and a letter alone cannot tell which, so
// a run limited to one kind never moves it and a substitution neither replaces it
// nor puts it in. Greek: α ε η ι ο υ ω are vowels, the other letters consonants.
// Cyrillic: а е ё и о у ы э ю я і ї є are vowels; й and ў are consonants; the hard
// and soft signs ъ and ь are neither. Letters of every other script are neither.
#pragma once

#include <cstdint>
#include <vector>

namespace quiffle {

enum class LetterClass : std::uint8_t { neither, consonant, vowel };

LetterClass letterClass(char32_t c);

// The letters that may stand in for c: of its script, its kind and its case, with
// as many bytes in UTF-8 (so a text keeps its length), c itself left out. Plain
// ASCII letters stand in for plain ones; an accented Latin letter is replaced by
// another Latin letter of two bytes (Latin-1 and Latin Extended-A), a Greek or
// Cyrillic letter by one of the basic letters of its alphabet. Empty for a letter
// that is neither kind.
const std::vector<char32_t> &substitutesFor(char32_t c);

} // namespace quiffle
