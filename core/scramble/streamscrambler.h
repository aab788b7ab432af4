// The scrambling pass over input that arrives in pieces: a word cut by the end of
// a piece is held back until its end is known, so the output and the draws are
// those of one pass over the whole input.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

#include "core/letters/letterrule.h"
#include "core/scramble/carrybuffer.h"
#include "core/scramble/random.h"

namespace quiffle {

class UnicodeWalk;

// Where the trailing run of letters of data[0, length) starts (length when the
// data ends in a non-letter). Every word before it is complete.
std::size_t completeWordsEnd(const char *data, std::size_t length);

// Scrambles the complete words of a piece in place and returns completeWordsEnd();
// the trailing letters, which may continue in the next piece, are left as they are.
std::size_t scrambleCompleteWords(char *data, std::size_t length,
                                  Generator &gen = sharedGenerator());

// A buffer that input is read into and scrambled output is taken from:
//
//     for (;;) { auto room = s.room(); n = read(room); if (n == 0) break; out(s.push(n)); }
//     out(s.finish());
//
// Memory stays at the buffer size, except while a single word longer than the
// buffer is carried: the buffer then grows to hold it and shrinks back after it.
// Under the rule of every alphabet a run of letters with no word boundary ICU can
// settle is carried the same way. The carried letters are read once, however
// many pieces bring them.
class StreamScrambler
{
public:
    // The draws come from `gen`, which outlives the scrambler.
    explicit StreamScrambler(std::size_t bufferSize, LetterRule rule = LetterRule::ascii,
                             Generator &gen = sharedGenerator());
    ~StreamScrambler();
    StreamScrambler(const StreamScrambler &) = delete;
    StreamScrambler &operator=(const StreamScrambler &) = delete;

    // Free space after the carried letters, where the next input goes; never empty.
    std::span<char> room();

    // Takes `count` bytes just written at the start of room() (ask for room() before
    // every push); returns the bytes now final, valid until the next call. A trailing
    // run of letters is kept back.
    std::span<const char> push(std::size_t count);

    // End of input: scrambles and returns the carried word, if any.
    std::span<const char> finish();

    std::size_t capacity() const { return buffer_.capacity(); }

private:
    LetterRule rule_;
    Generator &gen_;
    CarryBuffer buffer_;
    std::unique_ptr<UnicodeWalk> walk_; // under the rule of every alphabet
};

} // namespace quiffle
