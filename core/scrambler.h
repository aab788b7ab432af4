// The scrambling pass: inner letters of every word shuffled, first and last
// letters and every non-letter byte left in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiffle {

// Letters are the 52 ASCII letters; every other byte value (digits, punctuation,
// line breaks and every byte from 0x80 up) is a non-letter.
inline bool IsLetter(char c)
{
    const unsigned char u = static_cast<unsigned char>(c) | 0x20u;
    return u >= 'a' && u <= 'z';
}

// Scrambles one word (a non-empty run of letters) where it stands.
void ScrambleWordInPlace(char *word, std::size_t length);

// Returns the scrambled form of a word of letters.
std::string ScrambleWord(std::string_view word);

// Scrambles every word of a buffer that holds whole words only, without progress
// or stop checks; the draws are those of ScrambleText over the same bytes.
void ScrambleBytesInPlace(char *data, std::size_t length);

// The pass over a whole text, one step (a word or a single non-letter) at a time.
// shouldStop() is asked before each step while characters remain; onProgress(p)
// follows each step with p = handled characters * 100 / length. A stopped pass
// returns the processed prefix.
template <class OnProgress, class ShouldStop>
std::string ScrambleText(std::string_view text, OnProgress &&onProgress, ShouldStop &&shouldStop)
{
    std::string t(text);
    const std::size_t length = t.size();
    std::size_t next = 0;
    while (next < length && !shouldStop()) {
        if (IsLetter(t[next])) {
            std::size_t end = next + 1;
            while (end < length && IsLetter(t[end]))
                ++end;
            ScrambleWordInPlace(t.data() + next, end - next);
            next = end;
        } else {
            ++next;
        }
        onProgress(static_cast<double>(next) * 100.0 / static_cast<double>(length));
    }
    t.resize(next);
    return t;
}

} // namespace quiffle
