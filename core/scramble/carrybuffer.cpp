#include "core/scramble/carrybuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace quiffle {

CarryBuffer::CarryBuffer(std::size_t bufferSize)
    : bufferSize_(std::max<std::size_t>(bufferSize, 1)), capacity_(bufferSize_),
      buffer_(static_cast<char *>(std::malloc(capacity_)))
{
    if (!buffer_)
        throw std::bad_alloc();
}

void CarryBuffer::Free::operator()(char *p) const
{
    std::free(p);
}

std::span<char> CarryBuffer::room()
{
    // The carried bytes move to the front only now, after the caller has written
    // out the final bytes of the previous piece from the same memory.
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

void CarryBuffer::resize(std::size_t newCapacity)
{
    char *old = buffer_.release();
    void *resized = std::realloc(old, newCapacity);
    buffer_.reset(
        static_cast<char *>(resized ? resized : old)); // a failed realloc() keeps the old block
    if (!resized)
        throw std::bad_alloc();
    capacity_ = newCapacity;
}

} // namespace quiffle
