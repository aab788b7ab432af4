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

// General Category L: Lu, Ll, Lt, Lm or Lo.
bool isLetterCategory(char32_t c);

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

    void clusters(const char *data, std::size_t length, std::vector<Segment> &out);
    // The clusters of a run of non-letters, without word boundaries.
    void clustersOnly(const char *data, std::size_t length, std::vector<std::size_t> &ends);

private:
    struct Iterators;
    std::unique_ptr<Iterators> iterators_;
};

} // namespace quiffle::unicode
