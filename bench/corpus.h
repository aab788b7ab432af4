// Real English text for the benchmarks: the licence texts every Debian machine
// has, repeated to the size asked for.
#pragma once

#include <string>

#include "tests/support/licencetexts.h"

namespace quiffle::bench {

inline std::string licenceText(std::size_t size)
{
    std::string corpus = reference::licenceTexts();
    if (corpus.empty())
        corpus = "The quick brown fox jumps over the lazy dog.\r\n";
    std::string text;
    text.reserve(size + corpus.size());
    while (text.size() < size)
        text += corpus;
    text.resize(size);
    return text;
}

} // namespace quiffle::bench
