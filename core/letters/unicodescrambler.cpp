#include "core/letters/unicodescrambler.h"

#include <algorithm>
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

// A run of letters that needs ICU is broken a piece of this many bytes at a time,
// with a margin after it that ICU reads too: its dictionaries look a few words
// ahead, far less than the margin.
constexpr std::size_t pieceBytes = 1 << 16;
constexpr std::size_t pieceMargin = 1 << 12;

// The ends of a word's letters are listed up to this many; a longer word (of
// millions of letters) is shuffled from its lead bytes or marks, without a list.
constexpr std::size_t listedLetters = 1 << 12;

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

UnicodeWalk::UnicodeWalk(char *data, std::size_t length, bool more, Generator &gen)
    : data_(data), length_(length), more_(more), runEnds_(listedLetters), shuffle_(gen),
      codes_(unicode::basicPlaneCodes()), gen_(gen)
{
}

UnicodeWalk::~UnicodeWalk() = default;

// Most characters of a text are ASCII or two bytes long: those are read here.
[[gnu::always_inline]] inline int UnicodeWalk::decode(std::size_t pos, char32_t &c,
                                                      unicode::CodeInfo &info) const
{
    const auto lead = static_cast<unsigned char>(data_[pos]);
    int n = 0;
    if (lead >= 0xC2 && lead <= 0xDF && pos + 1 < length_ &&
        (static_cast<unsigned char>(data_[pos + 1]) & 0xC0) == 0x80) {
        c = (char32_t{lead & 0x1Fu} << 6) | (static_cast<unsigned char>(data_[pos + 1]) & 0x3Fu);
        n = 2;
    } else if (n = unicode::decodeThreeBytes(data_, pos, length_, c); n == 0) {
        n = unicode::decodeAt(data_, pos, length_, more_, c);
        if (n <= 0)
            return n;
    }
    info = c < 0x10000 ? codes_[c] : unicode::codeInfo(c);
    return n;
}

UnicodeWalk::RunEnd UnicodeWalk::findRun(std::size_t start)
{
    if (!run_.known || run_.start != start) {
        run_ = Run{};
        run_.start = run_.scanned = start;
        run_.known = true;
        ends_.clear();
    }
    if (run_.complete)
        return RunEnd::complete;
    std::size_t q = run_.scanned;
    bool plain = run_.plain;
    bool oneWord = run_.oneWord;
    bool linked = run_.linked;
    bool roles = run_.roles;
    std::size_t letters = run_.letters;
    unicode::Script script = run_.script;
    bool ascii = false; // letters of ASCII, Latin, seen: checked against the others' once
    RunEnd result = RunEnd::complete;
    for (;;) {
        if (q == length_) {
            if (more_)
                result = RunEnd::needsMore; // a mark or a letter may follow
            break;
        }
        const auto b = static_cast<unsigned char>(data_[q]);
        if (b < 0x80) {
            if (!isAsciiLetter(b))
                break;
            ascii = true;
            ++q;
        } else {
            char32_t c = 0;
            unicode::CodeInfo info{};
            const int n = decode(q, c, info);
            if (n < 0) {
                result = RunEnd::needsMore;
                break;
            }
            if (n == 0 || info.kind == CodeClass::nonLetter)
                break;
            plain = plain && info.kind == CodeClass::plainLetter && joinScript(script, info.script);
            // Plain letters are cluster bases: only a run that is not plain is looked at.
            if (!plain && clusterRoles_ == nullptr)
                clusterRoles_ = unicode::basicPlaneClusterRoleTable();
            if (!plain)
                roles = roles && (c < 0x10000 ? clusterRoles_[c] : unicode::clusterRole(c)) !=
                                     unicode::ClusterRole::other;
            if (oneWord && !unicode::startsClusterInWord(info)) {
                const unicode::InWord mark =
                    info.kind == CodeClass::extender ? unicode::inWordMark(c) : unicode::InWord::no;
                oneWord = mark != unicode::InWord::no;
                linked = linked || mark == unicode::InWord::linker;
            }
            q += static_cast<std::size_t>(n);
        }
        if (plain) {
            if (handler_ || ends_.size() < listedLetters)
                ends_.push_back(static_cast<std::uint32_t>(q - start));
            ++letters;
        }
    }
    if (plain && ascii)
        plain = joinScript(script, codes_[static_cast<unsigned char>('a')].script);
    run_.scanned = q;
    run_.plain = plain;
    run_.oneWord = oneWord;
    run_.linked = linked;
    run_.roles = roles;
    run_.letters = letters;
    run_.script = script;
    run_.complete = result == RunEnd::complete;
    return result;
}

// The run of letters at `start` read by the walk itself, when it is one word of
// unicode::RunRole letters and marks whose end lies in the buffer: its clusters'
// ends go to runEnds_, and it is scrambled as findRun() and queueRun() would have
// it (a plain run, or the clusters of LetterRunSegments). Returns its end, or
// `start` for a run they must read: the same draws are made either way.
std::size_t UnicodeWalk::walkSimpleRun(std::size_t start)
{
    const char *const data = data_;
    const std::size_t length = std::min(length_, start + pieceBytes);
    std::uint32_t *const ends = runEnds_.data();
    std::size_t count = 0;
    unicode::Script script = unicode::commonScript;
    const unicode::Script latin = codes_[static_cast<unsigned char>('a')].script;
    std::size_t q = start;
    for (;;) {
        // Stretches of ASCII letters, and of letters of two bytes of the run's
        // script, go in loops of their own; the character that ends one is read below.
        if (q < length && isAsciiLetter(static_cast<unsigned char>(data[q]))) {
            std::size_t e = q + 1;
            while (e < length && isAsciiLetter(static_cast<unsigned char>(data[e])))
                ++e;
            if (count + (e - q) > listedLetters || !joinScript(script, latin))
                return start;
            for (; q < e; ++q)
                ends[count++] = static_cast<std::uint32_t>(q + 1 - start);
        }
        if (q < length && static_cast<unsigned char>(data[q]) >= 0x80 && runCodes_ == nullptr)
            runCodes_ = unicode::basicPlaneRunCodes(); // worked out once ASCII is not all
        while (q + 1 < length) {
            const auto lead = static_cast<unsigned char>(data[q]);
            const auto trail = static_cast<unsigned char>(data[q + 1]);
            if (lead < 0xC2 || lead > 0xDF || (trail & 0xC0) != 0x80)
                break;
            const unicode::RunCode code =
                runCodes_[(char32_t{lead & 0x1Fu} << 6) | (trail & 0x3Fu)];
            if (code.role != unicode::RunRole::letter || code.script != script ||
                count == listedLetters)
                break;
            q += 2;
            ends[count++] = static_cast<std::uint32_t>(q - start);
        }
        if (q >= length) {
            if (more_ || length != length_)
                return start; // a mark or a letter may follow, or the run is long
            break;
        }
        const auto b = static_cast<unsigned char>(data[q]);
        unicode::RunCode code{};
        std::size_t n = 1;
        if (b < 0x80) {
            if (!isAsciiLetter(b))
                break;
            code = {unicode::RunRole::letter, latin};
        } else {
            char32_t c = 0;
            if (b >= 0xC2 && b <= 0xDF && q + 1 < length &&
                (static_cast<unsigned char>(data[q + 1]) & 0xC0) == 0x80) {
                c = (char32_t{b & 0x1Fu} << 6) | (static_cast<unsigned char>(data[q + 1]) & 0x3Fu);
                n = 2;
            } else if (unicode::decodeThreeBytes(data, q, length, c) != 0) {
                n = 3;
            } else {
                const int read = unicode::decodeAt(data, q, length_, more_, c);
                if (read < 0)
                    return start;
                if (read == 0)
                    break; // an invalid byte ends a run
                n = static_cast<std::size_t>(read);
            }
            code = c < 0x10000 ? runCodes_[c] : unicode::runCode(c);
        }
        if (code.role == unicode::RunRole::letter) {
            if (count == listedLetters || !joinScript(script, code.script))
                return start;
            ends[count++] = static_cast<std::uint32_t>(q + n - start);
        } else if (code.role == unicode::RunRole::mark) {
            if (count == 0)
                return start;
            ends[count - 1] = static_cast<std::uint32_t>(q + n - start);
        } else if (code.role == unicode::RunRole::end) {
            break;
        } else {
            return start;
        }
        q += n;
    }
    if (count == 0)
        return start;
    if (handler_)
        handler_->handleWord(data_ + start, ends, count);
    else
        shuffle_.scramble(data_ + start, ends, count, length_ - start);
    return q;
}

// Two scripts in one run ("Linuxовый"): ICU reads it, and its words are cut where
// the script changes. False when `own`, a letter's script, cannot join `script`, the
// run's so far; a run of letters of no script of their own takes the first script.
bool UnicodeWalk::joinScript(unicode::Script &script, unicode::Script own)
{
    if (own == script) // nearly every letter
        return true;
    if (script != unicode::commonScript)
        return own == unicode::commonScript;
    script = own;
    return true;
}

// Where ICU must start reading to see a run as it sees the whole text: marks before
// the run's first letter belong to the non-letter before them ("1" and a Thai mark,
// say), and that cluster can change where ICU's dictionary cuts the run into words.
// So the cluster before the run is read with it when it holds such marks, or always
// (`withCharacter`) when marks of the next piece may still extend it. A full stop,
// colon or apostrophe there joins the letter before it and the run into one word of
// ICU's rules ("x.็นภาษ"), which changes the cuts too: that letter is read as well.
std::size_t UnicodeWalk::contextStart(std::size_t start, bool withCharacter) const
{
    // The start of the well-formed character that ends at `at`, or `at` when none does.
    const auto previous = [this](std::size_t at, CodeClass &k, char32_t &c) {
        std::size_t lead = at - 1;
        while (lead > 0 && at - lead < 4 &&
               (static_cast<unsigned char>(data_[lead]) & 0xC0) == 0x80)
            --lead;
        if (unicode::decodeAt(data_, lead, at, false, c) != static_cast<int>(at - lead))
            return at;
        k = unicode::codeClass(c);
        return lead;
    };
    // Back over the marks before `at` to the character that carries them.
    const auto carrier = [&previous](std::size_t at) {
        CodeClass k = CodeClass::nonLetter;
        char32_t c = 0;
        while (at > 0) {
            const std::size_t lead = previous(at, k, c);
            if (lead == at || k != CodeClass::extender)
                break;
            at = lead;
        }
        return at;
    };
    const std::size_t from = carrier(start);
    if ((from == start && !withCharacter) || from == 0)
        return from;
    CodeClass k = CodeClass::nonLetter;
    char32_t c = 0;
    const std::size_t lead = previous(from, k, c);
    if (lead == from || lead == 0 || !unicode::joinsLettersAcross(c))
        return lead;
    const std::size_t letter = carrier(lead);
    return letter == 0 ? 0 : previous(letter, k, c);
}

// Queues the words and non-letter clusters of the run from `start` to `end`, all of
// them, or when the run is longer than a piece or goes on after `end` (`open`) those
// before the last final word boundary; returns where the queued units end (`start`
// when none is final yet).
std::size_t UnicodeWalk::queueRun(std::size_t start, std::size_t end, bool open)
{
    queue_.clear();
    queued_ = 0;
    if (run_.plain) {
        queue_.push_back({start, end, UnitKind::plainRun, run_.letters});
        return end;
    }
    const std::size_t from = run_.cut ? start : contextStart(start);
    for (std::size_t piece = pieceBytes;; piece *= 2) {
        if (end - start <= piece + pieceMargin) {
            if (open)
                return start;
            return queuePiece(from, start, end, end);
        }
        std::size_t limit = start + piece + pieceMargin;
        while ((static_cast<unsigned char>(data_[limit]) & 0xC0) == 0x80)
            --limit; // ICU reads whole characters
        const std::size_t cut = queuePiece(from, start, limit, start + piece);
        if (cut > start)
            return cut;
    }
}

// Breaks data[from, limit) and queues the units from `start` on: all of them when
// `cutBefore` is `limit`, else those before the last word boundary at or before
// `cutBefore`, which the text after `limit` cannot move. Returns where they end.
std::size_t UnicodeWalk::queuePiece(std::size_t from, std::size_t start, std::size_t limit,
                                    std::size_t cutBefore)
{
    // A run that is one word starts a cluster and a word whatever lies before it,
    // so it is read without its context.
    if (run_.oneWord && !run_.linked) {
        unicode::LetterRunSegments segments;
        segments.open(data_ + start, limit - start);
        return queueSegments(segments, start, start, limit, cutBefore);
    }
    unicode::RunBreaker &runBreaker = breaker();
    if (run_.oneWord) {
        runBreaker.openOneWord(data_ + start, limit - start);
        return queueSegments(runBreaker, start, start, limit, cutBefore);
    }
    // Without context before it, a run of bases and marks starts a cluster at each
    // base.
    if (run_.roles && from == start) {
        runBreaker.openWordsOnly(data_ + start, limit - start);
        return queueSegments(runBreaker, start, start, limit, cutBefore);
    }
    runBreaker.open(data_ + from, limit - from);
    return queueSegments(runBreaker, from, start, limit, cutBefore);
}

template <class Segments>
std::size_t UnicodeWalk::queueSegments(Segments &segments, std::size_t from, std::size_t start,
                                       std::size_t limit, std::size_t cutBefore)
{
    queue_.clear();
    queued_ = 0;
    marksOrigin_ = start;
    marks_.assign((limit - start + 63) / 64, 0);
    const bool open = cutBefore < limit;
    std::size_t cut = open ? start : limit;
    std::size_t keptUnits = 0;
    std::size_t at = from;
    OpenWord word;
    for (unicode::Segment segment{}; segments.next(segment); at = from + segment.end) {
        if (at < start) // the context's clusters are not the run's
            continue;
        if (open && at > cutBefore)
            break;
        const std::size_t segmentEnd = from + segment.end;
        if (word.open && (!segment.letter || segment.wordStart)) {
            queue_.back().end = at;
            word.open = false;
        }
        // A boundary the text after `limit` cannot move: the units before the last
        // one stay queued, and the rest are queued again from there next time.
        if (open && at > start && segment.letter && segment.wordStart) {
            cut = at;
            keptUnits = queue_.size();
        }
        if (segment.letter)
            queueLetter(word, segment.first, at, segmentEnd);
        else
            queue_.push_back({at, segmentEnd, UnitKind::nonLetter});
    }
    if (word.open)
        queue_.back().end = at;
    if (open)
        queue_.resize(keptUnits);
    return cut;
}

// Adds the letter cluster data[at, end) that starts with `first` to the word being
// queued, or starts a word with it: where the word's script and its own differ, a
// word of ICU's rules ("li" and the Thai written against it) is two words of ours.
// Thai and Lao syllables: a leading vowel goes with the cluster after it, a
// following vowel with the cluster before it; a Khmer or Burmese stacked consonant
// goes with the cluster above it; a Japanese small kana, ー or iteration mark goes
// with the kana before it.
void UnicodeWalk::queueLetter(OpenWord &word, char32_t first, std::size_t at, std::size_t end)
{
    const unicode::Script script =
        first < 0x10000 ? codes_[first].script : unicode::scriptOf(first);
    if (word.open && unicode::changesScript(word.script, script)) {
        queue_.back().end = at;
        word.open = false;
    }
    if (!word.open) {
        queue_.push_back({at, at, UnitKind::word});
        word = OpenWord{true};
    }
    if (word.script == unicode::commonScript)
        word.script = script;
    Unit &unit = queue_.back();
    const bool joins =
        unit.clusterCount > 0 &&
        (word.afterLeadingVowel || unicode::isFollowingVowel(first) || unicode::followsKana(first));
    char32_t last = 0;
    if (end - at < 3 || unicode::decodeAt(data_, end - 3, end, false, last) != 3)
        last = 0;
    word.afterLeadingVowel = unicode::isLeadingVowel(first) || unicode::isStackingSign(last);
    if (joins)
        markClusterEnd(word.lastEnd, false);
    else
        ++unit.clusterCount;
    markClusterEnd(end, true);
    word.lastEnd = end;
}

void UnicodeWalk::markClusterEnd(std::size_t end, bool set)
{
    const std::size_t bit = end - 1 - marksOrigin_;
    const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
    if (set)
        marks_[bit / 64] |= mask;
    else
        marks_[bit / 64] &= ~mask;
}

void UnicodeWalk::scrambleWord(const Unit &unit)
{
    char *word = data_ + unit.start;
    const std::size_t length = unit.end - unit.start;
    if (unit.kind == UnitKind::plainRun) {
        if (handler_)
            handler_->handleWord(word, ends_.data(), unit.clusterCount);
        // A plain run too long to list its letters' ends is shuffled from its lead bytes.
        else if (unit.clusterCount > ends_.size())
            shuffle_.scrambleLetters(word, length, unit.clusterCount);
        else
            shuffle_.scramble(word, ends_.data(), unit.clusterCount);
        return;
    }
    const unicode::ClusterMarks marks{marks_.data(), unit.start - marksOrigin_};
    if (!handler_ && unit.clusterCount > listedLetters) {
        shuffle_.scrambleMarked(word, length, unit.clusterCount, marks);
        return;
    }
    wordEnds_.clear();
    wordEnds_.reserve(unit.clusterCount);
    for (std::size_t at = 0; at < length;) {
        at = marks.endAfter(at);
        wordEnds_.push_back(static_cast<std::uint32_t>(at));
    }
    if (handler_)
        handler_->handleWord(word, wordEnds_.data(), unit.clusterCount);
    else
        shuffle_.scramble(word, wordEnds_.data(), unit.clusterCount);
}

void UnicodeWalk::scrambleQueue()
{
    for (const Unit &unit : queue_)
        if (unit.kind != UnitKind::nonLetter)
            scrambleWord(unit);
    queue_.clear();
    queued_ = 0;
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
        unicode::CodeInfo info{};
        const int n = decode(q, c, info);
        if (n <= 0 || startsRun(info.kind))
            break;
        q += static_cast<std::size_t>(n);
    }
    queue_.clear();
    queued_ = 0;
    if (q == start) { // an invalid byte
        queue_.push_back({start, start + 1, UnitKind::nonLetter});
        return;
    }
    breaker().clustersOnly(data_ + start, q - start, clusterEnds_);
    std::size_t from = start;
    for (const std::size_t end : clusterEnds_) {
        queue_.push_back({from, start + end, UnitKind::nonLetter});
        from = start + end;
    }
}

std::size_t UnicodeWalk::step()
{
    if (queued_ == queue_.size()) {
        // A run cut into pieces goes on where its last piece ended.
        const bool inRun = run_.known && run_.start == pos_ && run_.scanned > pos_;
        bool startsLetters = inRun;
        if (!inRun) {
            const auto b = static_cast<unsigned char>(data_[pos_]);
            const bool asciiNext =
                pos_ + 1 == length_ || static_cast<unsigned char>(data_[pos_ + 1]) < 0x80;
            if (b < 0x80 && !isAsciiLetter(b) && asciiNext) {
                pos_ += b == '\r' && pos_ + 1 < length_ && data_[pos_ + 1] == '\n' ? 2 : 1;
                return pos_;
            }
            char32_t c = 0;
            unicode::CodeInfo info{};
            startsLetters = isAsciiLetter(b) ||
                            (b >= 0x80 && decode(pos_, c, info) > 0 && startsRun(info.kind));
            if (startsLetters)
                findRun(pos_);
        }
        if (startsLetters) {
            const std::size_t cut = queueRun(pos_, run_.scanned, false);
            run_.known = cut < run_.scanned;
            run_.start = cut;
            run_.cut = true;
        } else {
            queueNonLetters(pos_);
        }
    }
    const Unit &unit = queue_[queued_++];
    if (unit.kind != UnitKind::nonLetter)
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
    scrambleBytesInPlace(data_ + pos, cut - pos, gen_);
    return cut > pos ? cut : pos + 1;
}

// Where the bytes kept for more input start, from the run of letters at `start`.
std::size_t UnicodeWalk::leftForMore(std::size_t start) const
{
    return run_.cut ? start : contextStart(start);
}

std::size_t UnicodeWalk::run()
{
    kept_ = walkOn();
    return kept_;
}

std::size_t UnicodeWalk::walkOn()
{
    while (pos_ < length_) {
        const auto b = static_cast<unsigned char>(data_[pos_]);
        if (b < 0x80) {
            if (!isAsciiLetter(b)) {
                // Short stretches of ASCII between other letters go a byte at a time
                // (a space before a word of another alphabet most of all).
                if ((nextHigh_ > pos_ && (handler_ || nextHigh_ - pos_ < asciiBlockMinimum)) ||
                    (pos_ + 1 < length_ && static_cast<unsigned char>(data_[pos_ + 1]) >= 0x80))
                    ++pos_;
                else
                    pos_ = skipAscii(pos_);
                continue;
            }
        } else {
            char32_t c = 0;
            unicode::CodeInfo info{};
            const int n = decode(pos_, c, info);
            if (n < 0)
                return contextStart(pos_, true); // it may be a mark on the character before
            if (n == 0 || !startsRun(info.kind)) {
                pos_ += n == 0 ? 1 : static_cast<std::size_t>(n);
                continue;
            }
        }
        // Most runs are one word the walk reads itself, unless one is under way.
        const bool underWay = run_.known && run_.start == pos_;
        if (simpleRuns_ && !underWay) {
            if (const std::size_t end = walkSimpleRun(pos_); end != pos_) {
                pos_ = end;
                continue;
            }
        }
        const bool complete = findRun(pos_) == RunEnd::complete;
        // A run that goes on in the next piece has its final words done now, so
        // what is kept for more input stays about a piece long.
        while (!run_.plain && pos_ < run_.scanned &&
               (complete || run_.scanned - pos_ >= run_.waitFor)) {
            const std::size_t cut = queueRun(pos_, run_.scanned, !complete);
            if (cut == pos_) {
                // Nothing final yet: asked again once the run has doubled, so one
                // word longer than a piece is not broken over and over.
                run_.waitFor = 2 * (run_.scanned - pos_);
                break;
            }
            scrambleQueue();
            pos_ = run_.start = cut;
            run_.cut = true;
            run_.waitFor = 0;
        }
        if (!complete)
            return leftForMore(pos_);
        if (run_.plain)
            scrambleWord({pos_, run_.scanned, UnitKind::plainRun, run_.letters});
        pos_ = run_.scanned;
        run_.known = false;
    }
    // Marks at the end may be read again with letters that the next piece brings.
    return more_ ? contextStart(length_, true) : length_;
}

std::size_t UnicodeWalk::resume(char *data, std::size_t length, bool more)
{
    // The kept bytes now start the buffer; the walk stopped at or after them.
    const std::size_t moved = kept_;
    data_ = data;
    length_ = length;
    more_ = more;
    pos_ -= moved;
    nextHigh_ = 0;
    queue_.clear();
    queued_ = 0;
    if (run_.known && run_.start >= moved) {
        run_.start -= moved;
        run_.scanned -= moved;
    } else {
        run_.known = false;
    }
    return run();
}

unicode::RunBreaker &UnicodeWalk::breaker()
{
    // Making the iterators costs more than breaking most runs: one set per thread.
    thread_local unicode::RunBreaker shared;
    return shared;
}

std::string scrambleUnicodeText(std::string_view text, Generator &gen)
{
    std::string t(text);
    scrambleUnicodeInPlace(t.data(), t.size(), gen);
    return t;
}

void scrambleUnicodeInPlace(char *data, std::size_t length, Generator &gen)
{
    UnicodeWalk(data, length, false, gen).run();
}

std::size_t scrambleUnicodeComplete(char *data, std::size_t length, Generator &gen)
{
    return UnicodeWalk(data, length, true, gen).run();
}

} // namespace quiffle
