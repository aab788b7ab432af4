// The letter rule of every alphabet written as plainly as it is described: ICU's
// cluster and word iterators over the whole text, its words cut where the script
// changes, a vector of clusters per word and a cluster removed from the middle for
// every draw. The fast passes must match it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "core/scramble/random.h"
#include "core/text/utf8.h"

namespace quiffle::reference {

// One piece of a text as the rule sees it: a word's clusters, or a non-letter.
struct Piece
{
    std::vector<std::string> clusters; // one for a non-letter cluster or an invalid byte
    bool word = false;
};

inline char32_t firstCodePoint(std::string_view cluster)
{
    char32_t c = 0;
    utf8Sequence(cluster, 0, c);
    return c;
}

// A letter without a numeric value: Han numerals are not letters.
inline bool startsWithLetter(std::string_view cluster)
{
    const auto c = static_cast<UChar32>(firstCodePoint(cluster));
    return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0 &&
           u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) == U_NT_NONE;
}

// Thai and Lao syllables, as the Thai Character Cluster rules make them: a leading
// vowel (SARA E to SARA AI MAIMALAI, Lao E to AI) is one letter with the cluster
// after it, and a vowel that follows its consonant and cannot start a syllable
// (SARA A, SARA AA, SARA AM, LAKKHANGYAO, Lao A, AA, AM) one with the cluster before.
inline bool isLeadingVowel(std::string_view cluster)
{
    const char32_t c = firstCodePoint(cluster);
    return (c >= 0x0E40 && c <= 0x0E44) || (c >= 0x0EC0 && c <= 0x0EC4);
}

inline bool isFollowingVowel(std::string_view cluster)
{
    const char32_t c = firstCodePoint(cluster);
    return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0EB0 || c == 0x0EB2 ||
           c == 0x0EB3;
}

// Japanese small kana, the prolonged sound mark and the iteration marks: one letter
// with the kana before them.
inline bool followsKana(std::string_view cluster)
{
    const std::u32string_view followers =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
        U"ｧｨｩｪｫｬｭｮｯｰーゝゞヽヾ々\U0001B132\U0001B150\U0001B151\U0001B152\U0001B155"
        U"\U0001B164\U0001B165\U0001B166\U0001B167";
    return followers.find(firstCodePoint(cluster)) != std::u32string_view::npos;
}

// Khmer COENG or Myanmar VIRAMA at the end: the next cluster is stacked below.
inline bool endsWithStackingSign(std::string_view cluster)
{
    return cluster.ends_with("\xE1\x9F\x92") || cluster.ends_with("\xE1\x80\xB9");
}

inline std::vector<std::string> syllableUnits(const std::vector<std::string> &clusters)
{
    std::vector<std::string> units;
    bool afterLeadingVowel = false;
    for (const std::string &cluster : clusters) {
        if (!units.empty() &&
            (afterLeadingVowel || isFollowingVowel(cluster) || followsKana(cluster)))
            units.back() += cluster;
        else
            units.push_back(cluster);
        afterLeadingVowel = isLeadingVowel(cluster) || endsWithStackingSign(cluster);
    }
    return units;
}

// The script a letter counts in: ICU's, with Hiragana and Katakana as Han, as a
// Japanese word writes them together; Common and Inherited (ー, modifier letters)
// as Common, which goes with any.
inline UScriptCode letterScript(std::string_view cluster)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script =
        uscript_getScript(static_cast<UChar32>(firstCodePoint(cluster)), &status);
    if (script == USCRIPT_INHERITED)
        return USCRIPT_COMMON;
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
        script == USCRIPT_KATAKANA_OR_HIRAGANA)
        return USCRIPT_HAN;
    return script;
}

// A word of ICU's, cut before every letter of another script than the word's so far.
inline std::vector<std::vector<std::string>>
singleScriptWords(const std::vector<std::string> &clusters)
{
    std::vector<std::vector<std::string>> words;
    UScriptCode script = USCRIPT_COMMON;
    for (const std::string &cluster : clusters) {
        const UScriptCode own = letterScript(cluster);
        if (words.empty() || (script != USCRIPT_COMMON && own != USCRIPT_COMMON && own != script)) {
            words.emplace_back();
            script = USCRIPT_COMMON;
        }
        if (script == USCRIPT_COMMON)
            script = own;
        words.back().push_back(cluster);
    }
    return words;
}

// The pieces of valid UTF-8 text.
inline void validPieces(std::string_view text, std::vector<Piece> &out)
{
    const std::size_t firstNew = out.size();
    UErrorCode status = U_ZERO_ERROR;
    UText *ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    std::unique_ptr<icu::BreakIterator> chars(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    chars->setText(ut, status);
    words->setText(ut, status);
    bool inWord = false;
    for (int32_t start = chars->first(), end = chars->next(); end != icu::BreakIterator::DONE;
         start = end, end = chars->next()) {
        const std::string cluster(text.substr(start, end - start));
        const bool letter = startsWithLetter(cluster);
        if (!letter || !inWord || words->isBoundary(start))
            out.push_back({{}, letter});
        out.back().clusters.push_back(cluster);
        inWord = letter;
    }
    utext_close(ut);
    std::vector<Piece> found(out.begin() + static_cast<std::ptrdiff_t>(firstNew), out.end());
    out.resize(firstNew);
    for (Piece &piece : found) {
        if (!piece.word) {
            out.push_back(std::move(piece));
            continue;
        }
        for (const std::vector<std::string> &word : singleScriptWords(piece.clusters))
            out.push_back({syllableUnits(word), true});
    }
}

// The pieces of any bytes: a byte that starts no well-formed character stands alone.
inline std::vector<Piece> pieces(std::string_view text)
{
    std::vector<Piece> out;
    std::size_t validStart = 0;
    for (std::size_t pos = 0; pos <= text.size();) {
        char32_t c = 0;
        const std::size_t n = pos < text.size() ? utf8Sequence(text, pos, c) : 0;
        if (n > 0) {
            pos += n;
            continue;
        }
        validPieces(text.substr(validStart, pos - validStart), out);
        if (pos < text.size())
            out.push_back({{std::string(1, text[pos])}, false});
        validStart = ++pos;
    }
    return out;
}

inline std::string joined(const std::vector<std::string> &clusters)
{
    std::string out;
    for (const std::string &cluster : clusters)
        out += cluster;
    return out;
}

// The retry compares the words as strings, as the byte rule does.
inline std::vector<std::string> literalClusterWord(std::vector<std::string> word)
{
    bool keepS = false;
    if (word.size() >= 5 && word.back() == "s" && RandomInt(4) > 0) {
        word.pop_back();
        keepS = true;
    }
    std::vector<std::string> result = word;
    for (int attempt = 0; word.size() > 3 && joined(result) == joined(word) && attempt < 10;
         ++attempt) {
        std::vector<std::string> pool(word.begin() + 1, word.end() - 1);
        std::vector<std::string> shuffled;
        while (pool.size() >= 2) {
            const std::size_t r = RandomInt(static_cast<std::uint32_t>(pool.size()));
            shuffled.push_back(pool[r]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
        }
        shuffled.push_back(pool.front());
        result = {word.front()};
        result.insert(result.end(), shuffled.begin(), shuffled.end());
        result.push_back(word.back());
    }
    if (keepS)
        result.push_back("s");
    return result;
}

inline std::string literalUnicodeText(std::string_view text)
{
    std::string out;
    for (const Piece &piece : pieces(text))
        for (const std::string &cluster :
             piece.word ? literalClusterWord(piece.clusters) : piece.clusters)
            out += cluster;
    return out;
}

} // namespace quiffle::reference
