/*
 * Loads a word list file into an open-addressed hash set of case-folded words and answers whether
 * a word is in it. Loading runs from readWordList through reading and encoding checks to addWords,
 * which cuts the text into lines and hands each word to WordList::add. The words lie end to end in
 * one string, arena_, and the slots of the table refer to them by offset, hash and length. Adding
 * and looking up must fold and hash alike, or a stored word would not be found.
 */
#include "core/scramble/wordlist.h"

#include <algorithm>
#include <new>

#include <unicode/unistr.h>

#include "core/files/filereader.h"
#include "core/text/englishtexts.h"
#include "core/text/printable.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

bool isAscii(std::string_view s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Each Latin-1 byte is its own code point, so byte E9 becomes the two bytes C3 A9.
std::string latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char c : s)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

bool readWhole(const std::string &path, std::string &text, std::string &why)
{
    FilePrefix file = readFileUpTo(path, maxWordListBytes, false);
    if (!file.error.ok()) {
        why = texts::withParts(texts::cannotOpenNamed, {escapeControls(path), file.error.reason});
        return false;
    }
    if (!file.whole) {
        why = texts::withParts(texts::wordListTooLarge, {escapeControls(path)});
        return false;
    }
    text = std::move(file.bytes);
    return true;
}

// The SET line of a Hunspell affix file; UTF-8 when there is none to read. The line
// comes first in real files: the start of a big one is enough.
std::string affixEncoding(const std::string &dicPath)
{
    // The cut takes four characters off, so the path must be longer than that and end in ".dic",
    // which readListText checks first: "en.dic" gives "en.aff".
    const FilePrefix affix = readFileUpTo(dicPath.substr(0, dicPath.size() - 4) + ".aff", 1 << 20);
    std::string_view text = affix.bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with("SET ")) {
            std::string_view name = line.substr(4);
            while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
                name.remove_suffix(1);
            return std::string(name);
        }
    }
    return "UTF-8";
}

} // namespace

// Unicode folding can change the length: "Straße" becomes "strasse". For ASCII words the short
// branch gives the same result without ICU.
void foldCase(std::string_view word, std::string &out)
{
    out.assign(word);
    if (isAscii(word)) {
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c | 0x20);
        return;
    }
    // Malformed bytes stay as they were copied; ICU would turn them into U+FFFD, and different
    // words could become one.
    if (!isValidUtf8(word))
        return;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(word.data(), static_cast<std::int32_t>(word.size())));
    text.foldCase();
    out.clear();
    text.toUTF8String(out);
}

namespace {

std::uint32_t hashOf(std::string_view s)
{
    std::uint64_t h = 14695981039346656037u; // FNV-1a
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211u;
    }
    // The table index uses only the low bits, so the high half is mixed into them.
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

} // namespace

// Returns the slot that holds the word or the empty slot where it would go, and null only before
// the first slots exist. The probe ends because add() keeps at least half of the slots empty. The
// mask works as a remainder because the size is a power of two.
const WordList::Slot *WordList::find(std::string_view folded, std::uint32_t hash) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = slots_[i];
        if (slot.length == 0)
            return &slot;
        if (slot.hash == hash && slot.length == folded.size() &&
            std::string_view(arena_).substr(slot.offset, slot.length) == folded)
            return &slot;
    }
}

void WordList::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    // The old words are all different and keep their hashes and offsets, so they are placed
    // without reading or comparing their letters.
    for (const Slot &slot : old) {
        if (slot.length == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].length != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void WordList::add(std::string_view word)
{
    std::string folded;
    foldCase(word, folded);
    // Length 0 marks an empty slot, so an empty word cannot be stored, and a slot's length has 32
    // bits.
    if (folded.empty() || folded.size() > 0xFFFFFFFFu)
        return;
    // With 1024 slots the 512th word still fits (512 * 2 = 1024); the 513th doubles the table.
    // This must come before find(), since growing would leave its pointer dangling.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(folded);
    auto *slot = const_cast<Slot *>(find(folded, hash));
    if (slot->length != 0)
        return; // already there
    *slot = {arena_.size(), hash, static_cast<std::uint32_t>(folded.size())};
    // The slot took arena_.size() as its offset, so the letters may be appended only after that.
    arena_ += folded;
    ++count_;
}

bool WordList::contains(std::string_view word) const
{
    // One buffer a thread: runs on several threads share one list.
    thread_local std::string folded;
    foldCase(word, folded);
    const Slot *slot = find(folded, hashOf(folded));
    return slot != nullptr && slot->length != 0;
}

// The word must hold ASCII letters only: setting bit 5 turns 'Q' into 'q', but would also turn '@'
// into a backquote. Up to 64 letters are folded on the stack.
bool WordList::containsAsciiWord(const char *word, std::size_t length) const
{
    constexpr std::size_t longestOnStack = 64;
    if (length > longestOnStack)
        return contains(std::string_view(word, length));
    char folded[longestOnStack];
    for (std::size_t i = 0; i < length; ++i)
        folded[i] = static_cast<char>(word[i] | 0x20); // a letter's lower case
    const std::string_view text(folded, length);
    const Slot *slot = find(text, hashOf(text));
    return slot != nullptr && slot->length != 0;
}

// Gives the folded words in the order they were added, since offsets grow with each new word. The
// views point into arena_, so a later add() may invalidate them.
std::vector<std::string_view> WordList::words() const
{
    std::vector<const Slot *> used;
    used.reserve(count_);
    for (const Slot &slot : slots_)
        if (slot.length != 0)
            used.push_back(&slot);
    std::sort(used.begin(), used.end(),
              [](const Slot *a, const Slot *b) { return a->offset < b->offset; });
    std::vector<std::string_view> result;
    result.reserve(used.size());
    for (const Slot *slot : used)
        result.push_back(std::string_view(arena_).substr(slot->offset, slot->length));
    return result;
}

void addWords(std::string_view text, bool hunspell, bool latin1, WordList &list)
{
    bool first = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (first && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3); // a byte-order mark
        // The first line of a Hunspell dictionary holds the word count, not a word.
        const bool countLine = hunspell && first;
        first = false;
        if (countLine)
            continue;
        std::string word;
        if (hunspell) {
            // "word/FLAGS\tmorphology"; "\/" is a slash that belongs to the word.
            for (std::size_t i = 0; i < line.size(); ++i) {
                const char c = line[i];
                // "and\/or/S" gives "and/or": the escaped slash is kept and the next one ends the
                // word. A backslash before anything else stays in the word.
                if (c == '\\' && i + 1 < line.size() && line[i + 1] == '/') {
                    word += '/';
                    ++i;
                } else if (c == '/' || c == '\t' || c == ' ') {
                    break;
                } else {
                    word += c;
                }
            }
        } else {
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                line.remove_suffix(1);
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            word = line;
        }
        if (word.empty())
            continue;
        list.add(latin1 ? latin1ToUtf8(word) : word);
    }
}

namespace {

// Returns an empty string on success, otherwise the message to show. Encoding is settled before
// addWords runs, so a refused file adds nothing to the list.
std::string readListText(const std::string &path, WordList &list)
{
    std::string text;
    std::string why;
    if (!readWhole(path, text, why))
        return why;
    const bool hunspell = path.size() > 4 && path.ends_with(".dic");
    bool latin1 = false;
    if (hunspell) {
        const std::string encoding = affixEncoding(path);
        if (encoding == "ISO8859-1" || encoding == "ISO-8859-1")
            latin1 = true;
        else if (encoding != "UTF-8")
            return texts::withParts(texts::wordListEncoding,
                                    {escapeControls(path), escapeControls(encoding)});
    }
    // Any byte sequence is valid Latin-1, so only other text is checked.
    if (!latin1 && !isValidUtf8(text))
        return texts::withParts(texts::wordListNotUtf8, {escapeControls(path)});
    addWords(text, hunspell, latin1, list);
    return {};
}

} // namespace

std::string readWordList(const std::string &path, WordList &list)
{
    try {
        // Words added before memory ran out stay in the list.
        return readListText(path, list);
    } catch (const std::bad_alloc &) {
        return texts::withParts(texts::cannotReadBecause,
                                {escapeControls(path), texts::notEnoughMemory});
    }
}

} // namespace quiffle
