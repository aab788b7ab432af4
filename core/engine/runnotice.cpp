/*
 * Compares a run's input with its output as both go by in pieces, measures the words of the input,
 * and turns the result into one reason and its English sentence. Input waits in pending_ until the
 * output made from it arrives, so sawInput() has to come before the matching sawOutput(). The
 * first difference settles that the run changed something; after it, input is decoded only under
 * the ASCII rule, and only until one script other than Latin is found. notice() then decides from
 * the flags and longest runs gathered, and runNotice() takes a whole text through the same steps.
 */
#include "core/engine/runnotice.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include "core/scramble/scrambler.h"

namespace quiffle::engine {

void NoticeWatch::sawInput(std::string_view bytes)
{
    sawText_ = sawText_ || !bytes.empty();
    // Until a change is seen the input is both kept for comparison and measured in full, because
    // notice() may need the longest word to explain why nothing changed.
    if (!changed_) {
        pending_.append(bytes);
        scanLetters(bytes);
        return;
    }
    // Once a word changed, only the alphabet of a letter beyond ASCII is still to
    // learn: plain ASCII is passed over eight bytes at a time.
    if (recipe_.letters != LetterRule::ascii || !script_.empty())
        return;
    std::size_t i = 0;
    while (i < bytes.size()) {
        // memcpy reads eight bytes from any address, aligned or not. The mask tests the top bit of
        // each byte, which is set only beyond ASCII, so zero lets the whole block be skipped. A
        // tail shorter than eight bytes goes to the byte loop below.
        std::uint64_t block = 0;
        if (bytes.size() - i >= sizeof block) {
            std::memcpy(&block, bytes.data() + i, sizeof block);
            if ((block & 0x8080808080808080ull) == 0) {
                i += sizeof block;
                continue;
            }
        }
        std::size_t high = i;
        while (high < bytes.size() && static_cast<unsigned char>(bytes[high]) < 0x80)
            ++high;
        if (high == bytes.size())
            return;
        // From the character's lead byte: a continuation byte cannot start one.
        std::size_t start = high;
        while (start > i && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80)
            --start;
        // A UTF-8 character takes at most four bytes, so a window opened at a lead byte holds all
        // of that character unless the piece ends first.
        const std::size_t end = std::min(bytes.size(), start + 4);
        scanLetters(bytes.substr(start, end - start));
        if (!script_.empty())
            return;
        i = end;
    }
}

void NoticeWatch::sawOutput(std::string_view bytes)
{
    if (changed_)
        return;
    // Output may come in other sizes than the input did, so only the common length is compared.
    // With "abcdef" pending and "abcd" arriving unchanged, "ef" stays for the next call.
    const std::size_t n = std::min(bytes.size(), pending_.size());
    if (std::string_view(pending_).substr(0, n) != bytes.substr(0, n)) {
        changed_ = true;
        // Nothing is compared after a change, so the kept input is dropped and its memory given
        // up.
        pending_.clear();
        pending_.shrink_to_fit();
        return;
    }
    pending_.erase(0, n);
}

void NoticeWatch::merge(const NoticeWatch &later)
{
    sawText_ = sawText_ || later.sawText_;
    changed_ = changed_ || later.changed_;
    longest_ = std::max(longest_, later.longest_);
    longestAscii_ = std::max(longestAscii_, later.longestAscii_);
    // The earlier watch's script wins, so batches have to be merged in input order for the notice
    // to name the first one in the text.
    if (script_.empty())
        script_ = later.script_;
}

// Letters are found a code point at a time; a character cut by the end of a piece
// counts as a non-letter, which can only shorten a word the notice measures.
void NoticeWatch::scanLetters(std::string_view bytes)
{
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.data());
    // U8_NEXT is used here with 32-bit signed indexes, hence the bound on the length.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX));
    for (std::int32_t i = 0; i < length;) {
        UChar32 c = data[i];
        if (c < 0x80)
            ++i;
        else
            U8_NEXT(data, i, length, c); // NOLINT(bugprone-inc-dec-in-conditions)
        // U8_NEXT gives a negative value for malformed or cut bytes, so c is checked at both ends;
        // such bytes end both runs.
        const bool ascii = c >= 0 && c < 0x80 && isLetter(static_cast<char>(c));
        // The runs are members, not locals, so a word split between two pieces goes on counting
        // until endText() resets them.
        asciiRun_ = ascii ? asciiRun_ + 1 : 0;
        longestAscii_ = std::max(longestAscii_, asciiRun_);
        bool letter = ascii;
        if (c >= 0x80) {
            // A combining mark counts as a letter, so an accent written as its own code point does
            // not split a word.
            letter = u_isalpha(c) || u_charType(c) == U_NON_SPACING_MARK;
            UErrorCode error = U_ZERO_ERROR;
            const UScriptCode script = letter ? uscript_getScript(c, &error) : USCRIPT_COMMON;
            if (U_SUCCESS(error) && script_.empty() && script != USCRIPT_LATIN &&
                script != USCRIPT_COMMON && script != USCRIPT_INHERITED)
                script_ = uscript_getName(script);
        }
        // Under the ASCII rule an accented letter ends the word: "naïve" measures as two runs of
        // 2, not one of 5.
        if (recipe_.letters == LetterRule::ascii)
            letter = ascii;
        run_ = letter ? run_ + 1 : 0;
        longest_ = std::max(longest_, run_);
    }
}

// The reasons are tried from the most basic to the most specific, and the first that holds is
// told. Each test relies on those before it having failed, so their order matters.
std::optional<RunNotice> NoticeWatch::notice() const
{
    using Kind = RunNotice::Kind;
    const ScrambleOptions &o = recipe_.options;
    // Words under four letters never count as long enough, so a minimumLength of 2 still gives 4
    // here. noticeText() repeats this floor and has to agree with it.
    const std::size_t shortest = static_cast<std::size_t>(std::max(o.minimumLength, 4));
    if (recipe_.letters == LetterRule::ascii) {
        if (!script_.empty() && changed_)
            return RunNotice{Kind::otherAlphabetLeft, script_};
        // Accented Latin letters beside short ASCII words: the words are the reason.
        if (!script_.empty() && !changed_ && longestAscii_ < shortest)
            return RunNotice{Kind::otherAlphabet, script_};
    }
    if (changed_ || !sawText_)
        return std::nullopt;
    if (longest_ == 0)
        return RunNotice{Kind::noLetters, {}};
    if (o.sharePercent == 0)
        return RunNotice{Kind::noShare, {}};
    if (longest_ < shortest)
        return RunNotice{Kind::tooShort, {}};
    // With a gap of 2 a word needs 6 letters: a longest word of 5 passes the length test above for
    // a minimum of 4, yet stops here.
    if (o.usesGap() && longest_ < static_cast<std::size_t>(o.gap) + 4)
        return RunNotice{Kind::noRoomForGap, {}};
    return RunNotice{Kind::nothingChanged, {}};
}

std::optional<RunNotice> runNotice(std::string_view input, std::string_view output,
                                   const Recipe &recipe)
{
    NoticeWatch watch(recipe);
    // Telling the watch first spares copying the whole input into pending_ when the two texts are
    // already known to differ.
    if (input != output)
        watch.sawChange();
    watch.sawInput(input);
    watch.sawOutput(output);
    return watch.notice();
}

std::string noticeText(const RunNotice &notice, const Recipe &recipe)
{
    using Kind = RunNotice::Kind;
    const ScrambleOptions &o = recipe.options;
    switch (notice.kind) {
    case Kind::otherAlphabet:
        return "no word changed: the text's letters are " + notice.script +
               "; --letters=unicode scrambles them";
    case Kind::otherAlphabetLeft:
        return "the " + notice.script +
               " letters were left as they are; --letters=unicode scrambles them";
    case Kind::noLetters:
        return "no word changed: the text has no letters";
    case Kind::noShare:
        return "no word changed: --share=0 changes none";
    case Kind::tooShort:
        return "no word changed: no word has " + std::to_string(std::max(o.minimumLength, 4)) +
               " letters or more";
    case Kind::noRoomForGap:
        return "no word changed: no word has room for a swap with " + std::to_string(o.gap) +
               " letters between (it needs " + std::to_string(o.gap + 4) + " letters)";
    case Kind::nothingChanged:
        return "no word changed with these options";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return {};
}

} // namespace quiffle::engine
