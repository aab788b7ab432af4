#include "core/engine/measures.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quiffle::engine {

namespace {

using Letters = std::vector<std::uint32_t>;

// Each letter as a number, equal letters as equal numbers; ASCII letters are their byte.
std::pair<Letters, Letters> numbered(std::string_view a, std::span<const std::uint32_t> aEnds,
                                     std::string_view b, std::span<const std::uint32_t> bEnds)
{
    std::pair<Letters, Letters> out;
    std::unordered_map<std::string_view, std::uint32_t> numbers;
    const auto add = [&numbers](std::string_view word, std::span<const std::uint32_t> ends,
                                Letters &letters) {
        letters.reserve(ends.size());
        std::uint32_t start = 0;
        for (const std::uint32_t end : ends) {
            const std::string_view letter = word.substr(start, end - start);
            if (letter.size() == 1) {
                letters.push_back(static_cast<unsigned char>(letter[0]));
            } else {
                const auto next = static_cast<std::uint32_t>(256 + numbers.size());
                letters.push_back(numbers.try_emplace(letter, next).first->second);
            }
            start = end;
        }
    };
    add(a, aEnds, out.first);
    add(b, bEnds, out.second);
    return out;
}

std::uint64_t optimalStringAlignment(const Letters &a, const Letters &b)
{
    const std::size_t m = b.size();
    std::vector<std::uint64_t> before(m + 1), last(m + 1), row(m + 1);
    for (std::size_t j = 0; j <= m; ++j)
        last[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::uint64_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            std::uint64_t best = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[j - 2] + 1);
            row[j] = best;
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

// The k-th occurrence of a letter in one word against its k-th in the other.
std::uint64_t largestShift(const Letters &a, const Letters &b)
{
    const auto places = [](const Letters &word) {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> sorted(word.size());
        for (std::size_t i = 0; i < word.size(); ++i)
            sorted[i] = {word[i], static_cast<std::uint32_t>(i)};
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    };
    const auto from = places(a);
    const auto to = places(b);
    std::uint64_t largest = 0;
    for (std::size_t i = 0, j = 0; i < from.size() && j < to.size();) {
        if (from[i].first < to[j].first) {
            ++i;
        } else if (to[j].first < from[i].first) {
            ++j;
        } else {
            const std::uint32_t x = from[i].second;
            const std::uint32_t y = to[j].second;
            largest = std::max<std::uint64_t>(largest, x > y ? x - y : y - x);
            ++i;
            ++j;
        }
    }
    return largest;
}

std::vector<std::uint64_t> openBigrams(const Letters &word)
{
    std::vector<std::uint64_t> pairs;
    for (std::size_t i = 0; i < word.size(); ++i)
        for (std::size_t j = i + 1; j < word.size() && j <= i + 3; ++j)
            pairs.push_back(std::uint64_t{word[i]} << 32 | word[j]);
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

double keptShare(const Letters &a, const Letters &b)
{
    const std::vector<std::uint64_t> before = openBigrams(a);
    const std::vector<std::uint64_t> after = openBigrams(b);
    if (before.empty())
        return 1.0;
    std::size_t kept = 0;
    for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
        if (before[i] < after[j]) {
            ++i;
        } else if (after[j] < before[i]) {
            ++j;
        } else {
            ++kept;
            ++i;
            ++j;
        }
    }
    return static_cast<double>(kept) / static_cast<double>(before.size());
}

void appendNumber(std::string &out, std::uint64_t n)
{
    out += std::to_string(n);
}

} // namespace

ChangeMeasures measureChange(std::string_view original, std::span<const std::uint32_t> originalEnds,
                             std::string_view scrambled,
                             std::span<const std::uint32_t> scrambledEnds)
{
    const auto [a, b] = numbered(original, originalEnds, scrambled, scrambledEnds);
    ChangeMeasures measures;
    if (a.size() <= measuredDistanceLetters && b.size() <= measuredDistanceLetters)
        measures.distance = optimalStringAlignment(a, b);
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i])
            ++measures.displaced;
    measures.maxShift = largestShift(a, b);
    measures.openBigrams = keptShare(a, b);
    return measures;
}

ChangeMeasures measureChange(const ChangedWord &word)
{
    return measureChange(word.original, word.originalEnds, word.scrambled, word.scrambledEnds);
}

void appendMeasures(std::string &out, const ChangeMeasures &measures)
{
    if (measures.distance)
        appendNumber(out, *measures.distance);
    out += ',';
    appendNumber(out, measures.displaced);
    out += ',';
    appendNumber(out, measures.maxShift);
    out += ',';
    char share[16];
    const auto [end, error] = std::to_chars(share, share + sizeof share, measures.openBigrams,
                                            std::chars_format::fixed, 4);
    out.append(share, error == std::errc{} ? end : share);
}

} // namespace quiffle::engine
