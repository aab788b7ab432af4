/*
 * Scrambles text piece by piece in a carry buffer, holding back the end of a piece while its last
 * word may go on. room() gives the space to fill, push() settles what it can, and finish() handles
 * what is still carried. Under the ASCII rule the cut falls after the last non-letter; under the
 * other rule the UnicodeWalk decides it.
 */
#include "core/scramble/streamscrambler.h"

#include "core/letters/unicodescrambler.h"
#include "core/scramble/scrambler.h"

namespace quiffle {

std::size_t completeWordsEnd(const char *data, std::size_t length)
{
    std::size_t end = length;
    while (end > 0 && isLetter(data[end - 1]))
        --end;
    return end;
}

std::size_t scrambleCompleteWords(char *data, std::size_t length, Generator &gen)
{
    const std::size_t end = completeWordsEnd(data, length);
    scrambleBytesInPlace(data, end, gen);
    return end;
}

StreamScrambler::StreamScrambler(std::size_t bufferSize, LetterRule rule, Generator &gen)
    : rule_(rule), gen_(gen), buffer_(bufferSize)
{
    if (rule_ == LetterRule::unicode)
        walk_ = std::make_unique<UnicodeWalk>(buffer_.data(), 0, true, gen_);
}

StreamScrambler::~StreamScrambler() = default;

std::span<char> StreamScrambler::room()
{
    return buffer_.room();
}

std::span<const char> StreamScrambler::push(std::size_t count)
{
    const std::size_t before = buffer_.size();
    buffer_.add(count);
    char *data = buffer_.data();
    if (rule_ == LetterRule::ascii) {
        // The carried bytes are letters: only the new ones can end the run.
        const std::size_t newEnd = completeWordsEnd(data + before, count);
        // With "wor" carried and "ld an" pushed, newEnd is 3, so the first 6 bytes, "world ", are
        // scrambled and "an" waits. At 0 no new byte ends the run, and nothing is scrambled yet.
        if (newEnd > 0) {
            buffer_.carryFrom(before + newEnd);
            scrambleBytesInPlace(data, before + newEnd, gen_);
        }
    } else {
        buffer_.carryFrom(walk_->resume(data, buffer_.size(), true));
    }
    return buffer_.finalBytes();
}

std::span<const char> StreamScrambler::finish()
{
    const std::span<char> carried = buffer_.carried();
    if (rule_ == LetterRule::ascii)
        scrambleBytesInPlace(carried.data(), carried.size(), gen_);
    else
        walk_->resume(carried.data(), carried.size(), false);
    buffer_.clear();
    return carried;
}

} // namespace quiffle
