/*
 * Scrambles text in place under the run's options and, when a key is asked for, reports the
 * changed words with their line and column. Under the ASCII rule a piece goes to the block walk,
 * which calls back for kept, slow and changed words; under the Unicode rule a walk hands its words
 * to handleWord. Both routes share one generator, changer, keeper and text position, so words must
 * be met in text order. keepWords belongs before the first text. A stream alternates room and
 * push, then calls finish once.
 */
#include "core/options/optionspass.h"

#include <cstring>

#include "core/options/chosenwords.h"
#include "core/scramble/blockpass.h"
#include "core/scramble/streamscrambler.h"

namespace quiffle {

// What the block walk asks of the run: its kept words, its key, and the changer for
// the words the walk leaves to it.
class OptionsRun::WalkChoices final : public detail::WordChoices
{
public:
    // Whether words are kept is read here once, and walkAsciiWords makes this object only once, so
    // a keeper set after the first walk would not be asked.
    WalkChoices(OptionsRun &run, const WordList *list)
        : WordChoices(run.changer_.options(), list, run.keeper_ != nullptr, run.key_), run_(run)
    {
    }

    bool kept(const char *word, std::size_t length) override
    {
        return run_.keeper_->keeps(word, length);
    }

    void changeSlowly(char *word, std::size_t length) override
    {
        run_.changer_.change(word, run_.asciiEnds(length), length);
    }

    void changed(const char *word, std::size_t length, const char *original) override
    {
        // The position moves only to the start of the reported word. The word's own bytes are
        // counted with the next gap, which gives the same columns, since changed plain letters are
        // still one byte each.
        run_.position_.advance(run_.scanned_, static_cast<std::size_t>(word - run_.scanned_));
        run_.scanned_ = word;
        const std::string_view before(original, length);
        const std::string_view after(word, length);
        if (!run_.sink_) {
            appendAnswerKeyRow(run_.rows_, run_.position_.line(), run_.position_.nextColumn(),
                               before, after);
            return;
        }
        // Letters of one byte each stand where the original's did.
        const std::span<const std::uint32_t> ends(run_.asciiEnds(length), length);
        run_.sink_->changedWord(
            {run_.position_.line(), run_.position_.nextColumn(), before, after, ends, ends});
    }

private:
    OptionsRun &run_;
};

OptionsRun::OptionsRun(const ScrambleOptions &options, LetterRule rule, const WordList *list,
                       bool key, Generator &gen)
    : rule_(rule), gen_(gen), changer_(options, list, gen), key_(key), list_(list)
{
}

OptionsRun::~OptionsRun() = default;

const std::uint32_t *OptionsRun::asciiEnds(std::size_t count)
{
    // Entry i is i + 1 whatever the word, so the table only grows and a shorter word uses its
    // front: three letters read 1, 2, 3. Growing may move the table, so an earlier pointer must
    // not be kept across a call.
    if (asciiEnds_.size() < count) {
        const std::size_t had = asciiEnds_.size();
        asciiEnds_.resize(count);
        for (std::size_t i = had; i < count; ++i)
            asciiEnds_[i] = static_cast<std::uint32_t>(i + 1);
    }
    return asciiEnds_.data();
}

void OptionsRun::walkAsciiWords(char *data, std::size_t length)
{
    const ScrambleOptions &options = changer_.options();
    // The walk's choices hold for the values the fields accept; one made by hand
    // outside them goes a word at a time.
    const bool inRange = options.minimumLength >= 1 && options.sharePercent >= 0 &&
                         options.sharePercent <= 100 && options.gap >= 0 &&
                         options.gap <= ScrambleOptions::widestGap;
    if (!inRange) {
        asciiWords(data, 0, length);
        return;
    }
    if (!choices_)
        choices_ = std::make_unique<WalkChoices>(*this, list_);
    detail::scrambleChosenWords(detail::bestBlockLevel(), data, length, gen_, *choices_);
}

void OptionsRun::keepWords(const KeepRules *spans, const WordList *words)
{
    const ScrambleOptions &options = changer_.options();
    if (!options.keepsAny())
        return;
    // With nothing to keep, keeper_ stays null, and that null is what the other methods test to
    // skip the question.
    keeper_ = std::make_unique<WordKeeper>(options.keepsSpans() ? spans : nullptr,
                                           options.keepWords.empty() ? nullptr : words,
                                           options.keepCapitalised);
}

void OptionsRun::handleWord(char *word, const std::uint32_t *ends, std::size_t count)
{
    // A kept word is passed over before any draw is made for it.
    if (keeper_ && keeper_->keeps(word, ends[count - 1]))
        return;
    if (!key_) {
        changer_.change(word, ends, count);
        return;
    }
    const std::size_t length = ends[count - 1];
    position_.advance(scanned_, static_cast<std::size_t>(word - scanned_));
    scanned_ = word;
    // The change is made in place, so the old spelling has to be copied first.
    original_.assign(word, length);
    changer_.change(word, ends, count);
    // A change can give back the same spelling, as when equal letters trade places; such a word
    // gets no row.
    if (std::memcmp(word, original_.data(), length) != 0)
        report(word, ends, count);
}

void OptionsRun::report(const char *word, const std::uint32_t *ends, std::size_t count)
{
    const std::string_view scrambled(word, ends[count - 1]);
    if (!sink_) {
        appendAnswerKeyRow(rows_, position_.line(), position_.nextColumn(), original_, scrambled);
        return;
    }
    // Letters of different byte lengths may have traded places: ends 1, 3 for "né" become 2, 3 for
    // "én". The total stays the same.
    changer_.changedEnds(ends, count, scrambledEnds_);
    sink_->changedWord({position_.line(), position_.nextColumn(), original_, scrambled,
                        std::span(ends, count), scrambledEnds_});
}

void OptionsRun::asciiWords(char *data, std::size_t from, std::size_t to)
{
    std::size_t pos = from;
    while (pos < to) {
        if (!isLetter(data[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < to && isLetter(data[end]))
            ++end;
        const std::size_t count = end - pos;
        handleWord(data + pos, asciiEnds(count), count);
        pos = end;
    }
}

// Returns how many bytes are final. While more is true, the caller must give the bytes after them
// again at the start of the next piece.
std::size_t OptionsRun::piece(char *data, std::size_t length, bool more)
{
    if (keeper_) {
        if (more && keeper_->findsSpans()) {
            // The bytes after the last line break come again at the next piece's start.
            const std::size_t end = afterLastLineBreak(data, length, carriedWithoutBreak_);
            // For "ab cd\nef" end is 6 and 2 bytes are carried, already known to hold no line
            // break. The part up to the break then counts as a complete text, hence more becomes
            // false.
            carriedWithoutBreak_ = length - end;
            if (end == 0)
                return 0;
            length = end;
            more = false;
        }
        keeper_->startText(data, length);
    }
    scanned_ = data;
    std::size_t final = length;
    if (rule_ == LetterRule::ascii) {
        // A word touching the end of the piece may go on in the next one, so it waits unchanged.
        final = more ? completeWordsEnd(data, length) : length;
        walkAsciiWords(data, final);
    } else {
        // One walk over every piece of a text: it knows where it stopped among the
        // bytes it kept, so the letter ICU reads before a run is not a word again.
        if (!walk_) {
            walk_ = std::make_unique<UnicodeWalk>(data, 0, true, gen_);
            walk_->setWordHandler(this);
        }
        final = walk_->resume(data, length, more);
        if (!more)
            walk_.reset();
    }
    // Counts the rest from the last reported word, but only up to final: the bytes after it come
    // again and would be counted twice.
    if (key_)
        position_.advance(scanned_, static_cast<std::size_t>(data + final - scanned_));
    scanned_ = nullptr;
    return final;
}

void OptionsRun::start(char *data, std::size_t length)
{
    data_ = data;
    length_ = length;
    next_ = 0;
    scanned_ = data;
    if (keeper_)
        keeper_->startText(data, length);
    if (rule_ == LetterRule::unicode) {
        walk_ = std::make_unique<UnicodeWalk>(data, length, false, gen_);
        walk_->setWordHandler(this);
    }
}

// Does one step and returns the offset reached; under the ASCII rule that is one other byte or one
// whole word, so "cat 7" gives 3, 4, 5. There the byte at next_ is read unchecked, so the caller
// must stop at the length given to start.
std::size_t OptionsRun::step()
{
    if (walk_) {
        next_ = walk_->step();
        return next_;
    }
    if (!isLetter(data_[next_]))
        return ++next_;
    std::size_t end = next_;
    while (end < length_ && isLetter(data_[end]))
        ++end;
    asciiWords(data_, next_, end);
    next_ = end;
    return next_;
}

std::string scrambleTextWithOptions(std::string_view text, OptionsRun &run)
{
    std::string t(text);
    run.piece(t.data(), t.size(), false);
    return t;
}

OptionsStream::OptionsStream(std::size_t bufferSize, OptionsRun &run)
    : run_(run), buffer_(bufferSize)
{
}

std::span<char> OptionsStream::room()
{
    return buffer_.room();
}

std::span<const char> OptionsStream::push(std::size_t count)
{
    buffer_.add(count);
    buffer_.carryFrom(run_.piece(buffer_.data(), buffer_.size(), true));
    return buffer_.finalBytes();
}

std::span<const char> OptionsStream::finish()
{
    const std::span<char> carried = buffer_.carried();
    // No text follows, so the word held back at the end is now complete and gets its change.
    run_.piece(carried.data(), carried.size(), false);
    buffer_.clear();
    return carried;
}

} // namespace quiffle
