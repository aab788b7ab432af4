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
#include <utility>
#include <vector>

#include "core/letters/clustershuffle.h"
#include "core/letters/unicodeletters.h"
#include "core/options/wordhandler.h"

namespace quiffle {

// Walks a buffer of UTF-8 text from its start, scrambling words where they stand.
//
// A run of letters that needs ICU is read a piece at a time: ICU breaks a piece of
// pieceBytes and a margin after it, and the words up to its last word boundary
// before the margin are final, since ICU's dictionaries decide a boundary from a
// few words ahead only; the next piece starts at that boundary. So no single ICU
// call reads more than a piece (unless one word is longer), a step stays short and
// memory does not grow with the run.
class UnicodeWalk
{
public:
    // `more`: further input may follow the buffer, so the letters at its end (and a
    // character cut by it) are left alone until it comes.
    // The draws come from `gen`, which outlives the walk.
    UnicodeWalk(char *data, std::size_t length, bool more, Generator &gen = sharedGenerator());
    ~UnicodeWalk();

    // One step: a word, or one non-letter cluster. Returns the position after it;
    // the text must not be exhausted. Not for a walk with `more`.
    std::size_t step();

    // Every word, without steps; returns where the letters left for more input
    // start (the buffer's length when nothing is left).
    std::size_t run();

    // Hands every word to `handler` instead of shuffling it (the options' pass).
    void setWordHandler(WordHandler *handler) { handler_ = handler; }

    // Off, run() reads every run of letters as step() does (findRun() and ICU's
    // pieces), for the tests that compare the walk's own reading of simple runs with
    // it; the output is the same either way.
    void setSimpleRuns(bool on) { simpleRuns_ = on; }

    // Walks on over the next piece of a stream: data starts with the bytes the last
    // run() left for more input. Those before where the walk stopped (the context
    // ICU reads a run with) are read again but not walked again, so no word is
    // handed on twice; a run is not read again.
    std::size_t resume(char *data, std::size_t length, bool more);

private:
    enum class UnitKind : std::uint8_t {
        nonLetter,
        // A run of plain letters, one word: the ends of its letters are in ends_
        // (all of them for a handler, else up to listedLetters).
        plainRun,
        // A word of a run broken by ICU: the ends of its clusters are in marks_.
        word,
    };
    struct Unit
    {
        std::size_t start;
        std::size_t end;
        UnitKind kind;
        std::size_t clusterCount = 0; // of a word
    };
    enum class RunEnd { complete, needsMore };
    // The run of letters found so far, kept between steps and between streamed
    // pieces so that a long run is read once.
    struct Run
    {
        std::size_t start = 0;
        std::size_t scanned = 0; // read up to here; the run's end once known
        std::size_t letters = 0; // of a plain run
        bool plain = true;
        // unicode::startsClusterInWord() letters and unicode::inWordMark() marks only:
        // one word, its clusters found without ICU unless it holds a linker.
        bool oneWord = true;
        bool linked = false;
        // unicode::clusterRole() bases and marks only: ICU is asked for its words.
        bool roles = true;
        unicode::Script script = unicode::commonScript; // of a plain run's letters
        bool cut = false; // starts where an earlier piece of it ended: no context before it
        bool known = false;
        bool complete = false;
        std::size_t waitFor = 0; // ICU is asked again once this much of the run is read
    };

    // The word queuePiece() is adding clusters to.
    struct OpenWord
    {
        bool open = false;
        bool afterLeadingVowel = false;
        unicode::Script script = unicode::commonScript;
        std::size_t lastEnd = 0; // of its last cluster
    };

    std::size_t walkSimpleRun(std::size_t start);
    RunEnd findRun(std::size_t start);
    static bool joinScript(unicode::Script &script, unicode::Script own);
    std::size_t contextStart(std::size_t start, bool withCharacter = false) const;
    std::size_t queueRun(std::size_t start, std::size_t end, bool open);
    std::size_t queuePiece(std::size_t from, std::size_t start, std::size_t limit,
                           std::size_t cutBefore);
    template <class Segments>
    std::size_t queueSegments(Segments &segments, std::size_t from, std::size_t start,
                              std::size_t limit, std::size_t cutBefore);
    void queueNonLetters(std::size_t start);
    void queueLetter(OpenWord &word, char32_t first, std::size_t at, std::size_t end);
    void markClusterEnd(std::size_t end, bool set);
    void scrambleWord(const Unit &unit);
    void scrambleQueue();
    std::size_t skipAscii(std::size_t pos);
    std::size_t leftForMore(std::size_t start) const;
    std::size_t walkOn();
    int decode(std::size_t pos, char32_t &c, unicode::CodeInfo &info) const;
    static unicode::RunBreaker &breaker();

    char *data_;
    std::size_t length_;
    bool more_;
    std::size_t pos_ = 0;
    std::size_t kept_ = 0;     // where the bytes the last run() left for more input start
    std::size_t nextHigh_ = 0; // first byte from 0x80 up at or after pos_, or length_
    Run run_;
    std::vector<Unit> queue_; // the steps of a run worked out ahead
    std::size_t queued_ = 0;
    std::vector<std::uint32_t> ends_;    // of a plain run's letters, listed by findRun()
    std::vector<std::uint32_t> runEnds_; // of a simple run's clusters, up to listedLetters
    // The cluster ends of the queued words, a bit per byte from marksOrigin_ on: a
    // word of millions of clusters costs an eighth of its length, not four bytes a
    // cluster.
    std::vector<std::uint64_t> marks_;
    std::size_t marksOrigin_ = 0;
    std::vector<std::uint32_t> wordEnds_; // one word's, listed from its marks
    std::vector<std::size_t> clusterEnds_;
    unicode::ClusterShuffle shuffle_;
    const unicode::CodeInfo *codes_;
    const unicode::RunCode *runCodes_ = nullptr;         // once a run needs them
    const unicode::ClusterRole *clusterRoles_ = nullptr; // once a run is not plain
    WordHandler *handler_ = nullptr;
    bool simpleRuns_ = true;
    Generator &gen_;
};

// The whole pass, without progress or stop.
std::string scrambleUnicodeText(std::string_view text, Generator &gen = sharedGenerator());

// Scrambles every word of a buffer that holds the whole rest of a text.
void scrambleUnicodeInPlace(char *data, std::size_t length, Generator &gen = sharedGenerator());

// Scrambles the words of a piece that more input may follow and returns where the
// letters that may continue in the next piece start.
std::size_t scrambleUnicodeComplete(char *data, std::size_t length,
                                    Generator &gen = sharedGenerator());

// The pass one step at a time, as ScrambleText does under the ASCII rule: a step is a
// word or one non-letter cluster, and progress counts bytes.
template <class OnProgress, class ShouldStop>
std::string scrambleUnicodeText(std::string_view text, Generator &gen, OnProgress &&onProgress,
                                ShouldStop &&shouldStop)
{
    std::string t(text);
    const std::size_t length = t.size();
    UnicodeWalk walk(t.data(), length, false, gen);
    std::size_t next = 0;
    while (next < length && !shouldStop()) {
        next = walk.step();
        onProgress(static_cast<double>(next) * 100.0 / static_cast<double>(length));
    }
    t.resize(next);
    return t;
}

template <class OnProgress, class ShouldStop>
std::string scrambleUnicodeText(std::string_view text, OnProgress &&onProgress,
                                ShouldStop &&shouldStop)
{
    return scrambleUnicodeText(text, sharedGenerator(), std::forward<OnProgress>(onProgress),
                               std::forward<ShouldStop>(shouldStop));
}

} // namespace quiffle
