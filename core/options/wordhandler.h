// Something other than the rule's shuffle that a pass hands each word to.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quiffle {

class WordHandler
{
public:
    // The word at `word`, where it stands: `count` letters, ends[i] the offset after
    // letter i. Whatever is done to it keeps its length in bytes.
    virtual void handleWord(char *word, const std::uint32_t *ends, std::size_t count) = 0;

protected:
    ~WordHandler() = default;
};

} // namespace quiffle
