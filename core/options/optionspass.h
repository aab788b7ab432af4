// The pass with options: every word handed to a WordChanger instead of the rule's
// shuffle, under either letter rule, over a whole text or a stream of pieces, with
// the answer key of the words that changed. With the options at their defaults it
// makes the rule's draws, so its output is the rule's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/letters/letterrule.h"
#include "core/letters/unicodescrambler.h"
#include "core/options/answerkey.h"
#include "core/options/wordchanger.h"
#include "core/options/wordhandler.h"
#include "core/scramble/carrybuffer.h"
#include "core/scramble/keysink.h"
#include "core/scramble/scrambler.h"
#include "core/spans/wordkeeper.h"

namespace quiffle {

class OptionsRun final : public WordHandler
{
public:
    // `list` (may be null) outlives the run. With `key`, rows of the changed words
    // are appended to keyRows().
    OptionsRun(const ScrambleOptions &options, LetterRule rule, const WordList *list, bool key,
               Generator &gen = sharedGenerator());
    ~OptionsRun();
    OptionsRun(const OptionsRun &) = delete;
    OptionsRun &operator=(const OptionsRun &) = delete;

    LetterRule rule() const { return rule_; }

    // A piece of text, from where the last piece's final bytes ended: its words are
    // changed where they stand. Returns where the bytes that are final end; those
    // after it (letters that the next piece may continue) come again at the start of
    // the next piece. Without `more`, the piece ends the text and all of it is final.
    std::size_t piece(char *data, std::size_t length, bool more);

    // The rows of the changed words so far; the caller may take them away.
    std::string &keyRows() { return rows_; }

    // The changed words go to `sink` (which outlives the run) instead of keyRows().
    void setKeySink(KeySink *sink)
    {
        sink_ = sink;
        key_ = key_ || sink != nullptr;
    }

    // Words to keep as written, as the options ask: those overlapping the spans of
    // `spans` (may be null), the words of `words` (may be null), capitalised words.
    // Both outlive the run. With spans, a streamed piece is final up to its last
    // line break only, since spans are found over whole lines.
    void keepWords(const KeepRules *spans, const WordList *words);

    // Step by step, for a run that shows progress: start() with the whole text, then
    // step() until it returns the text's length.
    void start(char *data, std::size_t length);
    std::size_t step();

    void handleWord(char *word, const std::uint32_t *ends, std::size_t count) override;

private:
    class WalkChoices;

    void asciiWords(char *data, std::size_t from, std::size_t to);
    // A piece of whole words of plain letters through the block walk, or a word at a
    // time where the options lie outside the ranges their fields check.
    void walkAsciiWords(char *data, std::size_t length);
    void report(const char *word, const std::uint32_t *ends, std::size_t count);
    // The ends of `count` letters of one byte each.
    const std::uint32_t *asciiEnds(std::size_t count);

    LetterRule rule_;
    Generator &gen_;
    WordChanger changer_;
    bool key_;
    const WordList *list_;
    KeySink *sink_ = nullptr;
    std::string rows_;
    TextPosition position_;
    const char *scanned_ = nullptr; // where position_ has got to in the current piece
    std::string original_;
    std::vector<std::uint32_t> scrambledEnds_;
    std::vector<std::uint32_t> asciiEnds_;
    std::unique_ptr<WordKeeper> keeper_;
    std::size_t carriedWithoutBreak_ = 0; // bytes at the next piece's start
    char *data_ = nullptr;
    std::size_t length_ = 0;
    std::size_t next_ = 0;
    std::unique_ptr<UnicodeWalk> walk_;    // of the text, given whole or in pieces
    std::unique_ptr<WalkChoices> choices_; // made at the first piece of plain letters
};

// The whole pass with steps, as ScrambleText: onProgress(p) after each step,
// shouldStop() before it; a stopped pass returns the processed prefix.
template <class OnProgress, class ShouldStop>
std::string scrambleTextWithOptions(std::string_view text, OptionsRun &run, OnProgress &&onProgress,
                                    ShouldStop &&shouldStop)
{
    std::string t(text);
    const std::size_t length = t.size();
    run.start(t.data(), length);
    std::size_t next = 0;
    while (next < length && !shouldStop()) {
        next = run.step();
        onProgress(static_cast<double>(next) * 100.0 / static_cast<double>(length));
    }
    t.resize(next);
    return t;
}

// The whole pass at once.
std::string scrambleTextWithOptions(std::string_view text, OptionsRun &run);

// StreamScrambler's buffer with the options' pass: the same calls, the same output
// whatever the pieces, memory the buffer's size but for one word longer than it.
class OptionsStream
{
public:
    OptionsStream(std::size_t bufferSize, OptionsRun &run);

    std::span<char> room();
    std::span<const char> push(std::size_t count);
    std::span<const char> finish();
    std::size_t capacity() const { return buffer_.capacity(); }

private:
    OptionsRun &run_;
    CarryBuffer buffer_;
};

} // namespace quiffle
