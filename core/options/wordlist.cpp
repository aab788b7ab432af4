/*
 * Reads a word list into a hash table and answers whether a word, compared without case, is in it.
 * readWordList() loads the file, settles its encoding and passes the text to addWords(), which
 * cuts it into words for add(). Folded words lie end to end in arena_, slots_ finds them by hash,
 * and filter_ turns most absent words away before a slot is touched. The ASCII lookups fold and
 * hash in registers but must arrive at exactly the hash hashOf() gives, or they would miss words
 * that add() stored.
 */
#include "core/options/wordlist.h"

#include <algorithm>
#include <bit>
#include <cstring>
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
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
    // as ASCII.
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A Latin-1 byte is its own code point, so 0xE9 becomes the two bytes C3 A9. The result may
// therefore outgrow what was reserved.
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
    // Cuts off the four characters of ".dic", so the caller must have checked that ending, as
    // readListText() does.
    const FilePrefix affix = readFileUpTo(dicPath.substr(0, dicPath.size() - 4) + ".aff", 1 << 20);
    std::string_view text = affix.bytes;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.starts_with("SET ")) {
            std::string_view name = line.substr(4);
            // readListText() compares the name exactly, so the "\r" of a CR LF file must go or
            // "UTF-8\r" would count as an unknown encoding.
            while (!name.empty() && (name.back() == '\r' || name.back() == ' '))
                name.remove_suffix(1);
            return std::string(name);
        }
    }
    return "UTF-8";
}

} // namespace

// ASCII takes the short way. Other text gets ICU's full folding, which can change a word's letter
// count: "Straße" becomes "strasse" and so equals "STRASSE".
void foldCase(std::string_view word, std::string &out)
{
    out.assign(word);
    if (isAscii(word)) {
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c | 0x20);
        return;
    }
    // `out` already holds the bytes as they came, so an ill-formed word is matched byte for byte,
    // its ASCII letters unfolded too.
    if (!isValidUtf8(word))
        return;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(word.data(), static_cast<std::int32_t>(word.size())));
    text.foldCase();
    // toUTF8String() appends, so the copy made at the start has to be cleared first.
    out.clear();
    text.toUTF8String(out);
}

namespace {

// Eight bytes at a time, the last chunk padded with zeros: a lookup is made for
// nearly every word a run changes.
constexpr std::uint64_t hashStart = 0x9E3779B97F4A7C15u;

std::uint64_t mixChunk(std::uint64_t h, std::uint64_t chunk)
{
    // A product carries only upwards, so the shift on the next line brings the high bits back
    // down, where they can affect the slot number.
    h = (h ^ chunk) * 0xBF58476D1CE4E5B9u;
    return h ^ (h >> 29);
}

std::uint32_t finishHash(std::uint64_t h)
{
    h *= 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The length goes into the start value because the zero padding alone would not tell a short word
// from one ending in zero bytes. Byte j goes to bits 8j and up on every machine: "abc" gives the
// chunk 0x636261.
std::uint32_t hashOf(std::string_view s)
{
    std::uint64_t h = hashStart ^ s.size();
    for (std::size_t i = 0; i < s.size(); i += 8) {
        std::uint64_t chunk = 0;
        for (std::size_t j = 0; j < 8 && i + j < s.size(); ++j)
            chunk |= std::uint64_t{static_cast<unsigned char>(s[i + j])} << (8 * j);
        h = mixChunk(h, chunk);
    }
    return finishHash(h);
}

} // namespace

// The filter's word of a hash, from its top bits (the slot is found from its
// lowest), and two bits in it from the hash mixed again: one load tells most words
// not in the list so.
std::uint64_t &WordList::filterWord(std::uint32_t hash)
{
    return filter_[hash >> filterShift_];
}

std::uint64_t WordList::filterBits(std::uint32_t hash)
{
    // Two six-bit numbers, 0 to 63, are taken from the top of the mixed hash. They may coincide,
    // and the word then sets one bit only.
    const std::uint32_t mixed = hash * 0x9E3779B1u;
    return std::uint64_t{1} << (mixed >> 26) | std::uint64_t{1} << (mixed >> 20 & 63);
}

// False means the word is surely absent, true only that the slots must be searched. Callers first
// check that slots_ is not empty, since until grow() has run there is no filter and the shift of
// 32 is not valid for a 32-bit hash.
bool WordList::mayHold(std::uint32_t hash) const
{
    const std::uint64_t bits = filterBits(hash);
    return (filter_[hash >> filterShift_] & bits) == bits;
}

// Returns the slot holding the word, or the empty slot where it would go; null only while there is
// no table. The search ends because add() keeps at least half the slots empty.
const WordList::Slot *WordList::find(std::string_view folded, std::uint32_t hash) const
{
    if (slots_.empty())
        return nullptr;
    // The mask works as a remainder only because grow() keeps the number of slots a power of two.
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot &slot = slots_[i];
        if (slot.length == 0)
            return &slot;
        // Hash and length are compared first, so the text is read only for a likely match.
        if (slot.hash == hash && slot.length == folded.size() &&
            std::string_view(arena_).substr(slot.offset, slot.length) == folded)
            return &slot;
    }
}

bool WordList::holds(std::string_view folded) const
{
    if (slots_.empty())
        return false;
    const std::uint32_t hash = hashOf(folded);
    if (!mayHold(hash))
        return false;
    return find(folded, hash)->length != 0;
}

void WordList::grow()
{
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    const std::size_t mask = slots_.size() - 1;
    // Eight bits a slot, so two words in a slot's worth of bits: of the words not in
    // the list, about one in sixteen is looked for in the slots.
    const auto words = static_cast<unsigned>(std::countr_zero(slots_.size())) + 3 - 6;
    // With 1024 slots, words is 10 + 3 - 6 = 7: the filter has 128 words and the shift is 25,
    // leaving the hash's top seven bits as the index.
    filterShift_ = 32 - words;
    // The new shift sends hashes to other filter words, so the filter starts empty and is refilled
    // below from the stored hashes.
    filter_.assign(std::size_t{1} << words, 0);
    for (const Slot &slot : old) {
        if (slot.length == 0)
            continue;
        // The old words are all different, so the first empty slot will do and no text is
        // compared.
        std::size_t i = slot.hash & mask;
        while (slots_[i].length != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
        filterWord(slot.hash) |= filterBits(slot.hash);
    }
}

void WordList::add(std::string_view word)
{
    std::string folded;
    foldCase(word, folded);
    // A length of 0 marks an empty slot, so an empty word cannot be stored, and Slot keeps the
    // length in 32 bits.
    if (folded.empty() || folded.size() > 0xFFFFFFFFu)
        return;
    // Growing comes before find(), whose slot pointer it would invalidate. The first word makes
    // the table, so find() is never null here; with 1024 slots, the 513th word doubles it.
    if ((count_ + 1) * 2 > slots_.size())
        grow();
    const std::uint32_t hash = hashOf(folded);
    auto *slot = const_cast<Slot *>(find(folded, hash));
    if (slot->length != 0)
        return; // already there
    *slot = {arena_.size(), hash, static_cast<std::uint32_t>(folded.size())};
    filterWord(hash) |= filterBits(hash);
    // Appended only after the slot has taken arena_.size() as its offset, which is where this word
    // begins.
    arena_ += folded;
    ++count_;
}

bool WordList::contains(std::string_view word) const
{
    // One buffer a thread: runs on several threads share one list.
    thread_local std::string folded;
    foldCase(word, folded);
    return holds(folded);
}

bool WordList::containsAsciiWord(const char *word, std::size_t length) const
{
    constexpr std::size_t longestOnStack = 64;
    // On a big-endian machine the copied chunks would hold their bytes in the other order than
    // hashOf() builds them, so contains() answers there.
    if (length > longestOnStack || std::endian::native != std::endian::little)
        return contains(std::string_view(word, length));
    if (slots_.empty())
        return false;
    // Folded (a letter's lower case is its byte with 0x20 set) and hashed as hashOf()
    // hashes, in chunks of eight bytes in registers.
    std::uint64_t chunks[longestOnStack / 8];
    std::uint64_t h = hashStart ^ length;
    const std::size_t whole = length / 8;
    for (std::size_t i = 0; i < whole; ++i) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, word + 8 * i, 8);
        chunks[i] = chunk | 0x2020202020202020u;
        h = mixChunk(h, chunks[i]);
    }
    if (const std::size_t rest = length % 8; rest != 0) {
        std::uint64_t chunk = 0;
        // Reads no byte past the word: of 11 letters, the last three are gathered one by one.
        for (std::size_t j = 0; j < rest; ++j)
            chunk |= std::uint64_t{static_cast<unsigned char>(word[8 * whole + j]) | 0x20u}
                     << (8 * j);
        chunks[whole] = chunk;
        h = mixChunk(h, chunk);
    }
    return holdsFolded(chunks, length, h);
}

bool WordList::containsAsciiWordReadingAhead(const char *word, std::size_t length) const
{
    constexpr std::size_t longestOnStack = 64;
    if (length > longestOnStack || std::endian::native != std::endian::little)
        return contains(std::string_view(word, length));
    if (slots_.empty() || length == 0)
        return false;
    std::uint64_t chunks[longestOnStack / 8];
    std::uint64_t h = hashStart ^ length;
    // Rounded up: 11 letters make two chunks, so 16 bytes are read and the second chunk keeps
    // three, under the mask 0xFFFFFF.
    const std::size_t count = (length + 7) / 8;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, word + 8 * i, 8);
        const std::size_t bytes = std::min<std::size_t>(8, length - 8 * i);
        // A full chunk is a case apart because shifting a 64-bit value by 64 is undefined.
        const std::uint64_t kept =
            bytes == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        // The mask comes after the folding bit is set; the other way round, the padding would be
        // 0x20 bytes instead of the zeros hashOf() uses.
        chunks[i] = (chunk | 0x2020202020202020u) & kept;
        h = mixChunk(h, chunks[i]);
    }
    return holdsFolded(chunks, length, h);
}

bool WordList::containsAsciiChunks(std::uint64_t low, std::uint64_t high, std::size_t length) const
{
    if (slots_.empty() || length == 0 || length > 16)
        return false;
    const auto firstBytes = [](std::size_t bytes) {
        return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
    };
    std::uint64_t chunks[2] = {(low | 0x2020202020202020u) & firstBytes(length), 0};
    std::uint64_t h = mixChunk(hashStart ^ length, chunks[0]);
    // Up to eight letters hashOf() mixes one chunk only, and mixing in a second, even of zero,
    // would change the hash.
    if (length > 8) {
        chunks[1] = (high | 0x2020202020202020u) & firstBytes(length - 8);
        h = mixChunk(h, chunks[1]);
    }
    return holdsFolded(chunks, length, h);
}

// The folded word in chunks of eight, `h` its hash before the last step.
bool WordList::holdsFolded(const std::uint64_t *chunks, std::size_t length, std::uint64_t h) const
{
    const std::uint32_t hash = finishHash(h);
    if (!mayHold(hash))
        return false;
    const std::string_view folded(reinterpret_cast<const char *>(chunks), length);
    // find() cannot return null here, as the callers leave early when there are no slots.
    return find(folded, hash)->length != 0;
}

std::vector<std::string_view> WordList::words() const
{
    std::vector<const Slot *> used;
    used.reserve(count_);
    for (const Slot &slot : slots_)
        if (slot.length != 0)
            used.push_back(&slot);
    // arena_ only ever grows at its end, so order of offset is order of adding. The views returned
    // point into it and may dangle after the next add().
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
        const bool countLine = hunspell && first;
        // Cleared before the count line is skipped; otherwise every line of a dictionary would be
        // skipped as the first.
        first = false;
        if (countLine)
            continue;
        std::string word;
        if (hunspell) {
            // "word/FLAGS\tmorphology"; "\/" is a slash that belongs to the word.
            for (std::size_t i = 0; i < line.size(); ++i) {
                const char c = line[i];
                // "km\/h/S" gives "km/h": the escaped slash is kept, the bare one ends the word.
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
            // Only the ends are trimmed, so an entry of a plain list may have spaces inside it.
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
    // Latin-1 text is not checked, since any byte is a character there. A refusal here or above
    // comes before addWords(), so the list is left as it was.
    if (!latin1 && !isValidUtf8(text))
        return texts::withParts(texts::wordListNotUtf8, {escapeControls(path)});
    addWords(text, hunspell, latin1, list);
    return {};
}

} // namespace

std::string readWordList(const std::string &path, WordList &list)
{
    // By the time the handler builds its message, unwinding has already freed the file's text.
    try {
        return readListText(path, list);
    } catch (const std::bad_alloc &) {
        return texts::withParts(texts::cannotReadBecause,
                                {escapeControls(path), texts::notEnoughMemory});
    }
}

} // namespace quiffle
