// The shuffle of one word's inner letters, shared by the step-by-step pass and the
// block pass. The draws come from a source passed in (the generator itself, or
// its draws worked out ahead), so both passes make the same draws in one order.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiffle::detail {

constexpr std::size_t shortestScrambled = 4;
constexpr std::size_t shortestForTrailingS = 5;
constexpr int mostAttempts = 10;

__extension__ typedef unsigned __int128 Packed16;

template <class Packed> Packed lowBytesMask(std::size_t count)
{
    return count >= sizeof(Packed) ? ~Packed{0} : (Packed{1} << (8 * count)) - 1;
}

// Most words are short enough for their inner letters to sit in one register:
// a draw then takes a byte out of the pool and closes the gap with two shifts,
// with no branch and no call. The m letters are read at `from` and written at
// `to` (the same place, or a copy of the text); `room` is how many bytes may be
// read there and rewritten unchanged, so with enough of it the letters move in
// one load and one store.
template <class Packed, class Draws>
[[gnu::always_inline]] inline void shufflePacked(const char *from, char *to, std::size_t m,
                                                 std::size_t room, Draws &draws)
{
    const bool wide = std::endian::native == std::endian::little && room >= sizeof(Packed);
    const Packed mask = lowBytesMask<Packed>(m);
    Packed stored = 0;
    if (wide) {
        std::memcpy(&stored, from, sizeof stored);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            stored |= static_cast<Packed>(static_cast<unsigned char>(from[i])) << (8 * i);
    }
    const Packed original = stored & mask;

    // Retry while the shuffle reproduced the word, at most ten times.
    Packed shuffled = original;
    for (int attempt = 0; attempt < mostAttempts && shuffled == original; ++attempt) {
        Packed pool = original;
        shuffled = 0;
        std::size_t k = 0;
        for (std::size_t left = m; left >= 2; --left, ++k) {
            const unsigned shift = 8 * draws.take(static_cast<std::uint32_t>(left));
            const Packed above = pool >> shift;
            shuffled |= (above & 0xFF) << (8 * k);
            const Packed below = pool & ((Packed{1} << shift) - 1);
            pool = below | ((above >> 8) << shift);
        }
        shuffled |= (pool & 0xFF) << (8 * k);
    }

    if (wide) {
        const Packed merged = (stored & ~mask) | shuffled;
        std::memcpy(to, &merged, sizeof merged);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            to[i] = static_cast<char>(static_cast<unsigned char>(shuffled >> (8 * i)));
    }
}

// A word of more than 16 inner letters, shuffled where it stands with the
// generator's own draws.
void shuffleLong(char *inner, std::size_t m);

#if defined(__SSE2__)
// Bit i set when data[i] is a letter: with bit 5 set it lies in 'a'..'z' (bytes
// from 0x80 up compare as negative and never match).
inline unsigned letterMask16(const char *data)
{
    const __m128i v =
        _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data)), _mm_set1_epi8(0x20));
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('a' - 1)),
                                          _mm_cmplt_epi8(v, _mm_set1_epi8('z' + 1)));
    return static_cast<unsigned>(_mm_movemask_epi8(letters));
}
#endif

} // namespace quiffle::detail
