// What every scrambled copy keeps of its source.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/scramble/scrambler.h"
#include "fuzz/check.h"

// Walks both texts in step by positions of the source, whose letters alone decide where a word
// starts and ends; in the result each non-letter must match and each word must keep its end
// letters and, once sorted, its letters.
inline void checkScrambled(std::string_view source, std::string_view result)
{
    // The loop indexes result with positions taken from source, so the sizes are compared first.
    FUZZ_CHECK(result.size() == source.size());
    for (std::size_t i = 0; i < source.size();) {
        if (!quiffle::isLetter(source[i])) {
            FUZZ_CHECK(result[i] == source[i]);
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < source.size() && quiffle::isLetter(source[end]))
            ++end;
        std::string before(source.substr(i, end - i));
        std::string after(result.substr(i, end - i));
        FUZZ_CHECK(after.front() == before.front() && after.back() == before.back());
        // Sorting compares the letters with their counts: "word" and "wrod" both become "dorw".
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        FUZZ_CHECK(after == before);
        i = end;
    }
}
