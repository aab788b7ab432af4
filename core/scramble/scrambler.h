// The scrambling pass: inner letters of every word shuffled, first and last
// letters and every non-letter byte left in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "core/scramble/random.h"

namespace quiffle {

// Letters are the 52 ASCII letters; every other byte value (digits, punctuation,
// line breaks and every byte from 0x80 up) is a non-letter.
inline bool isLetter(char c)
{
    const unsigned char u = static_cast<unsigned char>(c) | 0x20u;
    return u >= 'a' && u <= 'z';
}

namespace detail {
// End of the run of letters that starts at `pos` (at most `length`); may look at
// bytes up to `readable`.
std::size_t wordEnd(const char *data, std::size_t pos, std::size_t length, std::size_t readable);
// Scrambles a word where it stands; `room` bytes from `word` may be read and
// rewritten unchanged, which lets short words move in whole registers.
void scrambleWordAt(char *word, std::size_t length, std::size_t room, Generator &gen);
// Spare bytes the pass keeps after the text for those wide moves.
constexpr std::size_t scrambleSlack = 32;
} // namespace detail

// Scrambles one word (a non-empty run of letters) where it stands.
void scrambleWordInPlace(char *word, std::size_t length, Generator &gen = sharedGenerator());

// Returns the scrambled form of a word of letters.
std::string ScrambleWord(std::string_view word, Generator &gen = sharedGenerator());

// The whole pass when nobody watches: the same result as ScrambleText without
// progress or stop, found a block of words at a time.
std::string ScrambleText(std::string_view text, Generator &gen = sharedGenerator());

// Scrambles every word of a buffer that holds whole words only, without progress
// or stop checks; the draws are those of ScrambleText over the same bytes.
void scrambleBytesInPlace(char *data, std::size_t length, Generator &gen = sharedGenerator());

// The pass over a whole text, one step (a word or a single non-letter) at a time.
// shouldStop() is asked before each step while characters remain; onProgress(p)
// follows each step with p = handled characters * 100 / length. A stopped pass
// returns the processed prefix.
template <class OnProgress, class ShouldStop>
std::string ScrambleText(std::string_view text, Generator &gen, OnProgress &&onProgress,
                         ShouldStop &&shouldStop)
{
    const std::size_t length = text.size();
    std::string t;
    t.reserve(length + detail::scrambleSlack);
    t.assign(text);
    t.append(detail::scrambleSlack, '\0');
    char *data = t.data();
    const std::size_t readable = t.size();
    std::size_t next = 0;
    while (next < length && !shouldStop()) {
        if (isLetter(data[next])) {
            const std::size_t end = detail::wordEnd(data, next, length, readable);
            detail::scrambleWordAt(data + next, end - next, readable - next, gen);
            next = end;
        } else {
            ++next;
        }
        onProgress(static_cast<double>(next) * 100.0 / static_cast<double>(length));
    }
    t.resize(next);
    return t;
}

template <class OnProgress, class ShouldStop>
std::string ScrambleText(std::string_view text, OnProgress &&onProgress, ShouldStop &&shouldStop)
{
    return ScrambleText(text, sharedGenerator(), std::forward<OnProgress>(onProgress),
                        std::forward<ShouldStop>(shouldStop));
}

} // namespace quiffle
