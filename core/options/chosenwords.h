// What the options ask of the block pass for each word of plain letters: which
// words change and how, decided a word at a time as the words are found 64 bytes at
// a time, with the draws worked out ahead. The words the walk cannot change itself
// (a long word, a substitution) go to the letter-at-a-time changer with the same
// draws, so the output is that changer's byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/options/scrambleoptions.h"
#include "core/scramble/blockpass.h"
#include "core/scramble/random.h"

namespace quiffle {
class WordList;
}

namespace quiffle::detail {

class WordChoices
{
public:
    // The choices of `options` over the words of `list` (may be null), which outlives
    // this. keeps: ask kept() about each word first; reports: tell changed() about
    // each word that changed.
    WordChoices(const ScrambleOptions &options, const WordList *list, bool keeps, bool reports);
    virtual ~WordChoices() = default;
    WordChoices(const WordChoices &) = delete;
    WordChoices &operator=(const WordChoices &) = delete;

    // Words kept as written: no draw is made for them.
    virtual bool kept(const char *word, std::size_t length) = 0;
    // The whole change of a word the walk does not make itself, its share's draw
    // included, with the draws of the generator the walk was given, which the walk
    // has set where it has got to.
    virtual void changeSlowly(char *word, std::size_t length) = 0;
    // A word that changed; `original` is what it was.
    virtual void changed(const char *word, std::size_t length, const char *original) = 0;

    // Words of fewer letters draw nothing and stay.
    std::size_t shortest() const { return shortest_; }
    bool keeps() const { return keeps_; }
    bool reports() const { return reports_; }
    ChangeMode mode() const { return mode_; }
    // Letters between the two a swap trades, plus one.
    std::size_t distance() const { return distance_; }
    // 100: every word long enough changes; otherwise a draw of 100 below it.
    std::uint32_t sharePercent() const { return sharePercent_; }
    // The rule's own shuffle, draw for draw.
    bool ruleShuffle() const { return ruleShuffle_; }
    // No kind of letter is held in place.
    bool everyLetterMoves() const { return everyLetterMoves_; }
    // Whether the walk changes a word of `length` letters itself.
    bool walkChanges(std::size_t length) const { return length <= longestWalked_; }
    bool mayMove(char letter) const { return movable_->bytes[static_cast<unsigned char>(letter)]; }
#if defined(__SSE2__)
    // Entry l: bit h set when the byte 16 h + l (h < 8) may move.
    __m128i movableByLowHalf() const
    {
        return _mm_load_si128(reinterpret_cast<const __m128i *>(movable_->byLowHalf));
    }
#endif
    // Whether the list refuses the word as it now stands.
    bool refused(const char *word, std::size_t length) const;
    // The same, where the 17 bytes from `word` on may be read.
    bool refusedReadingAhead(const char *word, std::size_t length) const;
    // The same for a word of at most 16 letters given as its bytes, eight in each
    // chunk from its lowest byte on (bytes past the word of any value).
    bool refusedChunks(std::uint64_t low, std::uint64_t high, std::size_t length) const;

private:
    std::size_t shortest_;
    std::size_t longestWalked_;
    std::size_t distance_;
    std::uint32_t sharePercent_;
    ChangeMode mode_;
    bool ruleShuffle_;
    bool everyLetterMoves_;
    bool keeps_;
    bool reports_;
    const WordList *list_;
    // The bytes that may move, and the same by their two halves (entry l: bit h set
    // when the byte 16 h + l, h < 8, may move): one table for each kind, made once.
    struct MovableBytes
    {
        alignas(16) unsigned char byLowHalf[16] = {};
        std::array<bool, 256> bytes{};
    };
    static const MovableBytes &movableBytes(MovableLetters only);
    const MovableBytes *movable_;
};

// The options' pass over data[0, length), whole words only, in place, at `level`,
// with the draws of `gen`.
void scrambleChosenWords(BlockLevel level, char *data, std::size_t length, Generator &gen,
                         WordChoices &choices);

} // namespace quiffle::detail
