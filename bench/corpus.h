// Real English text for the benchmarks: the licence texts every Debian machine
// has, repeated to the size asked for.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quiffle::bench {

inline std::string licenceText(std::size_t size)
{
    std::string corpus;
    for (const auto &entry : std::filesystem::directory_iterator("/usr/share/common-licenses")) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        corpus += s.str();
    }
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
