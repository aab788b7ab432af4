// What the letter rule of every alphabet needs to know about a code point, and the
// cluster and word boundaries ICU finds in a run of letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quiffle::unicode {

enum class CodeClass : std::uint8_t {
    nonLetter,
    // A letter that forms a cluster of its own and joins the letters around it into
    // one word: runs of these need no break iterator.
    plainLetter,
    // Any other letter: Hangul syllables and jamo, and the scripts whose words ICU
    // finds with a dictionary (Thai, Lao, Khmer, Myanmar, Han, Kana...).
    otherLetter,
    // Extends the cluster before it (combining marks, joiners, spacing marks).
    extender,
    // Joins the cluster after it.
    prepend,
};

CodeClass codeClass(char32_t c);

// codeClass() of the basic plane, U+0000 to U+FFFF, as a table.
const CodeClass *basicPlaneClasses();

// A letter under the rule: General Category L (Lu, Ll, Lt, Lm or Lo) without a
// numeric value, so Han numerals (一九四九) and the like stay where they are.
bool isLetterCategory(char32_t c);

// A full stop, colon, apostrophe...: ICU's word rules join the letters on both sides
// of it (Word_Break MidLetter, MidNumLet or Single_Quote).
bool joinsLettersAcross(char32_t c);

// Thai and Lao vowels written before the consonant they are said after: each moves
// with the cluster after it.
constexpr bool isLeadingVowel(char32_t c)
{
    return (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4);
}

// Khmer's COENG and Myanmar's stacking VIRAMA end a cluster, but the consonant
// after them is written below the one before: the cluster after goes with them.
constexpr bool isStackingSign(char32_t c)
{
    return c == 0x17D2 || c == 0x1039;
}

// Thai and Lao vowels after their consonant that never start a syllable (SARA A,
// SARA AA, SARA AM, LAKKHANGYAO and Lao's like): each stays with the cluster before.
constexpr bool isFollowingVowel(char32_t c)
{
    return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0EB0 || c == 0x0EB2 ||
           c == 0x0EB3;
}

// The length of the UTF-8 character at data[pos] before `end` (its code point in c);
// 0 when the byte starts no character there, so it stands alone as a non-letter.
// When `more` input may follow, a character cut by `end` gives -1: it can be judged
// only once its other bytes have arrived.
int decodeAt(const char *data, std::size_t pos, std::size_t end, bool more, char32_t &c);

// One segment of a run of letters as ICU sees it.
struct Segment
{
    std::size_t end; // offset after it, from the start of the run
    bool wordStart;  // a word boundary lies before it
    bool letter;     // a letter cluster (its first code point is a letter)
    char32_t first;  // its first code point
};

// Splits the UTF-8 run data[0, length) into extended grapheme clusters and marks the
// word boundaries between them; the run holds valid UTF-8 only.
class RunBreaker
{
public:
    RunBreaker();
    ~RunBreaker();
    RunBreaker(const RunBreaker &) = delete;
    RunBreaker &operator=(const RunBreaker &) = delete;

    // The segments come one at a time, so a run of millions of clusters is never
    // listed whole: open() the run, then next() until it returns false. The run must
    // stay as it is meanwhile.
    void open(const char *data, std::size_t length);
    bool next(Segment &segment);
    // The clusters of a run of non-letters, without word boundaries.
    void clustersOnly(const char *data, std::size_t length, std::vector<std::size_t> &ends);

private:
    struct Iterators;
    std::unique_ptr<Iterators> iterators_;
};

} // namespace quiffle::unicode
