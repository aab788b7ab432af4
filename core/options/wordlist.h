// The words a scrambled word must not turn into, read from a plain list (one word a
// line) or a Hunspell dictionary (.dic: a count on the first line, then each word
// with its affix flags after a "/", which are ignored: only the stems are words).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

// Once filled, a list may be read by runs on several threads at once.
class WordList
{
public:
    // Words are compared without case: each is kept in its folded form.
    void add(std::string_view word);
    bool contains(std::string_view word) const;
    // The same for a word of ASCII letters, folded on the stack: no allocation.
    bool containsAsciiWord(const char *word, std::size_t length) const;
    // The same where the bytes from `word` up to the next multiple of eight past
    // `length` may be read: whole chunks of eight, the last masked.
    bool containsAsciiWordReadingAhead(const char *word, std::size_t length) const;
    // The same for a word of 1 to 16 ASCII letters given as its bytes in two chunks of
    // eight, each from its lowest byte on; the bytes past the word are ignored.
    bool containsAsciiChunks(std::uint64_t low, std::uint64_t high, std::size_t length) const;
    std::size_t size() const { return count_; }
    // Every word, folded, in the order it was first added.
    std::vector<std::string_view> words() const;

private:
    // Open addressing over one block of text: a lookup, made for nearly every word
    // a run changes, touches a slot and the word's bytes, not a chain of nodes.
    struct Slot
    {
        std::uint64_t offset = 0;
        std::uint32_t hash = 0;
        std::uint32_t length = 0; // 0: empty
    };
    const Slot *find(std::string_view folded, std::uint32_t hash) const;
    bool holds(std::string_view folded) const;
    bool holdsFolded(const std::uint64_t *chunks, std::size_t length, std::uint64_t h) const;
    std::uint64_t &filterWord(std::uint32_t hash);
    static std::uint64_t filterBits(std::uint32_t hash);
    bool mayHold(std::uint32_t hash) const;
    void grow();

    std::string arena_;
    std::vector<Slot> slots_;
    // Two bits in one word of 64 for each word held, eight bits a slot, in a table
    // small enough to stay in the cache: a word not in the list, as nearly every
    // shuffled word is not, is mostly told so by one load, without the slots' misses.
    std::vector<std::uint64_t> filter_;
    unsigned filterShift_ = 32;
    std::size_t count_ = 0;
};

// Unicode's case folding of UTF-8 text; bytes that are not UTF-8 are kept as they are.
void foldCase(std::string_view word, std::string &out);

// The largest list read: a bigger file would hold the run, and the memory it needs
// (several times its size), for nothing a list of real words needs.
inline constexpr std::size_t maxWordListBytes = std::size_t{256} << 20;

// Reads the list at `path`: a Hunspell dictionary when the name ends in ".dic" (in the
// encoding its .aff beside it names: UTF-8 or ISO8859-1), a plain UTF-8 list
// otherwise. Only a regular file of at most maxWordListBytes is read: a folder, a
// pipe or a device is refused without waiting on it. Returns an empty string when
// read, or why it could not be (also when memory ran out; the list is then partial).
std::string readWordList(const std::string &path, WordList &list);

// The words of a list's text; `hunspell` drops the count line and the flags.
void addWords(std::string_view text, bool hunspell, bool latin1, WordList &list);

} // namespace quiffle
