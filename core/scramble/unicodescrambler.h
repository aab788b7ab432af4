// The scrambling pass under the letter rule of every alphabet: a letter is an
// extended grapheme cluster that starts with a letter of any script, a word is a
// run of them cut at ICU's word boundaries, and the shuffle is the byte pass's,
// with the same draws, over clusters. Text is UTF-8; every byte that is not part
// of a well-formed character is a non-letter and stays where it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/scramble/clustershuffle.h"
#include "core/scramble/unicodeletters.h"
#include "core/scramble/wordhandler.h"

namespace quiffle {

// Walks a buffer of UTF-8 text from its start, scrambling words where they stand.
class UnicodeWalk
{
public:
    // `more`: further input may follow the buffer, so the letters at its end (and a
    // character cut by it) are left alone until it comes.
    UnicodeWalk(char *data, std::size_t length, bool more);
    ~UnicodeWalk();

    // One step: a word, or one non-letter cluster. Returns the position after it;
    // the text must not be exhausted. Not for a walk with `more`.
    std::size_t step();

    // Every word, without steps; returns where the letters left for more input
    // start (the buffer's length when nothing is left).
    std::size_t run();

    // Hands every word to `handler` instead of shuffling it (the options' pass).
    void setWordHandler(WordHandler *handler) { handler_ = handler; }

private:
    struct Unit
    {
        std::size_t start;
        std::size_t end;
        bool word;
        std::size_t firstCluster; // into ends_, for a word
        std::size_t clusterCount;
    };
    enum class RunEnd { complete, needsMore };

    RunEnd findRun(std::size_t start, std::size_t &end, bool &plain);
    std::size_t contextStart(std::size_t start, bool withCharacter = false) const;
    void queueRun(std::size_t start, std::size_t end, bool plain);
    void queueNonLetters(std::size_t start);
    void scrambleWord(const Unit &unit);
    std::size_t skipAscii(std::size_t pos);
    int decode(std::size_t pos, char32_t &c, unicode::CodeClass &k) const;
    static unicode::RunBreaker &breaker();

    char *data_;
    std::size_t length_;
    bool more_;
    std::size_t pos_ = 0;
    std::size_t nextHigh_ = 0; // first byte from 0x80 up at or after pos_, or length_
    std::vector<Unit> queue_;  // the steps of a run worked out ahead
    std::size_t queued_ = 0;
    std::vector<std::uint32_t> ends_;
    std::vector<unicode::Segment> segments_;
    std::vector<std::size_t> clusterEnds_;
    unicode::ClusterShuffle shuffle_;
    const unicode::CodeClass *table_;
    WordHandler *handler_ = nullptr;
};

// The whole pass, without progress or stop.
std::string scrambleUnicodeText(std::string_view text);

// Scrambles every word of a buffer that holds the whole rest of a text.
void scrambleUnicodeInPlace(char *data, std::size_t length);

// Scrambles the words of a piece that more input may follow and returns where the
// letters that may continue in the next piece start.
std::size_t scrambleUnicodeComplete(char *data, std::size_t length);

// The pass one step at a time, as ScrambleText does under the ASCII rule: a step is a
// word or one non-letter cluster, and progress counts bytes.
template <class OnProgress, class ShouldStop>
std::string scrambleUnicodeText(std::string_view text, OnProgress &&onProgress,
                                ShouldStop &&shouldStop)
{
    std::string t(text);
    const std::size_t length = t.size();
    UnicodeWalk walk(t.data(), length, false);
    std::size_t next = 0;
    while (next < length && !shouldStop()) {
        next = walk.step();
        onProgress(static_cast<double>(next) * 100.0 / static_cast<double>(length));
    }
    t.resize(next);
    return t;
}

} // namespace quiffle
