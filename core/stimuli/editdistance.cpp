/*
 * Computes edit distances between words given as letter numbers. BitParallelDistance keeps one
 * pattern: setPattern records where its letters stand and to() then runs through a text, so
 * setPattern comes first and one pattern serves many texts. Empty patterns and those over 64
 * letters go to levenshtein, which needs a single row of the table. damerauLevenshtein stands
 * apart and keeps the whole table, because a transposition reaches back to earlier rows.
 */
#include "core/stimuli/editdistance.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace quiffle::stimuli {

void BitParallelDistance::setPattern(Symbols pattern)
{
    // Clearing just the old pattern's letters spares a pass over the whole alphabet. Numbers
    // beyond the alphabet share the last slot.
    for (const std::uint32_t s : pattern_)
        peq_[std::min<std::size_t>(s, peq_.size() - 1)] = 0;
    pattern_.assign(pattern.begin(), pattern.end());
    if (pattern_.size() > 64)
        return; // to() takes the whole table
    for (std::size_t i = 0; i < pattern_.size(); ++i)
        peq_[std::min<std::size_t>(pattern_[i], peq_.size() - 1)] |= std::uint64_t{1} << i;
    last_ = pattern_.empty() ? 0 : std::uint64_t{1} << (pattern_.size() - 1);
}

// Hyyrö's form of Myers' algorithm for the distance between whole words: the first
// row of the table grows by one a column, so a carry of one comes in at the bottom.
int BitParallelDistance::to(Symbols text) const
{
    const std::size_t m = pattern_.size();
    if (m > 64 || m == 0)
        return levenshtein(pattern_, text);
    // Shifting a 64-bit value by 64 is undefined, so a full word gets its mask apart.
    const std::uint64_t mask = m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1;
    std::uint64_t pv = mask;
    std::uint64_t mv = 0;
    int score = static_cast<int>(m);
    // pv and mv mark the rows where the current column rises or falls by one; score follows the
    // bottom row. For the pattern ab and the text b, score starts at 2, mh has the last bit set,
    // and the result is 1.
    for (const std::uint32_t c : text) {
        const std::uint64_t eq = c < peq_.size() ? peq_[c] : 0;
        const std::uint64_t xv = eq | mv;
        const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
        std::uint64_t ph = mv | ~(xh | pv);
        std::uint64_t mh = pv & xh;
        if ((ph & last_) != 0)
            ++score;
        else if ((mh & last_) != 0)
            --score;
        ph = (ph << 1) | 1;
        mh <<= 1;
        pv = (mh | ~(xv | ph)) & mask;
        mv = ph & xv & mask;
    }
    return score;
}

int levenshtein(Symbols a, Symbols b)
{
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous row's value one column to the left, which row[j - 1] no longer has.
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] =
                std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

int damerauLevenshtein(Symbols a, Symbols b)
{
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    const int most = static_cast<int>(n + m);
    // d is the table with a border row and column of `most`, as the algorithm has it.
    const std::size_t width = m + 2;
    std::vector<int> d((n + 2) * width, 0);
    const auto at = [&](std::size_t i, std::size_t j) -> int & { return d[i * width + j]; };
    at(0, 0) = most;
    for (std::size_t i = 0; i <= n; ++i) {
        at(i + 1, 0) = most;
        at(i + 1, 1) = static_cast<int>(i);
    }
    for (std::size_t j = 0; j <= m; ++j) {
        at(0, j + 1) = most;
        at(1, j + 1) = static_cast<int>(j);
    }
    // The last row in which each letter of b was seen; words hold few letters.
    std::vector<std::pair<std::uint32_t, std::size_t>> lastRow;
    const auto rowOf = [&](std::uint32_t c) -> std::size_t {
        for (const auto &[letter, row] : lastRow)
            if (letter == c)
                return row;
        return 0;
    };
    for (std::size_t i = 1; i <= n; ++i) {
        std::size_t lastColumn = 0;
        for (std::size_t j = 1; j <= m; ++j) {
            // k is the last earlier row whose letter equals b[j - 1], l the last earlier column
            // whose letter equals a[i - 1]. A 0 means none and leads to the border, where `most`
            // keeps the transposition from winning. Since k < i and l < j, the unsigned
            // differences below do not wrap. From ca to abc, at i = 2 and j = 3, both are 1 and
            // the cost is 0 + 0 + 1 + 1 = 2.
            const std::size_t k = rowOf(b[j - 1]);
            const std::size_t l = lastColumn;
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            if (cost == 0)
                lastColumn = j;
            at(i + 1, j + 1) =
                std::min({at(i, j) + cost, at(i + 1, j) + 1, at(i, j + 1) + 1,
                          at(k, l) + static_cast<int>((i - k - 1) + 1 + (j - l - 1))});
        }
        // Recorded after the row's columns are done, so that rowOf finds earlier rows alone.
        auto seen = std::find_if(lastRow.begin(), lastRow.end(),
                                 [&](const auto &entry) { return entry.first == a[i - 1]; });
        if (seen == lastRow.end())
            lastRow.emplace_back(a[i - 1], i);
        else
            seen->second = i;
    }
    return at(n + 1, m + 1);
}

} // namespace quiffle::stimuli
