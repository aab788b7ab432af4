/*
 * Finds the letters of a word once and keeps them as byte ranges, starts_ and ends_ side by side,
 * into its own copy of the text. Edits cut and join that text at the ranges, so the characters
 * between letters stay in place. Letter indexes are not checked, so callers keep them below
 * letters().
 */
#include "core/stimuli/spelling.h"

#include <algorithm>

#include "core/letters/unicodeletters.h"
#include "core/options/wordchanger.h"
#include "core/text/utf8.h"

namespace quiffle::stimuli {

namespace {

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

engine::Result<Spelling> Spelling::of(std::string_view word, LetterRule rule)
{
    Spelling s;
    s.text_ = word;
    if (!isValidUtf8(word))
        return engine::Result<Spelling>::failed("not UTF-8 text");
    if (rule == LetterRule::ascii) {
        // Going byte by byte is sound because every byte of a longer UTF-8 sequence is above 127.
        // "naïve" gives the four letters n, a, v and e.
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (isAsciiLetter(word[i])) {
                s.starts_.push_back(static_cast<std::uint32_t>(i));
                s.ends_.push_back(static_cast<std::uint32_t>(i + 1));
            }
        }
    } else {
        // One breaker a thread: the measures are taken on several.
        thread_local unicode::RunBreaker breaker;
        std::vector<std::size_t> ends;
        breaker.clustersOnly(word.data(), word.size(), ends);
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            char32_t c = 0;
            // The first code point decides for the whole cluster, so an e followed by a combining
            // accent is one letter whose range covers both.
            if (utf8Sequence(word, start, c) != 0 && unicode::isLetterCategory(c)) {
                s.starts_.push_back(static_cast<std::uint32_t>(start));
                s.ends_.push_back(static_cast<std::uint32_t>(end));
            }
            // The start moves on past clusters that are no letters too, or the next letter's range
            // would take them in.
            start = end;
        }
    }
    if (s.starts_.empty())
        return engine::Result<Spelling>::failed("no letters");
    return s;
}

char32_t Spelling::codePoint(std::size_t i) const
{
    const std::string_view l = letter(i);
    return firstCodePoint(l.data(), l.size());
}

LetterClass Spelling::kind(std::size_t i) const
{
    return letterClass(codePoint(i));
}

std::string Spelling::traded(std::size_t i, std::size_t j) const
{
    if (i > j)
        std::swap(i, j);
    return replaced(i, letter(j), j, letter(i));
}

std::string Spelling::replaced(std::size_t i, std::string_view a, std::size_t j,
                               std::string_view b) const
{
    // The replacements are swapped with the indexes, so each stays with its letter. i and j must
    // differ, or the length between them would wrap below zero.
    if (i > j) {
        std::swap(i, j);
        std::swap(a, b);
    }
    const std::string_view t = text_;
    std::string out(t.substr(0, starts_[i]));
    // Trading letters 1 and 3 of "judge" joins "j", "g", "d", "u" and "e" into "jgdue".
    out.append(a).append(t.substr(ends_[i], starts_[j] - ends_[i])).append(b);
    out.append(t.substr(ends_[j]));
    return out;
}

std::vector<int> Spelling::differences(const Spelling &other) const
{
    std::vector<int> at;
    // Letters are compared by their bytes, so a change of case counts as a difference; letters
    // past the shorter word's end are not reported.
    for (std::size_t i = 0; i < letters() && i < other.letters(); ++i)
        if (letter(i) != other.letter(i))
            at.push_back(static_cast<int>(i + 1));
    return at;
}

std::string pairPattern(LetterClass a, LetterClass b)
{
    const auto mark = [](LetterClass k) {
        return k == LetterClass::consonant ? 'C' : k == LetterClass::vowel ? 'V' : 'X';
    };
    std::string p{mark(a), mark(b)};
    std::sort(p.begin(), p.end()); // C < V < X
    return p;
}

int letterShape(char32_t c)
{
    // Capitals and accented letters are in neither set and give 0.
    if (std::u32string_view(U"bdfhklt").find(c) != std::u32string_view::npos)
        return 1;
    if (std::u32string_view(U"gjpqy").find(c) != std::u32string_view::npos)
        return 2;
    return 0;
}

} // namespace quiffle::stimuli
