// Which words a run keeps as written: those that overlap a kept span, the words of
// a list (a stop-list of function words, names) and, when asked, every word that
// starts with a capital letter.
#pragma once

#include <cstddef>
#include <optional>

#include "core/spans/keptspans.h"

namespace quiffle {

class WordList;

class WordKeeper
{
public:
    // `spans` (may be null: no spans) and `words` (may be null) outlive the keeper.
    WordKeeper(const KeepRules *spans, const WordList *words, bool capitalised);

    // Spans are found over whole lines: a piece of a stream must end at a line break.
    bool findsSpans() const { return finder_.has_value(); }

    // Finds the spans of data[0, length), whole lines; the words asked about next lie
    // in it.
    void startText(const char *data, std::size_t length);

    bool keeps(const char *word, std::size_t length) const;

private:
    std::optional<SpanFinder> finder_;
    const char *text_ = nullptr;
    const WordList *words_;
    bool capitalised_;
};

// Whether the letter at `word` is a capital (Unicode's Lu or Lt) of well-formed UTF-8.
bool startsWithCapital(const char *word, std::size_t length);

} // namespace quiffle
