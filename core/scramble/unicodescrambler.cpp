#include "core/scramble/unicodescrambler.h"

#include <cstring>

#include "core/scramble/scrambler.h"

namespace quiffle {

using unicode::CodeClass;

namespace {

// A stretch of non-letters broken into clusters in one go is cut after this many
// bytes, between two ASCII characters, where a cluster always ends.
constexpr std::size_t stretchLimit = 4096;

// The block pass works out thousands of draws ahead each time it starts: below
// this many bytes of ASCII ahead, the words are shuffled one by one instead.
constexpr std::size_t asciiBlockMinimum = 1 << 15;

bool isAsciiLetter(unsigned char b)
{
    return isLetter(static_cast<char>(b));
}

bool startsRun(CodeClass k)
{
    return k == CodeClass::plainLetter || k == CodeClass::otherLetter || k == CodeClass::prepend;
}

std::size_t firstHighByte(const char *data, std::size_t pos, std::size_t length)
{
    while (pos + 8 <= length) {
        std::uint64_t eight;
        std::memcpy(&eight, data + pos, 8);
        if (eight & 0x8080808080808080u)
            break;
        pos += 8;
    }
    while (pos < length && static_cast<unsigned char>(data[pos]) < 0x80)
        ++pos;
    return pos;
}

} // namespace

UnicodeWalk::UnicodeWalk(char *data, std::size_t length, bool more)
    : data_(data), length_(length), more_(more), table_(unicode::basicPlaneClasses())
{
}

UnicodeWalk::~UnicodeWalk() = default;

// Most characters of a text are ASCII or two bytes long: those are read here.
[[gnu::always_inline]] inline int UnicodeWalk::decode(std::size_t pos, char32_t &c,
                                                      CodeClass &k) const
{
    const auto lead = static_cast<unsigned char>(data_[pos]);
    int n = 0;
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < length_ &&
        (static_cast<unsigned char>(data_[pos + 1]) & 0xC0) == 0x80) {
        c = (char32_t{lead & 0x1Fu} << 6) | (static_cast<unsigned char>(data_[pos + 1]) & 0x3Fu);
        n = 2;
    } else {
        n = unicode::decodeAt(data_, pos, length_, more_, c);
        if (n <= 0)
            return n;
    }
    k = c < 0x10000 ? table_[c] : unicode::codeClass(c);
    return n;
}

UnicodeWalk::RunEnd UnicodeWalk::findRun(std::size_t start, std::size_t &end, bool &plain)
{
    ends_.clear();
    plain = true;
    std::size_t q = start;
    for (;;) {
        if (q == length_) {
            if (more_)
                return RunEnd::needsMore; // a mark or a letter may follow
            break;
        }
        const auto b = static_cast<unsigned char>(data_[q]);
        if (b < 0x80) {
            if (!isAsciiLetter(b))
                break;
            ++q;
        } else {
            char32_t c = 0;
            CodeClass k = CodeClass::nonLetter;
            const int n = decode(q, c, k);
            if (n < 0)
                return RunEnd::needsMore;
            if (n == 0 || k == CodeClass::nonLetter)
                break;
            plain = plain && k == CodeClass::plainLetter;
            q += static_cast<std::size_t>(n);
        }
        ends_.push_back(static_cast<std::uint32_t>(q - start));
    }
    end = q;
    return RunEnd::complete;
}

// Where ICU must start reading to see a run as it sees the whole text: marks before
// the run's first letter belong to the non-letter before them ("1" and a Thai mark,
// say), and that cluster can change where ICU's dictionary cuts the run into words.
// So the cluster before the run is read with it when it holds such marks, or always
// (`withCharacter`) when marks of the next piece may still extend it.
std::size_t UnicodeWalk::contextStart(std::size_t start, bool withCharacter) const
{
    // The start of the well-formed character that ends at `at`, or `at` when none does.
    const auto previous = [this](std::size_t at, CodeClass &k) {
        std::size_t lead = at - 1;
        while (lead > 0 && at - lead < 4 &&
               (static_cast<unsigned char>(data_[lead]) & 0xC0) == 0x80)
            --lead;
        char32_t c = 0;
        if (unicode::decodeAt(data_, lead, at, false, c) != static_cast<int>(at - lead))
            return at;
        k = unicode::codeClass(c);
        return lead;
    };
    std::size_t from = start;
    CodeClass k = CodeClass::nonLetter;
    // Marks are never ASCII.
    while (from > 0 && static_cast<unsigned char>(data_[from - 1]) >= 0x80) {
        const std::size_t lead = previous(from, k);
        if (lead == from || k != CodeClass::extender)
            break;
        from = lead;
    }
    return (from == start && !withCharacter) || from == 0 ? from : previous(from, k);
}

// The words and non-letter clusters of a run that needs ICU, in text order.
void UnicodeWalk::queueRun(std::size_t start, std::size_t end, bool plain)
{
    queue_.clear();
    queued_ = 0;
    if (plain) {
        queue_.push_back({start, end, true, 0, ends_.size()});
        return;
    }
    const std::size_t from = contextStart(start);
    breaker().clusters(data_ + from, end - from, segments_);
    ends_.clear();
    std::size_t segmentStart = start - from; // the context's clusters are not the run's
    bool inWord = false;
    for (const unicode::Segment &segment : segments_) {
        if (segment.end <= start - from)
            continue;
        if (inWord && (!segment.letter || segment.wordStart)) {
            queue_.back().end = from + segmentStart;
            inWord = false;
        }
        if (!segment.letter) {
            queue_.push_back({from + segmentStart, from + segment.end, false, 0, 0});
        } else {
            if (!inWord) {
                queue_.push_back({from + segmentStart, end, true, ends_.size(), 0});
                inWord = true;
            }
            Unit &word = queue_.back();
            ends_.push_back(static_cast<std::uint32_t>(from + segment.end - word.start));
            ++word.clusterCount;
        }
        segmentStart = segment.end;
    }
}

void UnicodeWalk::scrambleWord(const Unit &unit)
{
    if (handler_)
        handler_->handleWord(data_ + unit.start, ends_.data() + unit.firstCluster,
                             unit.clusterCount);
    else
        shuffle_.scramble(data_ + unit.start, ends_.data() + unit.firstCluster, unit.clusterCount);
}

// From a non-letter that a mark may extend: the clusters of the non-letters up to
// the next letter, invalid byte or stretch limit.
void UnicodeWalk::queueNonLetters(std::size_t start)
{
    std::size_t q = start;
    while (q < length_) {
        const auto b = static_cast<unsigned char>(data_[q]);
        if (b < 0x80) {
            if (isAsciiLetter(b))
                break;
            if (q - start >= stretchLimit && b != '\n' && q + 1 < length_ &&
                static_cast<unsigned char>(data_[q - 1]) < 0x80 &&
                static_cast<unsigned char>(data_[q + 1]) < 0x80)
                break;
            ++q;
            continue;
        }
        char32_t c = 0;
        CodeClass k = CodeClass::nonLetter;
        const int n = decode(q, c, k);
        if (n <= 0 || startsRun(k))
            break;
        q += static_cast<std::size_t>(n);
    }
    queue_.clear();
    queued_ = 0;
    if (q == start) { // an invalid byte
        queue_.push_back({start, start + 1, false, 0, 0});
        return;
    }
    breaker().clustersOnly(data_ + start, q - start, clusterEnds_);
    std::size_t from = start;
    for (const std::size_t end : clusterEnds_) {
        queue_.push_back({from, start + end, false, 0, 0});
        from = start + end;
    }
}

std::size_t UnicodeWalk::step()
{
    if (queued_ == queue_.size()) {
        const auto b = static_cast<unsigned char>(data_[pos_]);
        const bool asciiNext =
            pos_ + 1 == length_ || static_cast<unsigned char>(data_[pos_ + 1]) < 0x80;
        if (b < 0x80 && !isAsciiLetter(b) && asciiNext) {
            pos_ += b == '\r' && pos_ + 1 < length_ && data_[pos_ + 1] == '\n' ? 2 : 1;
            return pos_;
        }
        char32_t c = 0;
        CodeClass k = CodeClass::nonLetter;
        if (isAsciiLetter(b) || (b >= 0x80 && decode(pos_, c, k) > 0 && startsRun(k))) {
            std::size_t end = 0;
            bool plain = true;
            findRun(pos_, end, plain);
            queueRun(pos_, end, plain);
        } else {
            queueNonLetters(pos_);
        }
    }
    const Unit &unit = queue_[queued_++];
    if (unit.word)
        scrambleWord(unit);
    pos_ = unit.end;
    return pos_;
}

// From an ASCII non-letter: when plain ASCII lies ahead, its words go through the
// byte pass, which makes the same draws much faster.
std::size_t UnicodeWalk::skipAscii(std::size_t pos)
{
    if (nextHigh_ <= pos)
        nextHigh_ = firstHighByte(data_, pos, length_);
    if (handler_ || nextHigh_ - pos < asciiBlockMinimum)
        return pos + 1;
    std::size_t cut = nextHigh_;
    while (cut > pos && isAsciiLetter(static_cast<unsigned char>(data_[cut - 1])))
        --cut;
    scrambleBytesInPlace(data_ + pos, cut - pos);
    return cut > pos ? cut : pos + 1;
}

std::size_t UnicodeWalk::run()
{
    while (pos_ < length_) {
        const auto b = static_cast<unsigned char>(data_[pos_]);
        if (b < 0x80) {
            if (!isAsciiLetter(b)) {
                pos_ = skipAscii(pos_);
                continue;
            }
        } else {
            char32_t c = 0;
            CodeClass k = CodeClass::nonLetter;
            const int n = decode(pos_, c, k);
            if (n < 0)
                return contextStart(pos_, true); // it may be a mark on the character before
            if (n == 0 || !startsRun(k)) {
                pos_ += n == 0 ? 1 : static_cast<std::size_t>(n);
                continue;
            }
        }
        std::size_t end = 0;
        bool plain = true;
        if (findRun(pos_, end, plain) == RunEnd::needsMore)
            return contextStart(pos_);
        if (plain) {
            scrambleWord({pos_, end, true, 0, ends_.size()});
        } else {
            queueRun(pos_, end, plain);
            for (const Unit &unit : queue_)
                if (unit.word)
                    scrambleWord(unit);
            queue_.clear();
            queued_ = 0;
        }
        pos_ = end;
    }
    // Marks at the end may be read again with letters that the next piece brings.
    return more_ ? contextStart(length_, true) : length_;
}

unicode::RunBreaker &UnicodeWalk::breaker()
{
    // Making the iterators costs more than breaking most runs: one set per thread.
    thread_local unicode::RunBreaker shared;
    return shared;
}

std::string scrambleUnicodeText(std::string_view text)
{
    std::string t(text);
    scrambleUnicodeInPlace(t.data(), t.size());
    return t;
}

void scrambleUnicodeInPlace(char *data, std::size_t length)
{
    UnicodeWalk(data, length, false).run();
}

std::size_t scrambleUnicodeComplete(char *data, std::size_t length)
{
    return UnicodeWalk(data, length, true).run();
}

} // namespace quiffle
