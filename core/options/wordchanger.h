// What the options do to one word: which words change, how, which letters may move
// and which results are refused. Every draw comes from the shared generator, so a
// seed repeats a run; the rule's shuffle makes the rule's very draws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/letters/clustershuffle.h"
#include "core/options/scrambleoptions.h"
#include "core/scramble/letterpool.h"
#include "core/scramble/random.h"

namespace quiffle {

class WordList;

class WordChanger
{
public:
    // `list` (may be null) and `gen` outlive the changer.
    WordChanger(const ScrambleOptions &options, const WordList *list,
                Generator &gen = sharedGenerator());

    // Changes the word at `word` where it stands: `count` letters (clusters under the
    // rule of every alphabet), ends[i] the offset after letter i. Its length in bytes
    // stays the same.
    void change(char *word, const std::uint32_t *ends, std::size_t count);

    const ScrambleOptions &options() const { return options_; }

    // After a change() that changed the word: the ends of its letters as they now
    // stand, which differ from `ends` where letters of different sizes moved.
    void changedEnds(const std::uint32_t *ends, std::size_t count,
                     std::vector<std::uint32_t> &out) const;

private:
    bool chosen(std::size_t count);
    bool mayMove(const char *word, const std::uint32_t *ends, std::size_t i) const;
    bool refused(const char *word, std::size_t length) const;
    void shuffle(char *word, const std::uint32_t *ends, std::size_t count);
    void swapPair(char *word, const std::uint32_t *ends, std::size_t count);
    void swapOuter(char *word, const std::uint32_t *ends, std::size_t count, std::size_t first);
    void substitute(char *word, const std::uint32_t *ends, std::size_t count);
    std::optional<char32_t> substituteFor(char32_t c);
    void findPairs(const char *word, const std::uint32_t *ends, std::size_t count);
    // Writes the letters of original_ in the order of source_ over the word.
    void place(char *word, const std::uint32_t *ends, std::size_t count);

    // How the last change placed the letters, for changedEnds().
    enum class Placed { inPlace, bySource, byRuleOrder };

    ScrambleOptions options_;
    Placed placed_ = Placed::inPlace;
    const WordList *list_;
    Generator &gen_;
    // The substituted letters' draws, apart from the positions' (gen_), so that the
    // substitution changes the letters a swap with the same seed would trade.
    Generator letters_;
    std::vector<char32_t> wordLetters_; // folded
    std::vector<char32_t> fresh_;
    bool ruleShuffle_;
    unicode::ClusterShuffle ruleShuffler_;
    std::string original_;
    std::vector<std::uint32_t> source_; // source_[i]: the letter that goes to place i
    std::vector<std::uint32_t> movable_;
    std::vector<std::size_t> pairs_; // the first letter of each pair a swap may trade
    detail::LetterPool pool_;
};

// The first code point of a letter (cluster) of well-formed UTF-8.
char32_t firstCodePoint(const char *letter, std::size_t size);

} // namespace quiffle
