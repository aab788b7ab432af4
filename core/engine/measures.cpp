/*
 * Measures how far a scrambled word lies from its original: edit distance, places that differ,
 * largest shift of a letter, and share of open bigrams kept. measureChange() picks the route:
 * words of one-byte letters go to a register version up to 16 letters where SSE2 is there, or to
 * stack tables up to 64, and the rest go to measureAnyChange(), which numbers the letters first.
 * The routes must agree on every measure, because the choice depends on word length and platform.
 * appendMeasures() then writes the result as four CSV fields.
 */
#include "core/engine/measures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiffle::engine {

namespace {

using Letters = std::vector<std::uint32_t>;

// Each letter as a number, equal letters as equal numbers; ASCII letters are their byte.
std::pair<Letters, Letters> numbered(std::string_view a, std::span<const std::uint32_t> aEnds,
                                     std::string_view b, std::span<const std::uint32_t> bEnds)
{
    std::pair<Letters, Letters> out;
    // One map serves both words, so a letter of several bytes gets the same number in each. Its
    // keys are views into the two words.
    std::unordered_map<std::string_view, std::uint32_t> numbers;
    const auto add = [&numbers](std::string_view word, std::span<const std::uint32_t> ends,
                                Letters &letters) {
        letters.reserve(ends.size());
        // Each end is the offset just past a letter, and the next letter starts there.
        std::uint32_t start = 0;
        for (const std::uint32_t end : ends) {
            const std::string_view letter = word.substr(start, end - start);
            if (letter.size() == 1) {
                letters.push_back(static_cast<unsigned char>(letter[0]));
            } else {
                // Numbers for longer letters start at 256, above any byte: the first new one gets
                // 256, the next 257. A letter already in the map keeps its number, and this one
                // goes unused.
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

// Fills the edit table row by row: entry j of row i is the fewest edits that turn the first i
// letters of a into the first j of b, a swap of two neighbours counting as one. Only three rows
// are kept, `before` being two up and `last` one up. "abcd" to "acbd" gives 1.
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
            // The last two letters stand crosswise, so the swap adds one edit to the entry two
            // rows up and two columns back.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                best = std::min(best, before[j - 2] + 1);
            row[j] = best;
        }
        // After both swaps `before` holds the old `last`, `last` the row just filled, and `row`
        // the oldest one, to be overwritten. The result is therefore read from `last`.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

// The k-th occurrence of a letter in one word against its k-th in the other.
std::uint64_t largestShift(const Letters &a, const Letters &b)
{
    // Sorting by letter and then by place puts equal letters together in word order, so the walk
    // below pairs the k-th with the k-th. For "abca" and "aabc" the second a goes from 3 to 1, and
    // the largest shift is 2.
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
        // A letter without a partner in the other word is passed over and adds no shift.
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

// Pairs each letter with up to three that follow it, so four letters give 3 + 2 + 1 = 6 pairs. The
// first letter fills the high half of the number, and the list is sorted for the merge in
// keptShare(). Repeated pairs stay in.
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
    // A word of fewer than two letters has no pair to lose, and the division below would be by
    // zero.
    if (before.empty())
        return 1.0;
    std::size_t kept = 0;
    for (std::size_t i = 0, j = 0; i < before.size() && j < after.size();) {
        if (before[i] < after[j]) {
            ++i;
        } else if (after[j] < before[i]) {
            ++j;
        } else {
            // Equal pairs are matched one for one, so a repeated pair counts only as often as both
            // words have it. "abcd" to "acbd" loses only bc and keeps 5 of 6.
            ++kept;
            ++i;
            ++j;
        }
    }
    return static_cast<double>(kept) / static_cast<double>(before.size());
}

void appendNumber(std::string &out, std::uint64_t n)
{
    char digits[20];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// The same measures of two words of `n` letters of one byte each, at most
// shortWordLetters, with tables on the stack: a key row for nearly every word of a
// run, and no allocation for any.
constexpr std::size_t shortWordLetters = 64;

// Both words must have n letters, and n must not exceed shortWordLetters, which sizes the arrays.
// The steps follow the general functions above.
ChangeMeasures measureShortChange(const unsigned char *a, const unsigned char *b, std::size_t n)
{
    ChangeMeasures measures;
    {
        std::uint32_t before[shortWordLetters + 1];
        std::uint32_t last[shortWordLetters + 1];
        std::uint32_t row[shortWordLetters + 1];
        for (std::size_t j = 0; j <= n; ++j)
            last[j] = static_cast<std::uint32_t>(j);
        for (std::size_t i = 1; i <= n; ++i) {
            row[0] = static_cast<std::uint32_t>(i);
            for (std::size_t j = 1; j <= n; ++j) {
                const std::uint32_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
                std::uint32_t best = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
                if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                    best = std::min(best, before[j - 2] + 1);
                row[j] = best;
            }
            // `last` must be saved into `before` before the new row overwrites it.
            std::copy(last, last + n + 1, before);
            std::copy(row, row + n + 1, last);
        }
        measures.distance = last[n];
    }
    for (std::size_t i = 0; i < n; ++i)
        measures.displaced += a[i] != b[i];
    {
        // Each letter with its place, sorted: the k-th of a letter meets its k-th.
        std::uint16_t from[shortWordLetters];
        std::uint16_t to[shortWordLetters];
        for (std::size_t i = 0; i < n; ++i) {
            // The letter is in the high byte and the place, below 64, in the low one, so plain
            // number order sorts by letter and then by place: 0x62 at place 3 becomes 0x6203.
            from[i] = static_cast<std::uint16_t>(a[i] << 8 | i);
            to[i] = static_cast<std::uint16_t>(b[i] << 8 | i);
        }
        std::sort(from, from + n);
        std::sort(to, to + n);
        for (std::size_t i = 0, j = 0; i < n && j < n;) {
            if (from[i] >> 8 < to[j] >> 8) {
                ++i;
            } else if (to[j] >> 8 < from[i] >> 8) {
                ++j;
            } else {
                const unsigned x = from[i] & 0xFF;
                const unsigned y = to[j] & 0xFF;
                measures.maxShift =
                    std::max<std::uint64_t>(measures.maxShift, x > y ? x - y : y - x);
                ++i;
                ++j;
            }
        }
    }
    {
        // A letter starts at most three pairs, which bounds the count. The words are equally long,
        // so one count serves both lists.
        std::uint16_t pairsBefore[3 * shortWordLetters];
        std::uint16_t pairsAfter[3 * shortWordLetters];
        std::size_t count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = i + 1; j < n && j <= i + 3; ++j) {
                pairsBefore[count] = static_cast<std::uint16_t>(a[i] << 8 | a[j]);
                pairsAfter[count] = static_cast<std::uint16_t>(b[i] << 8 | b[j]);
                ++count;
            }
        }
        if (count == 0)
            return measures; // openBigrams stays 1
        std::sort(pairsBefore, pairsBefore + count);
        std::sort(pairsAfter, pairsAfter + count);
        std::size_t kept = 0;
        for (std::size_t i = 0, j = 0; i < count && j < count;) {
            if (pairsBefore[i] < pairsAfter[j]) {
                ++i;
            } else if (pairsAfter[j] < pairsBefore[i]) {
                ++j;
            } else {
                ++kept;
                ++i;
                ++j;
            }
        }
        measures.openBigrams = static_cast<double>(kept) / static_cast<double>(count);
    }
    return measures;
}

#if defined(__SSE2__)
// Where each letter of a word of at most 16 stands, a bit for each place: the
// places of letter c are one compare against the word in a register.
class LetterPlaces
{
public:
    // The word read in at most two loads each side, overlapping, not copied: a
    // register loaded from bytes just stored one at a time would wait for them.
    LetterPlaces(const unsigned char *word, std::size_t n) : valid_((1u << n) - 1)
    {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        // The second load ends at the word's last byte and overlaps the first; the shift drops the
        // bytes already in `low`. With n = 11 it holds bytes 3 to 10, and 40 bits remove 3 to 7.
        // At n = 8 the shift would be 64, which is undefined, so `high` is set to 0 directly.
        if (n >= 8) {
            std::memcpy(&low, word, 8);
            std::uint64_t last = 0;
            std::memcpy(&last, word + n - 8, 8);
            high = n == 8 ? 0 : last >> (8 * (16 - n));
        } else if (n >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, word, 4);
            std::memcpy(&last, word + n - 4, 4);
            // The overlapping bytes land on their own copies, so the OR leaves them as they are.
            // With n = 6 the second load holds bytes 2 to 5 and moves up by 16 bits.
            low = first | std::uint64_t{last} << (8 * (n - 4));
        } else {
            for (std::size_t i = 0; i < n; ++i)
                low |= std::uint64_t{word[i]} << (8 * i);
        }
        letters_ = _mm_set_epi64x(static_cast<long long>(high), static_cast<long long>(low));
    }

    unsigned of(unsigned char c) const
    {
        const __m128i same = _mm_cmpeq_epi8(letters_, _mm_set1_epi8(static_cast<char>(c)));
        // Bit i stands for place i: in "noon" the letter o gives binary 0110. The mask cuts off
        // the zero bytes past the word's end, which would match a zero byte.
        return static_cast<unsigned>(_mm_movemask_epi8(same)) & valid_;
    }

private:
    __m128i letters_;
    unsigned valid_;
};

constexpr std::size_t registerWordLetters = 16;

// The measures of two words of n <= 16 letters of one byte each, a letter's places
// found in one compare: the distance by Hyyrö's bit-vector form of the optimal
// string alignment table (2003), a column of the table in two words of bits.
ChangeMeasures measureRegisterChange(const unsigned char *a, const unsigned char *b, std::size_t n)
{
    ChangeMeasures measures;
    // An empty word is settled here, because lastRow below would shift by n - 1.
    if (n == 0) {
        measures.distance = 0;
        return measures;
    }
    const LetterPlaces inA(a, n);
    const LetterPlaces inB(b, n);
    {
        // Bit i of up / down: the table's entry at row i + 1 is one more / one less
        // than the one above it, in the column of the letters of b read so far.
        std::uint64_t up = (std::uint64_t{1} << n) - 1;
        std::uint64_t down = 0;
        std::uint64_t diagonalZero = 0;
        std::uint64_t previousMatches = 0;
        std::uint64_t distance = n;
        const std::uint64_t lastRow = std::uint64_t{1} << (n - 1);
        for (std::size_t j = 0; j < n; ++j) {
            const std::uint64_t matches = inA.of(b[j]);
            // A swap ends in a row whose letter matches the previous letter of b while the row
            // above matches this one. It is taken only where the row above did not already come
            // free along its diagonal. In the first column previousMatches is 0, so there is none.
            const std::uint64_t swapped = ((~diagonalZero & matches) << 1) & previousMatches;
            // Marks the rows whose entry equals the one diagonally up and left. The addition
            // carries a match down through a run of `up` bits. Bits above the last row may fill
            // with leftovers, but carries and shifts only move upwards, so they never reach the
            // rows that are read.
            diagonalZero = (((matches & up) + up) ^ up) | matches | down | swapped;
            std::uint64_t rightUp = down | ~(diagonalZero | up);
            std::uint64_t rightDown = diagonalZero & up;
            // The last row's entry differs from its left neighbour by at most one. For "ab" to
            // "ba" it starts at 2, falls to 1 at the b, and stays there because the swap makes the
            // second step free.
            distance += (rightUp & lastRow) != 0;
            distance -= (rightDown & lastRow) != 0;
            // The 1 shifted in is the table's top row, which grows by one with each letter of b.
            rightUp = (rightUp << 1) | 1;
            rightDown <<= 1;
            up = rightDown | ~(diagonalZero | rightUp);
            down = rightUp & diagonalZero;
            previousMatches = matches;
        }
        measures.distance = distance;
    }
    for (std::size_t i = 0; i < n; ++i)
        measures.displaced += a[i] != b[i];
    // The k-th of a letter in a against its k-th in b.
    for (std::size_t i = 0; i < n; ++i) {
        // `before` has a bit for each earlier copy of this letter in a. Each round drops one of
        // them and the lowest place in b, so the lowest place left is the matching copy. For the
        // second o of "noon" against "onno", places go from 1001 to 1000, which gives place 3 and
        // a shift of 1.
        unsigned before = inA.of(a[i]) & ((1u << i) - 1);
        unsigned places = inB.of(a[i]);
        for (; before != 0 && places != 0; before &= before - 1)
            places &= places - 1;
        // b has fewer copies of this letter, so this one has no partner.
        if (places == 0)
            continue;
        const auto j = static_cast<std::size_t>(std::countr_zero(places));
        measures.maxShift = std::max<std::uint64_t>(measures.maxShift, i > j ? i - j : j - i);
    }
    // Open bigrams kept: each of a's pairs counted, then b's taken off as they meet
    // one, in a table of counts left empty again after.
    thread_local std::array<std::uint8_t, 65536> pairCounts{};
    std::uint16_t pairsOfA[3 * registerWordLetters];
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n && j <= i + 3; ++j)
            pairsOfA[count++] = static_cast<std::uint16_t>(a[i] << 8 | a[j]);
    // No count has been raised yet, so the table is still empty on this return.
    if (count == 0)
        return measures;
    // Sixteen letters give at most 42 pairs, so a count fits in a byte even if all of them are the
    // same.
    for (std::size_t p = 0; p < count; ++p)
        ++pairCounts[pairsOfA[p]];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n && j <= i + 3; ++j) {
            std::uint8_t &left = pairCounts[static_cast<std::uint16_t>(b[i] << 8 | b[j])];
            // `left` is read before it is lowered, and it stops at zero, so further copies of a
            // pair in b add nothing.
            kept += left != 0;
            left -= left != 0;
        }
    }
    // Only entries for a's pairs can be above zero. One left standing would count as a kept pair
    // for a later word on this thread.
    for (std::size_t p = 0; p < count; ++p)
        pairCounts[pairsOfA[p]] = 0;
    measures.openBigrams = static_cast<double>(kept) / static_cast<double>(count);
    return measures;
}
#endif

} // namespace

ChangeMeasures measureChange(std::string_view original, std::span<const std::uint32_t> originalEnds,
                             std::string_view scrambled,
                             std::span<const std::uint32_t> scrambledEnds)
{
    // Ends that count every byte are letters of one byte each.
    const std::size_t n = original.size();
    // With ends that rise, n of them with the last at n leave one byte for each letter. The test
    // for n == 0 comes first because back() needs an element. A two-byte letter with a single end
    // fails this and takes the general route.
    if (n <= shortWordLetters && originalEnds.size() == n && scrambledEnds.size() == n &&
        scrambled.size() == n &&
        (n == 0 || (originalEnds.back() == n && scrambledEnds.back() == n))) {
        const auto *a = reinterpret_cast<const unsigned char *>(original.data());
        const auto *b = reinterpret_cast<const unsigned char *>(scrambled.data());
#if defined(__SSE2__)
        // The loads in LetterPlaces put a word's first byte in the lowest place only on a
        // little-endian machine.
        if (n <= registerWordLetters && std::endian::native == std::endian::little)
            return measureRegisterChange(a, b, n);
#endif
        return measureShortChange(a, b, n);
    }
    return measureAnyChange(original, originalEnds, scrambled, scrambledEnds);
}

ChangeMeasures measureAnyChange(std::string_view original,
                                std::span<const std::uint32_t> originalEnds,
                                std::string_view scrambled,
                                std::span<const std::uint32_t> scrambledEnds)
{
    const auto [a, b] = numbered(original, originalEnds, scrambled, scrambledEnds);
    ChangeMeasures measures;
    // The table's work grows with the product of the lengths, so the distance of longer words is
    // not computed.
    if (a.size() <= measuredDistanceLetters && b.size() <= measuredDistanceLetters)
        measures.distance = optimalStringAlignment(a, b);
    // Places past the end of the shorter word count as displaced, so lengths 5 and 3 give at least
    // 2.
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
    // A distance that was not computed leaves its field empty; the comma still follows, so the
    // columns stay in line.
    if (measures.distance)
        appendNumber(out, *measures.distance);
    out += ',';
    appendNumber(out, measures.displaced);
    out += ',';
    appendNumber(out, measures.maxShift);
    out += ',';
    char share[16];
    // A share from 0 to 1 with four decimals takes six characters, as 5/6 gives 0.8333, so the
    // buffer has room.
    const auto [end, error] = std::to_chars(share, share + sizeof share, measures.openBigrams,
                                            std::chars_format::fixed, 4);
    out.append(share, error == std::errc{} ? end : share);
}

} // namespace quiffle::engine
