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

namespace quiffle {
class Generator;
}

namespace quiffle::detail {

constexpr std::size_t shortestScrambled = 4;
constexpr std::size_t shortestForTrailingS = 5;
constexpr int mostAttempts = 10;

__extension__ typedef unsigned __int128 Packed16;

template <class Packed> Packed lowBytesMask(std::size_t count)
{
    return count >= sizeof(Packed) ? ~Packed{0} : (Packed{1} << (8 * count)) - 1;
}

// Most words are short enough for their inner letters to sit in one register.
// The m letters are read at `from` and written at `to` (the same place, or a copy
// of the text); `room` is how many bytes may be read there and rewritten
// unchanged, so with enough of it the letters move in one load and one store.
template <class Packed> bool movesWhole(std::size_t room)
{
    return std::endian::native == std::endian::little && room >= sizeof(Packed);
}

template <class Packed>
[[gnu::always_inline]] inline Packed loadLetters(const char *from, std::size_t m, std::size_t room)
{
    Packed stored = 0;
    if (movesWhole<Packed>(room)) {
        std::memcpy(&stored, from, sizeof stored);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            stored |= static_cast<Packed>(static_cast<unsigned char>(from[i])) << (8 * i);
    }
    return stored;
}

// Writes `shuffled` over the m letters; `stored` is what loadLetters() read.
template <class Packed>
[[gnu::always_inline]] inline void storeLetters(char *to, std::size_t m, std::size_t room,
                                                Packed stored, Packed shuffled)
{
    if (movesWhole<Packed>(room)) {
        const Packed merged = (stored & ~lowBytesMask<Packed>(m)) | shuffled;
        std::memcpy(to, &merged, sizeof merged);
    } else {
        for (std::size_t i = 0; i < m; ++i)
            to[i] = static_cast<char>(static_cast<unsigned char>(shuffled >> (8 * i)));
    }
}

// Takes the byte `index` out of the pool and closes the gap, with no branch;
// returns it. The bytes from `index` up are those of the pool moved down a byte,
// so the pool waits on one fixed shift and a blend, not on the drawn index.
template <class Packed>
[[gnu::always_inline]] inline Packed takeByte(Packed &pool, std::uint32_t index)
{
    const unsigned shift = 8 * index;
    const Packed above = pool >> shift;
    const Packed below = pool & ((Packed{1} << shift) - 1);
    pool = below | ((above >> 8) << shift);
    return above & 0xFF;
}

// The letters drawn one at a time from the generator, retried while the shuffle
// reproduces the word, at most ten times.
template <class Packed, class Draws>
[[gnu::always_inline]] inline void shufflePacked(const char *from, char *to, std::size_t m,
                                                 std::size_t room, Draws &draws)
{
    const Packed stored = loadLetters<Packed>(from, m, room);
    const Packed original = stored & lowBytesMask<Packed>(m);
    Packed shuffled = original;
    for (int attempt = 0; attempt < mostAttempts && shuffled == original; ++attempt) {
        Packed pool = original;
        shuffled = 0;
        std::size_t k = 0;
        for (std::size_t left = m; left >= 2; --left, ++k)
            shuffled |= takeByte(pool, draws.take(static_cast<std::uint32_t>(left))) << (8 * k);
        shuffled |= (pool & 0xFF) << (8 * k);
    }
    storeLetters(to, m, room, stored, shuffled);
}

// A word of more than 16 inner letters, shuffled where it stands with the
// generator's own draws; returns how many draws it made (m - 1 an attempt).
std::uint64_t shuffleLong(char *inner, std::size_t m, Generator &gen);

// Up to 16 inner letters, ten attempts cost less than looking whether the letters
// are all alike: only longer words are looked at.
constexpr std::size_t fewestLookedAtForAlike = 17;

// Inner letters of `size` bytes each, `length` bytes in all, every one alike: no
// order of them changes the word.
inline bool lettersAlike(const char *inner, std::size_t length, std::size_t size)
{
    return std::memcmp(inner, inner + size, length - size) == 0;
}

// The draws of a shuffle of m inner letters all alike, made at once: every attempt
// gives the word back, so all ten are made, of m - 1 draws each. A word of millions
// of one letter costs no more than a word of four.
void skipAlikeAttempts(std::size_t m, Generator &gen);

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
