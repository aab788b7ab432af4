#include "core/engine/wordspans.h"

namespace quiffle::engine {

void WordSpanSink::changedWord(const ChangedWord &word)
{
    // The words come in the order of the text, each after the one before. The
    // column counts a character cut short as its bytes, so the word's place is the
    // first at its line and column where its letters start.
    while (at_ < input_.size()) {
        if (position_.line() == word.line && position_.nextColumn() == word.column &&
            input_.substr(at_).starts_with(word.original))
            break;
        position_.advance(input_.data() + at_, 1);
        ++at_;
    }
    if (at_ >= input_.size())
        return; // not a word of this input: nothing to mark
    const auto output = static_cast<std::ptrdiff_t>(at_) + shift_;
    spans_.push_back(
        {at_, static_cast<std::size_t>(output), word.original.size(), word.scrambled.size()});
    shift_ += static_cast<std::ptrdiff_t>(word.scrambled.size()) -
              static_cast<std::ptrdiff_t>(word.original.size());
    position_.advance(input_.data() + at_, word.original.size());
    at_ += word.original.size();
}

} // namespace quiffle::engine
