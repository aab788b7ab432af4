// The scrambling algorithm written as plainly as it is described: strings, and a
// letter removed from the middle for every draw. Every fast path must match it
// byte for byte and draw for draw, and the benchmarks measure them against it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"

namespace quiffle::reference {

inline std::string literalWord(std::string word)
{
    bool keepS = false;
    if (word.size() >= 5 && word.back() == 's' && RandomInt(4) > 0) {
        word.pop_back();
        keepS = true;
    }
    std::string result = word;
    for (int attempt = 0; word.size() > 3 && result == word && attempt < 10; ++attempt) {
        std::string pool = word.substr(1, word.size() - 2);
        std::string shuffled;
        while (pool.size() >= 2) {
            const std::size_t r = RandomInt(static_cast<std::uint32_t>(pool.size()));
            shuffled += pool[r];
            pool.erase(r, 1);
        }
        shuffled += pool;
        result = word.front() + shuffled + word.back();
    }
    if (keepS)
        result += 's';
    return result;
}

inline std::string literalText(std::string_view text)
{
    std::string t(text);
    std::size_t n = 0;
    while (n < t.size()) {
        if (!isLetter(t[n])) {
            ++n;
            continue;
        }
        std::size_t e = n;
        while (e + 1 < t.size() && isLetter(t[e + 1]))
            ++e;
        const std::string r = literalWord(t.substr(n, e - n + 1));
        t.replace(n, r.size(), r);
        n = e + 1;
    }
    return t;
}

} // namespace quiffle::reference
