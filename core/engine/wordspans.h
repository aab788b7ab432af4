// Where each word a run changed stands, in the text it was given and in the text it
// gave: the worksheet marks the words in the original, the window in its result.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/options/answerkey.h"
#include "core/scramble/keysink.h"

namespace quiffle::engine {

// Byte offsets and lengths; a substituted letter may take more or fewer bytes than
// the one it replaced, so the two lengths may differ.
struct WordSpan
{
    std::size_t input = 0;
    std::size_t output = 0;
    std::size_t inputLength = 0;
    std::size_t outputLength = 0;

    bool operator==(const WordSpan &) const = default;
};

// Collects the spans of a run over `input` (a whole text, or one string given to
// ScrambleRun::scramble), which must outlive the sink.
class WordSpanSink : public KeySink
{
public:
    explicit WordSpanSink(std::string_view input) : input_(input) {}
    void changedWord(const ChangedWord &word) override;
    const std::vector<WordSpan> &spans() const { return spans_; }
    std::vector<WordSpan> takeSpans() { return std::move(spans_); }

private:
    std::string_view input_;
    std::size_t at_ = 0;
    TextPosition position_;
    // What the words changed so far added to the output's length, or took from it.
    std::ptrdiff_t shift_ = 0;
    std::vector<WordSpan> spans_;
};

} // namespace quiffle::engine
