#include "core/scramble/streamscrambler.h"

#include <algorithm>
#include <cstring>

#include "core/scramble/scrambler.h"
#include "core/scramble/unicodescrambler.h"

namespace quiffle {

std::size_t completeWordsEnd(const char *data, std::size_t length)
{
    std::size_t end = length;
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
      buffer_(new char[capacity_])
{
}

std::span<char> StreamScrambler::room()
{
    // The carried letters move to the front only now, after the caller has written
    // out what the previous push() returned from the same memory.
    const std::size_t carried = end_ - carryStart_;
    if (carryStart_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + carryStart_, carried);
        carryStart_ = 0;
        end_ = carried;
    }
    if (end_ == capacity_)
        resize(capacity_ * 2);
    else if (capacity_ > bufferSize_ && end_ <= bufferSize_ / 2)
        resize(bufferSize_);
    return {buffer_.get() + end_, capacity_ - end_};
}

std::span<const char> StreamScrambler::push(std::size_t count)
{
    end_ += count;
    carryStart_ = rule_ == LetterRule::ascii ? scrambleCompleteWords(buffer_.get(), end_)
                                             : scrambleUnicodeComplete(buffer_.get(), end_);
    return {buffer_.get(), carryStart_};
}

std::span<const char> StreamScrambler::finish()
{
    char *carried = buffer_.get() + carryStart_;
    const std::size_t length = end_ - carryStart_;
    if (rule_ == LetterRule::ascii)
        scrambleBytesInPlace(carried, length);
    else
        scrambleUnicodeInPlace(carried, length);
    carryStart_ = end_ = 0;
    return {carried, length};
}

void StreamScrambler::resize(std::size_t newCapacity)
{
    std::unique_ptr<char[]> bigger(new char[newCapacity]);
    std::memcpy(bigger.get(), buffer_.get(), end_);
    buffer_ = std::move(bigger);
    capacity_ = newCapacity;
}

} // namespace quiffle
