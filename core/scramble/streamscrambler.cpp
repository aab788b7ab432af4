/*
 * Scrambles input that arrives in pieces by holding back the letters at the end of a piece until
 * later input settles them. room() moves those letters to the front of the single buffer, push()
 * scrambles and returns what is now final, and finish() handles the remainder. The returned spans
 * point into that buffer, so they must be used up before the next room().
 */
#include "core/scramble/streamscrambler.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/scramble/scrambler.h"
#include "core/scramble/unicodescrambler.h"

namespace quiffle {

std::size_t completeWordsEnd(const char *data, std::size_t length)
{
    std::size_t end = length;
    // A walk back over the trailing letters: "the cat sa" gives 8, and a piece of letters only
    // gives 0.
    while (end > 0 && isLetter(data[end - 1]))
        --end;
    return end;
}

std::size_t scrambleCompleteWords(char *data, std::size_t length)
{
    const std::size_t end = completeWordsEnd(data, length);
    scrambleBytesInPlace(data, end);
    return end;
}

StreamScrambler::StreamScrambler(std::size_t bufferSize, LetterRule rule)
    : bufferSize_(std::max<std::size_t>(bufferSize, 1)), rule_(rule), capacity_(bufferSize_),
      buffer_(static_cast<char *>(std::malloc(capacity_)))
{
    if (!buffer_)
        throw std::bad_alloc();
    if (rule_ == LetterRule::unicode)
        walk_ = std::make_unique<UnicodeWalk>(buffer_.get(), 0, true);
}

StreamScrambler::~StreamScrambler() = default;

void StreamScrambler::Free::operator()(char *p) const
{
    std::free(p);
}

std::span<char> StreamScrambler::room()
{
    // The carried letters move to the front only now, after the caller has written
    // out what the previous push() returned from the same memory.
    const std::size_t carried = end_ - carryStart_;
    if (carryStart_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + carryStart_, carried);
        moved_ += carryStart_;
        carryStart_ = 0;
        end_ = carried;
    }
    // Carried letters that fill the buffer make it double; it shrinks only once they take half the
    // normal size or less, so space to read into remains.
    if (end_ == capacity_)
        resize(capacity_ * 2);
    else if (capacity_ > bufferSize_ && end_ <= bufferSize_ / 2)
        resize(bufferSize_);
    return {buffer_.get() + end_, capacity_ - end_};
}

std::span<const char> StreamScrambler::push(std::size_t count)
{
    const std::size_t before = end_;
    end_ += count;
    if (rule_ == LetterRule::ascii) {
        // The carried bytes are letters: only the new ones can end the run.
        const std::size_t newEnd = completeWordsEnd(buffer_.get() + before, count);
        // With "sa" carried, a push of "t on" gives newEnd 2 and carryStart_ 4, so "sat " is
        // final. With newEnd 0, carryStart_ is still the 0 that room() set and the result is
        // empty.
        if (newEnd > 0) {
            carryStart_ = before + newEnd;
            scrambleBytesInPlace(buffer_.get(), carryStart_);
        }
    } else {
        carryStart_ = walk_->resume(buffer_.get(), carryStart_, end_, moved_, true);
        moved_ = 0;
    }
    return {buffer_.get(), carryStart_};
}

std::span<const char> StreamScrambler::finish()
{
    char *carried = buffer_.get() + carryStart_;
    const std::size_t length = end_ - carryStart_;
    if (rule_ == LetterRule::ascii)
        scrambleBytesInPlace(carried, length);
    else
        walk_->resume(buffer_.get(), carryStart_, end_, moved_, false);
    carryStart_ = end_ = moved_ = 0;
    return {carried, length};
}

void StreamScrambler::resize(std::size_t newCapacity)
{
    // realloc() frees the old block itself when it succeeds, so ownership is given up first;
    // capacity_ changes only on success.
    char *old = buffer_.release();
    void *resized = std::realloc(old, newCapacity);
    buffer_.reset(
        static_cast<char *>(resized ? resized : old)); // a failed realloc() keeps the old block
    if (!resized)
        throw std::bad_alloc();
    capacity_ = newCapacity;
}

} // namespace quiffle
