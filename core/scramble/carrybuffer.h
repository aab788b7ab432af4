// The buffer of a pass over input that arrives in pieces: the bytes that are not yet
// final (letters that the next piece may continue) are carried to its front for the
// next piece, and it grows only while a single word longer than it is carried.
#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace quiffle {

class CarryBuffer
{
public:
    explicit CarryBuffer(std::size_t bufferSize);

    // Free space after the bytes held, where the next input goes; never empty. The
    // carried bytes move to the front first, and the buffer doubles when it is full
    // or shrinks back to its size once a long word has gone.
    std::span<char> room();

    // Takes `count` bytes just written at the start of room().
    void add(std::size_t count) { end_ += count; }

    // Bytes from `start` on are carried; those before it are final.
    void carryFrom(std::size_t start) { carryStart_ = start; }

    char *data() const { return buffer_.get(); }
    std::size_t size() const { return end_; }
    std::size_t carryStart() const { return carryStart_; }
    std::span<const char> finalBytes() const { return {buffer_.get(), carryStart_}; }
    std::span<char> carried() const { return {buffer_.get() + carryStart_, end_ - carryStart_}; }

    // Empties the buffer; its bytes stay readable until the next room().
    void clear() { carryStart_ = end_ = 0; }

    std::size_t capacity() const { return capacity_; }

private:
    struct Free
    {
        void operator()(char *p) const;
    };

    void resize(std::size_t newCapacity);

    std::size_t bufferSize_;
    std::size_t capacity_;
    // Grown with realloc(), which moves a large block by remapping its pages: the
    // carried word is not copied, and only the part written takes memory.
    std::unique_ptr<char, Free> buffer_;
    std::size_t carryStart_ = 0; // carried bytes, not yet final, at [carryStart_, end_)
    std::size_t end_ = 0;
};

} // namespace quiffle
