#include "core/options/chosenwords.h"

#include <algorithm>
#include <limits>

#include "core/options/letterclass.h"
#include "core/options/wordlist.h"
#include "core/scramble/wordshuffle.h"

namespace quiffle::detail {

namespace {

// The fewest letters a word needs for the mode to change it, its share's draw
// aside: a shuffle needs two inner letters, a swap a pair `distance` apart, a
// swap at the start or the end two letters.
std::size_t fewestChanged(const ScrambleOptions &options)
{
    switch (options.mode) {
    case ChangeMode::shuffle:
        return shortestScrambled;
    case ChangeMode::swap:
    case ChangeMode::substitute:
        return static_cast<std::size_t>(options.gap) + 4;
    case ChangeMode::swapStart:
    case ChangeMode::swapEnd:
        return 2;
    }
    return 1;
}

// The longest word the walk changes itself: its tables of places hold a byte each.
std::size_t longestWalked(const ScrambleOptions &options, bool ruleShuffle)
{
    switch (options.mode) {
    case ChangeMode::shuffle:
        // Other than the rule's, a shuffle of at most 16 inner letters.
        return ruleShuffle ? std::numeric_limits<std::size_t>::max() : 18;
    case ChangeMode::swap:
    case ChangeMode::swapStart:
    case ChangeMode::swapEnd:
        return 64;
    case ChangeMode::substitute:
        return 0;
    }
    return 0;
}

} // namespace

WordChoices::WordChoices(const ScrambleOptions &options, const WordList *list, bool keeps,
                         bool reports)
    : distance_(static_cast<std::size_t>(options.gap) + 1),
      sharePercent_(static_cast<std::uint32_t>(std::clamp(options.sharePercent, 0, 100))),
      mode_(options.mode), ruleShuffle_(options.mode == ChangeMode::shuffle &&
                                        options.only == MovableLetters::any && list == nullptr),
      everyLetterMoves_(options.only == MovableLetters::any), keeps_(keeps), reports_(reports),
      list_(list)
{
    const auto minimum = static_cast<std::size_t>(std::max(options.minimumLength, 1));
    // A share's draw is made for every word long enough, whether it changes or not;
    // with no share to draw, the words too short to change are passed over.
    shortest_ = sharePercent_ == 0    ? std::numeric_limits<std::size_t>::max()
                : sharePercent_ < 100 ? minimum
                                      : std::max(minimum, fewestChanged(options));
    longestWalked_ = longestWalked(options, ruleShuffle_);
    movable_ = &movableBytes(options.only);
}

const WordChoices::MovableBytes &WordChoices::movableBytes(MovableLetters only)
{
    const auto make = [](MovableLetters kind) {
        MovableBytes table;
        for (unsigned c = 0; c < 256; ++c) {
            const LetterClass letter = letterClass(static_cast<char32_t>(c));
            table.bytes[c] = kind == MovableLetters::any ||
                             letter == (kind == MovableLetters::vowels ? LetterClass::vowel
                                                                       : LetterClass::consonant);
            if (table.bytes[c] && c < 128)
                table.byLowHalf[c & 0x0F] |= static_cast<unsigned char>(1u << (c >> 4));
        }
        return table;
    };
    static const MovableBytes any = make(MovableLetters::any);
    static const MovableBytes consonants = make(MovableLetters::consonants);
    static const MovableBytes vowels = make(MovableLetters::vowels);
    switch (only) {
    case MovableLetters::any:
        return any;
    case MovableLetters::consonants:
        return consonants;
    case MovableLetters::vowels:
        return vowels;
    }
    return any;
}

bool WordChoices::refused(const char *word, std::size_t length) const
{
    return list_ != nullptr && list_->containsAsciiWord(word, length);
}

bool WordChoices::refusedChunks(std::uint64_t low, std::uint64_t high, std::size_t length) const
{
    return list_ != nullptr && list_->containsAsciiChunks(low, high, length);
}

bool WordChoices::refusedReadingAhead(const char *word, std::size_t length) const
{
    if (list_ == nullptr)
        return false;
    return length <= 16 ? list_->containsAsciiWordReadingAhead(word, length)
                        : list_->containsAsciiWord(word, length);
}

} // namespace quiffle::detail
