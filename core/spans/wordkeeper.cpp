/*
 * Decides whether a word stays as written, trying the capital test first, then the kept spans,
 * then the word list. startText() must come before keeps() when there are spans, because it finds
 * them and sets the pointer that word positions are measured from.
 */
#include "core/spans/wordkeeper.h"

#include <string_view>

#include <unicode/uchar.h>

#include "core/options/wordlist.h"
#include "core/text/utf8.h"

namespace quiffle {

WordKeeper::WordKeeper(const KeepRules *spans, const WordList *words, bool capitalised)
    : words_(words), capitalised_(capitalised)
{
    if (spans)
        finder_.emplace(*spans);
}

void WordKeeper::startText(const char *data, std::size_t length)
{
    text_ = data;
    if (finder_)
        finder_->find(data, length);
}

bool WordKeeper::keeps(const char *word, std::size_t length) const
{
    if (capitalised_ && startsWithCapital(word, length))
        return true;
    if (finder_) {
        // Spans count bytes from text_, so `word` must point into that same buffer: 5 bytes at
        // text_ + 12 are looked up as [12, 17).
        const auto start = static_cast<std::size_t>(word - text_);
        if (finder_->overlaps(start, start + length))
            return true;
    }
    return words_ != nullptr && words_->contains(std::string_view(word, length));
}

bool startsWithCapital(const char *word, std::size_t length)
{
    if (length == 0)
        return false;
    const auto lead = static_cast<unsigned char>(word[0]);
    if (lead < 0x80)
        return lead >= 'A' && lead <= 'Z';
    char32_t c = 0;
    if (utf8Sequence(std::string_view(word, length), 0, c) == 0)
        return false;
    return u_isupper(static_cast<UChar32>(c)) || u_istitle(static_cast<UChar32>(c));
}

} // namespace quiffle
