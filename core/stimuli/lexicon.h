// The lexicon a list is checked against and measured on: a word list (a word a
// line), a Hunspell dictionary (.dic, read by the scrambler's word-list reader; with
// the .aff beside it, a stimulus is also a word where an affixed form of a listed
// word spells it, while the measures count the listed words) or a CSV with a `word`
// column and, optionally, a frequency column. Words are compared without case,
// letter by letter (a byte under the ASCII rule, a grapheme cluster under the rule
// of every alphabet).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/engine/result.h"
#include "core/letters/letterrule.h"
#include "core/options/wordlist.h"
#include "core/stimuli/affixedforms.h"
#include "core/stimuli/editdistance.h"

namespace quiffle::stimuli {

class Lexicon
{
public:
    // Reads the file; `frequencyColumn` (empty: none) names a column of a CSV
    // lexicon whose numbers weigh each word's bigrams.
    static engine::Result<std::shared_ptr<const Lexicon>>
    load(const std::string &path, LetterRule rule, const std::string &frequencyColumn = {});
    // From words in memory (the tests' small lexicons), each weighing one.
    static std::shared_ptr<const Lexicon> of(const std::vector<std::string> &words,
                                             LetterRule rule);

    // The file's name without its folders, and the number of different words.
    const std::string &name() const { return name_; }
    std::size_t size() const { return words_->size(); }
    const std::shared_ptr<WordList> &wordList() const { return words_; }
    // A listed word, or one the dictionary's affixes make of a listed word.
    bool contains(std::string_view word) const;
    // The .aff whose forms count as words too; none for other lexicons.
    const AffixedForms *affixes() const { return affixes_.get(); }

    // The letters of `text` folded, as numbers; a letter no lexicon word holds has
    // the number alphabet().
    void symbols(std::string_view text, std::vector<std::uint32_t> &out) const;
    std::size_t alphabet() const { return alphabet_; }

    // The words (counted once each) or, with frequencies, their summed frequencies,
    // in which the two letters stand side by side.
    double bigramWeight(std::uint32_t first, std::uint32_t second) const;
    // Coltheart's N: the words of the same length that differ in one letter.
    int neighbours(Symbols word) const;
    // The mean Levenshtein distance to the 20 nearest words other than the word
    // itself; none when the lexicon holds no other word. `distance` is the calling
    // thread's own.
    std::optional<double> old20(Symbols word, BitParallelDistance &distance) const;

private:
    explicit Lexicon(LetterRule rule) : rule_(rule), words_(std::make_shared<WordList>()) {}
    void addWord(std::string_view word, double weight);
    void index();
    std::uint32_t symbolOf(std::string_view letter);
    void split(std::string_view folded, std::vector<std::string_view> &letters) const;

    LetterRule rule_;
    std::string name_;
    std::shared_ptr<WordList> words_;
    std::unique_ptr<AffixedForms> affixes_;
    std::unordered_map<std::string, std::uint32_t> letterNumbers_;
    std::size_t alphabet_ = 0;
    // The words of each length, their letters one after another.
    std::vector<std::vector<std::uint32_t>> byLength_;
    std::vector<std::pair<std::vector<std::uint32_t>, double>> pending_;
    std::unordered_map<std::uint64_t, double> bigrams_;
};

} // namespace quiffle::stimuli
