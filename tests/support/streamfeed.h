// A text through a streamed pass as a program reading a pipe would feed it: at most
// `readSize` bytes into each room the stream offers, what comes out joined.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace quiffle::testing {

// Stream: StreamScrambler or engine::ScrambleRun, with room(), push() and finish().
template <class Stream>
std::string feedInPieces(Stream &stream, std::string_view text, std::size_t readSize)
{
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::span<char> room = stream.room();
        const std::size_t n = std::min({room.size(), readSize, text.size() - at});
        std::memcpy(room.data(), text.data() + at, n);
        at += n;
        const std::span<const char> done = stream.push(n);
        out.append(done.data(), done.size());
    }
    const std::span<const char> rest = stream.finish();
    return out.append(rest.data(), rest.size());
}

} // namespace quiffle::testing
