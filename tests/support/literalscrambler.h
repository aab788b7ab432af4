// The scrambling algorithm written as plainly as it is described: strings, and a
// letter removed from the middle for every draw. Every fast path must match it
// byte for byte and draw for draw.
#pragma once

#include <string>

#include "core/random.h"
#include "core/scrambler.h"

namespace quiffle::reference {

inline std::string literalWord(std::string w)
{
    std::string r = w;
    bool keepS = false;
    if (w.size() >= 5 && w.back() == 's' && RandomInt(4) > 0) {
        w.pop_back();
        r = w;
        keepS = true;
    }
    if (w.size() > 3) {
        for (int attempts = 0; r == w && attempts < 10; ++attempts) {
            std::string m = w.substr(1, w.size() - 2);
            std::string s;
            while (m.size() >= 2) {
                const auto k = RandomInt(static_cast<std::uint32_t>(m.size()));
                s += m[k];
                m.erase(k, 1);
            }
            s += m;
            r = w.front() + s + w.back();
        }
    }
    if (keepS)
        r += 's';
    return r;
}

inline std::string literalText(const std::string &t)
{
    std::string out;
    for (std::size_t n = 0; n < t.size();) {
        if (!IsLetter(t[n])) {
            out += t[n++];
            continue;
        }
        std::size_t e = n;
        while (e < t.size() && IsLetter(t[e]))
            ++e;
        out += literalWord(t.substr(n, e - n));
        n = e;
    }
    return out;
}

} // namespace quiffle::reference
