// What the letter rule of every alphabet needs to know about a code point, and the
// cluster and word boundaries ICU finds in a run of letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Japanese small kana (ぁ ッ ャ ㇰ...), the prolonged sound mark ー and the iteration
// marks ゝ ゞ ヽ ヾ 々: each is said with, or repeats, the kana before it, so it stays
// with the cluster before, as a Thai following vowel does.
constexpr bool followsKana(char32_t c)
{
    if (c < 0x3005) // every letter below the kana, the most asked
        return false;
    constexpr char32_t smallHiragana[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063,
                                          0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096};
    constexpr char32_t smallKatakana[] = {0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
                                          0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6};
    for (std::size_t i = 0; i < std::size(smallHiragana); ++i)
        if (c == smallHiragana[i] || c == smallKatakana[i])
            return true;
    return (c >= 0x31F0 && c <= 0x31FF) ||              // small katakana for Ainu
           (c >= 0xFF67 && c <= 0xFF70) ||              // halfwidth small kana and ｰ
           c == 0x30FC || c == 0x309D || c == 0x309E || // ー ゝ ゞ
           c == 0x30FD || c == 0x30FE || c == 0x3005 || // ヽ ヾ 々
           c == 0x1B132 || c == 0x1B155 ||              // small ko
           (c >= 0x1B150 && c <= 0x1B152) || (c >= 0x1B164 && c <= 0x1B167); // small wi...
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

// The script a letter is written in, where a word is cut when it changes: ICU's
// script code, with Hiragana and Katakana counted as Han, since a Japanese word
// mixes the three. Common and Inherited letters (ー, modifier letters) count as
// commonScript and go with the letters around them.
using Script = std::uint8_t;
constexpr Script commonScript = 0;
Script scriptOf(char32_t c);

// codeClass() and scriptOf() of a code point, found together.
struct CodeInfo
{
    CodeClass kind;
    Script script;
};
CodeInfo codeInfo(char32_t c);

// codeInfo() of the basic plane, U+0000 to U+FFFF, as a table.
const CodeInfo *basicPlaneCodes();

// A letter of `letter`'s script cannot join a word of `word`'s.
constexpr bool changesScript(Script word, Script letter)
{
    return word != letter && word != commonScript && letter != commonScript;
}

// The well-formed character of three bytes at data[pos] before `end` (most letters
// of the basic plane past U+07FF): 3 and its code point in c, else 0 and c as it was.
[[gnu::always_inline]] inline int decodeThreeBytes(const char *data, std::size_t pos,
                                                   std::size_t end, char32_t &c)
{
    const auto lead = static_cast<unsigned char>(data[pos]);
    if ((lead & 0xF0) != 0xE0 || pos + 2 >= end)
        return 0;
    const auto b1 = static_cast<unsigned char>(data[pos + 1]);
    const auto b2 = static_cast<unsigned char>(data[pos + 2]);
    if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80)
        return 0;
    const char32_t decoded =
        (char32_t{lead & 0x0Fu} << 12) | (char32_t{b1 & 0x3Fu} << 6) | char32_t{b2 & 0x3Fu};
    // Not an overlong form, not a surrogate.
    if (decoded < 0x800 || (decoded >= 0xD800 && decoded <= 0xDFFF))
        return 0;
    c = decoded;
    return 3;
}

// decodeAt() for characters of four bytes and bytes that start none.
int decodeRest(const char *data, std::size_t pos, std::size_t end, bool more, char32_t &c);

// The length of the UTF-8 character at data[pos] before `end` (its code point in c);
// 0 when the byte starts no character there, so it stands alone as a non-letter.
// When `more` input may follow, a character cut by `end` gives -1: it can be judged
// only once its other bytes have arrived.
inline int decodeAt(const char *data, std::size_t pos, std::size_t end, bool more, char32_t &c)
{
    const auto lead = static_cast<unsigned char>(data[pos]);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < end &&
        (static_cast<unsigned char>(data[pos + 1]) & 0xC0) == 0x80) {
        c = (char32_t{lead & 0x1Fu} << 6) | (static_cast<unsigned char>(data[pos + 1]) & 0x3Fu);
        return 2;
    }
    if (decodeThreeBytes(data, pos, end, c) != 0)
        return 3;
    return decodeRest(data, pos, end, more, c);
}

// One segment of a run of letters as ICU sees it.
struct Segment
{
    std::size_t end; // offset after it, from the start of the run
    bool wordStart;  // a word boundary lies before it
    bool letter;     // a letter cluster (its first code point is a letter)
    char32_t first;  // its first code point
};

// ICU's code of Han, which Hiragana and Katakana count as here.
constexpr Script hanScript = 17;

// A plain letter that ICU's word rules look up in no dictionary (Han's iteration
// marks are plain letters, but ICU reads them with the Han around them).
constexpr bool startsClusterInWord(CodeInfo info)
{
    return info.kind == CodeClass::plainLetter && info.script != hanScript;
}

// An extender that ICU's word rules pass over (Word_Break Extend or ZWJ), so that a
// run of startsClusterInWord() letters and these is one word; marks of the scripts
// ICU finds words of with a dictionary are not. A `mark` joins the letter before
// whatever follows; a `linker` is a virama that this ICU also joins the consonant
// after to (क्ष is one cluster under newer Unicode versions).
enum class InWord : std::uint8_t { no, mark, linker };
InWord inWordMark(char32_t c);

// Where a code point stands in ICU's clusters when no linker joins consonants: a
// `base` starts one (a letter of no other rule: not Hangul, not Prepend), a `mark`
// joins the cluster before (Extend or SpacingMark; ZWJ is neither).
enum class ClusterRole : std::uint8_t { other, base, mark };
ClusterRole clusterRole(char32_t c);

// clusterRole() of the basic plane, U+0000 to U+FFFF, as a table.
const ClusterRole *basicPlaneClusterRoleTable();

// How the walk reads a run of letters by itself, without ICU and without its
// cutting rules: a run of `letter`s, each with the `mark`s after it, one script
// among them (and letters of none), is one word of clusters that each start with
// a letter, as LetterRunSegments and the plain runs make them. A `letter` is a
// startsClusterInWord() letter that no syllable rule joins to another cluster, a
// `mark` an InWord::mark extender, an `end` a code point that no run goes on over
// (CodeClass::nonLetter); anything else (`other`) sends the run to the full reading.
enum class RunRole : std::uint8_t { other, letter, mark, end };
struct RunCode
{
    RunRole role;
    Script script;
};
RunCode runCode(char32_t c);

// runCode() of the basic plane, U+0000 to U+FFFF, as a table.
const RunCode *basicPlaneRunCodes();

// The segments RunBreaker gives for a run of startsClusterInWord() letters and
// InWord::mark marks, found without ICU: each letter starts a cluster, and only
// the first starts a word.
class LetterRunSegments
{
public:
    void open(const char *data, std::size_t length);
    bool next(Segment &segment);

private:
    const char *data_ = nullptr;
    std::size_t length_ = 0;
    std::size_t at_ = 0;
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
    // A run that is one word (of startsClusterInWord() letters and inWordMark()
    // marks): only its clusters are asked of ICU.
    void openOneWord(const char *data, std::size_t length);
    // A run of clusterRole() bases and marks only: its words are asked of ICU, its
    // clusters found from the roles.
    void openWordsOnly(const char *data, std::size_t length);
    bool next(Segment &segment);
    // The clusters of a run of non-letters, without word boundaries.
    void clustersOnly(const char *data, std::size_t length, std::vector<std::size_t> &ends);

    // ICU reads a run of up to this many bytes (256 KiB unless set) through a text of
    // our own over its UTF-16, converted once, and a longer one through ICU's UTF-8
    // adapter, so that memory does not grow with one long word. Both count in bytes,
    // so the boundaries are the same either way (the tests set it to compare them).
    void setUtf16Limit(std::size_t bytes);

private:
    struct Iterators;
    // Opens the run for ICU's word iterator, its character iterator or both; the
    // iterator left out is what the walk finds itself.
    void openFor(const char *data, std::size_t length, bool words, bool characters);

    std::unique_ptr<Iterators> iterators_;
};

} // namespace quiffle::unicode
