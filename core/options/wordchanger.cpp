#include "core/options/wordchanger.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <unicode/uchar.h>

#include "core/options/letterclass.h"
#include "core/options/wordlist.h"
#include "core/scramble/random.h"
#include "core/scramble/wordshuffle.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

// As many tries as the rule makes to find a shuffle that changes the word.
constexpr int mostTries = 10;
static_assert(mostTries == detail::mostAttempts);

std::size_t letterStart(const std::uint32_t *ends, std::size_t i)
{
    return i == 0 ? 0 : ends[i - 1];
}

bool sameLetter(const char *word, const std::uint32_t *ends, std::size_t a, std::size_t b)
{
    const std::size_t sa = letterStart(ends, a);
    const std::size_t sb = letterStart(ends, b);
    return ends[a] - sa == ends[b] - sb && std::memcmp(word + sa, word + sb, ends[a] - sa) == 0;
}

// A letter compared without case.
char32_t folded(char32_t c)
{
    return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

} // namespace

char32_t firstCodePoint(const char *letter, std::size_t size)
{
    char32_t c = 0;
    if (utf8Sequence(std::string_view(letter, size), 0, c) == 0)
        return static_cast<unsigned char>(letter[0]);
    return c;
}

WordChanger::WordChanger(const ScrambleOptions &options, const WordList *list, Generator &gen)
    : options_(options), list_(list), gen_(gen), letters_(secondStreamSeed(gen.seed())),
      ruleShuffle_(options.mode == ChangeMode::shuffle && options.only == MovableLetters::any &&
                   list == nullptr),
      ruleShuffler_(gen)
{
}

// The share's draw is made only when the share is neither all nor none.
bool WordChanger::chosen(std::size_t count)
{
    if (count < static_cast<std::size_t>(options_.minimumLength) || options_.sharePercent == 0)
        return false;
    return options_.sharePercent >= 100 ||
           gen_.draw(100) < static_cast<std::uint32_t>(options_.sharePercent);
}

bool WordChanger::mayMove(const char *word, const std::uint32_t *ends, std::size_t i) const
{
    if (options_.only == MovableLetters::any)
        return true;
    const std::size_t start = letterStart(ends, i);
    const LetterClass kind = letterClass(firstCodePoint(word + start, ends[i] - start));
    return kind ==
           (options_.only == MovableLetters::vowels ? LetterClass::vowel : LetterClass::consonant);
}

bool WordChanger::refused(const char *word, std::size_t length) const
{
    return list_ != nullptr && list_->contains(std::string_view(word, length));
}

void WordChanger::change(char *word, const std::uint32_t *ends, std::size_t count)
{
    if (count == 0 || !chosen(count))
        return;
    placed_ = Placed::bySource;
    switch (options_.mode) {
    case ChangeMode::shuffle:
        if (ruleShuffle_) {
            // Letters of one byte each go through the byte shuffle, which keeps no order.
            placed_ = ends[count - 1] == count ? Placed::inPlace : Placed::byRuleOrder;
            ruleShuffler_.scramble(word, ends, count);
        } else {
            shuffle(word, ends, count);
        }
        break;
    case ChangeMode::swap:
        swapPair(word, ends, count);
        break;
    case ChangeMode::swapStart:
        if (count >= 2)
            swapOuter(word, ends, count, 0);
        break;
    case ChangeMode::swapEnd:
        if (count >= 2)
            swapOuter(word, ends, count, count - 2);
        break;
    case ChangeMode::substitute:
        placed_ = Placed::inPlace; // a letter's substitute is as long as the letter
        substitute(word, ends, count);
        break;
    }
}

void WordChanger::changedEnds(const std::uint32_t *ends, std::size_t count,
                              std::vector<std::uint32_t> &out) const
{
    out.assign(ends, ends + count);
    if (placed_ == Placed::inPlace)
        return;
    const std::vector<std::uint32_t> &order = ruleShuffler_.order();
    // The letter of the original word that now stands at place i.
    const auto from = [&](std::size_t i) -> std::size_t {
        if (placed_ == Placed::bySource)
            return source_[i];
        return i >= 1 && i <= order.size() ? order[i - 1] + 1 : i;
    };
    std::uint32_t end = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t letter = from(i);
        end += ends[letter] - static_cast<std::uint32_t>(letterStart(ends, letter));
        out[i] = end;
    }
}

void WordChanger::place(char *word, const std::uint32_t *ends, std::size_t count)
{
    char *out = word;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t from = letterStart(ends, source_[i]);
        const std::size_t size = ends[source_[i]] - from;
        std::memcpy(out, original_.data() + from, size);
        out += size;
    }
}

// The rule's shuffle over the letters that may move, with the rule's draws: the
// trailing "s" set aside as the rule does, then up to ten orders, each drawn one
// letter at a time, until one changes the word into no word of the list.
void WordChanger::shuffle(char *word, const std::uint32_t *ends, std::size_t count)
{
    const std::size_t length = ends[count - 1];
    std::size_t n = count;
    if (n >= 5 && length - ends[n - 2] == 1 && word[length - 1] == 's' && gen_.draw(4) > 0)
        --n;
    if (n < static_cast<std::size_t>(ScrambleOptions::ruleMinimumLength))
        return;
    movable_.clear();
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (mayMove(word, ends, i))
            movable_.push_back(static_cast<std::uint32_t>(i));
    const std::size_t k = movable_.size();
    if (k < 2)
        return;
    if (k >= detail::fewestLookedAtForAlike &&
        std::all_of(movable_.begin() + 1, movable_.end(),
                    [&](std::uint32_t i) { return sameLetter(word, ends, movable_[0], i); })) {
        detail::skipAlikeAttempts(k, gen_);
        return;
    }
    original_.assign(word, length);
    source_.resize(count);
    for (int attempt = 0; attempt < mostTries; ++attempt) {
        for (std::size_t i = 0; i < count; ++i)
            source_[i] = static_cast<std::uint32_t>(i);
        pool_.fill(k);
        for (std::size_t j = 0, left = k; j < k; ++j, --left) {
            const std::uint32_t rank = left >= 2 ? gen_.draw(static_cast<std::uint32_t>(left)) : 0;
            source_[movable_[j]] = movable_[pool_.take(rank)];
        }
        place(word, ends, count);
        if (std::memcmp(word, original_.data(), length) != 0 && !refused(word, length))
            return;
    }
    std::memcpy(word, original_.data(), length);
}

// The pairs of inner letters `gap` apart that may move and differ: trading two
// equal letters would change nothing.
void WordChanger::findPairs(const char *word, const std::uint32_t *ends, std::size_t count)
{
    pairs_.clear();
    const auto distance = static_cast<std::size_t>(options_.gap) + 1;
    for (std::size_t i = 1; i + distance + 1 < count; ++i) {
        const std::size_t j = i + distance;
        if (mayMove(word, ends, i) && mayMove(word, ends, j) && !sameLetter(word, ends, i, j))
            pairs_.push_back(i);
    }
}

void WordChanger::swapPair(char *word, const std::uint32_t *ends, std::size_t count)
{
    findPairs(word, ends, count);
    if (pairs_.empty())
        return;
    const std::size_t length = ends[count - 1];
    original_.assign(word, length);
    source_.resize(count);
    const auto distance = static_cast<std::size_t>(options_.gap) + 1;
    // A pair whose result the list refuses is not drawn again.
    for (int attempt = 0; attempt < mostTries && !pairs_.empty(); ++attempt) {
        const std::size_t pick =
            pairs_.size() == 1 ? 0 : gen_.draw(static_cast<std::uint32_t>(pairs_.size()));
        const std::size_t i = pairs_[pick];
        for (std::size_t l = 0; l < count; ++l)
            source_[l] = static_cast<std::uint32_t>(l);
        std::swap(source_[i], source_[i + distance]);
        place(word, ends, count);
        if (!refused(word, length))
            return;
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::memcpy(word, original_.data(), length);
}

void WordChanger::swapOuter(char *word, const std::uint32_t *ends, std::size_t count,
                            std::size_t first)
{
    if (!mayMove(word, ends, first) || !mayMove(word, ends, first + 1) ||
        sameLetter(word, ends, first, first + 1))
        return;
    const std::size_t length = ends[count - 1];
    original_.assign(word, length);
    source_.resize(count);
    for (std::size_t l = 0; l < count; ++l)
        source_[l] = static_cast<std::uint32_t>(l);
    std::swap(source_[first], source_[first + 1]);
    place(word, ends, count);
    if (refused(word, length))
        std::memcpy(word, original_.data(), length);
}

// The pair a swap would draw, each of its two letters replaced by another of its
// kind (the first code point of the letter; marks after it stay).
void WordChanger::substitute(char *word, const std::uint32_t *ends, std::size_t count)
{
    findPairs(word, ends, count);
    if (pairs_.empty())
        return;
    const std::size_t length = ends[count - 1];
    original_.assign(word, length);
    wordLetters_.clear();
    for (std::size_t l = 0; l < count; ++l) {
        const std::size_t start = letterStart(ends, l);
        wordLetters_.push_back(folded(firstCodePoint(original_.data() + start, ends[l] - start)));
    }
    const auto distance = static_cast<std::size_t>(options_.gap) + 1;
    // The positions are drawn as a swap draws them, a refused pair not again.
    for (int attempt = 0; attempt < mostTries && !pairs_.empty(); ++attempt) {
        const std::size_t pick =
            pairs_.size() == 1 ? 0 : gen_.draw(static_cast<std::uint32_t>(pairs_.size()));
        bool changed = false;
        for (const std::size_t l : {pairs_[pick], pairs_[pick] + distance}) {
            const std::size_t start = letterStart(ends, l);
            const char32_t c = firstCodePoint(original_.data() + start, ends[l] - start);
            if (const std::optional<char32_t> other = substituteFor(c)) {
                std::string bytes;
                appendUtf8(bytes, *other);
                std::copy(bytes.begin(), bytes.end(), word + start); // as long as c's
                changed = true;
            }
        }
        if (!changed || !refused(word, length))
            return;
        std::memcpy(word, original_.data(), length);
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// Another letter of c's kind, one the word does not hold where the alphabet has
// one, so that the control brings no letter of the word to a new place.
std::optional<char32_t> WordChanger::substituteFor(char32_t c)
{
    const std::vector<char32_t> &others = substitutesFor(c);
    if (others.empty())
        return std::nullopt;
    fresh_.clear();
    for (const char32_t other : others)
        if (std::find(wordLetters_.begin(), wordLetters_.end(), folded(other)) ==
            wordLetters_.end())
            fresh_.push_back(other);
    const std::vector<char32_t> &from = fresh_.empty() ? others : fresh_;
    return from[from.size() == 1 ? 0 : letters_.draw(static_cast<std::uint32_t>(from.size()))];
}

} // namespace quiffle
