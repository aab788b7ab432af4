// What every copy scrambled under the letter rule of every alphabet keeps of its
// source, checked piece by piece against the plain reading of the rule.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/literalunicodescrambler.h"

namespace quiffle::unicodecheck {

struct WordCounts
{
    std::size_t changeable = 0; // words whose shuffle can give another string
    std::size_t changed = 0;
};

// A word's letters can come out in another order: four or more of them once a
// final "s" is set aside, and two different letters between the first and last.
inline bool canChange(std::vector<std::string> word)
{
    const auto innerDiffers = [](const std::vector<std::string> &w) {
        return w.size() >= 4 && std::any_of(w.begin() + 2, w.end() - 1,
                                            [&w](const std::string &c) { return c != w[1]; });
    };
    if (!innerDiffers(word))
        return false;
    if (word.size() >= 5 && word.back() == "s") {
        word.pop_back();
        return innerDiffers(word);
    }
    return true;
}

// Same length, every non-letter in place, every word made of the same clusters with
// the first and last kept. Returns how many words could change and did.
inline WordCounts expectKeeps(std::string_view source, std::string_view result)
{
    WordCounts counts;
    EXPECT_EQ(result.size(), source.size());
    if (result.size() != source.size())
        return counts;
    std::size_t at = 0;
    for (const reference::Piece &piece : reference::pieces(source)) {
        const std::string before = reference::joined(piece.clusters);
        const std::string_view after = result.substr(at, before.size());
        at += before.size();
        if (!piece.word) {
            EXPECT_EQ(after, before) << "a non-letter moved at byte " << at - before.size();
            continue;
        }
        // The result's clusters, read with the source's cluster lengths in some order:
        // take the first and last as they were, then match the inner ones.
        std::vector<std::string> inner;
        if (piece.clusters.size() > 2)
            inner.assign(piece.clusters.begin() + 1, piece.clusters.end() - 1);
        EXPECT_TRUE(after.starts_with(piece.clusters.front())) << before;
        EXPECT_TRUE(after.ends_with(piece.clusters.back())) << before;
        const std::size_t ends = piece.clusters.size() > 1
                                     ? piece.clusters.front().size() + piece.clusters.back().size()
                                     : after.size();
        std::string_view rest = after.substr(piece.clusters.front().size(), after.size() - ends);
        while (!rest.empty()) {
            // The longest that fits: "e" must not take the place of "e" + a mark.
            auto match = inner.end();
            for (auto c = inner.begin(); c != inner.end(); ++c)
                if (rest.starts_with(*c) && (match == inner.end() || c->size() > match->size()))
                    match = c;
            EXPECT_NE(match, inner.end()) << "a cluster of " << before << " was changed";
            if (match == inner.end())
                break;
            rest.remove_prefix(match->size());
            inner.erase(match);
        }
        if (canChange(piece.clusters)) {
            ++counts.changeable;
            counts.changed += after != before;
        }
    }
    return counts;
}

} // namespace quiffle::unicodecheck
