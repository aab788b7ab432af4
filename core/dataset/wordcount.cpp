/*
 * Counts the words of the original and how many differ in the scrambled string. countWords() walks
 * the original a character at a time, with inWord() telling it whether a word starts, goes on or
 * ends; the scrambled text is compared over the same bytes and not cut into words itself.
 */
#include "core/dataset/wordcount.h"

#include "core/letters/unicodeletters.h"
#include "core/scramble/scrambler.h"
#include "core/text/utf8.h"

namespace quiffle::dataset {

namespace {

// Whether the character at `at` is a letter, or extends one, under the rule; its
// length in `length`.
bool inWord(std::string_view text, std::size_t at, LetterRule rule, bool afterLetter,
            std::size_t &length)
{
    length = 1;
    if (rule == LetterRule::ascii)
        return isLetter(text[at]);
    char32_t c = 0;
    length = utf8Sequence(text, at, c);
    if (length == 0) {
        // Bytes that don't decode end a word, and a length of one keeps the caller's walk moving.
        length = 1;
        return false;
    }
    const unicode::CodeClass kind = unicode::codeClass(c);
    return kind == unicode::CodeClass::plainLetter || kind == unicode::CodeClass::otherLetter ||
           (afterLetter && kind == unicode::CodeClass::extender);
}

} // namespace

void countWords(std::string_view original, std::string_view scrambled, LetterRule rule,
                DatasetCounts &counts)
{
    std::size_t start = 0;
    bool word = false;
    // The extra step at size() closes a word that runs to the end of the string.
    for (std::size_t at = 0; at <= original.size();) {
        std::size_t length = 1;
        const bool letter = at < original.size() && inWord(original, at, rule, word, length);
        if (letter && !word)
            start = at;
        if (!letter && word) {
            ++counts.words;
            if (original.substr(start, at - start) != scrambled.substr(start, at - start))
                ++counts.wordsChanged;
        }
        word = letter;
        at += length;
    }
}

} // namespace quiffle::dataset
