#include "core/letters/unicodeletters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>

#include "core/text/utf8.h"

namespace quiffle::unicode {

namespace {

CodeClass classify(char32_t c)
{
    const auto cp = static_cast<UChar32>(c);
    const auto cluster = u_getIntPropertyValue(cp, UCHAR_GRAPHEME_CLUSTER_BREAK);
    if (cluster == U_GCB_PREPEND)
        return CodeClass::prepend;
    // A letter that extends a cluster (Thai SARA AM, halfwidth sound marks) never
    // starts one, so it counts with the marks.
    if (cluster == U_GCB_EXTEND || cluster == U_GCB_ZWJ || cluster == U_GCB_SPACING_MARK)
        return CodeClass::extender;
    if (!isLetterCategory(c))
        return CodeClass::nonLetter;
    const auto word = u_getIntPropertyValue(cp, UCHAR_WORD_BREAK);
    const bool joins = word == U_WB_ALETTER || word == U_WB_HEBREW_LETTER;
    return joins && cluster == U_GCB_OTHER ? CodeClass::plainLetter : CodeClass::otherLetter;
}

Script classifyScript(char32_t c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(c), &status);
    if (U_FAILURE(status) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED)
        return commonScript;
    if (script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA ||
        script == USCRIPT_KATAKANA_OR_HIRAGANA)
        return USCRIPT_HAN;
    // ICU names some 200 scripts; any beyond the 255th would share the last code.
    return static_cast<Script>(std::min<int>(script, 255));
}

CodeInfo classifyCode(char32_t c)
{
    return {classify(c), classifyScript(c)};
}

// Asked for nearly every character of a text: the basic plane's answers are worked
// out from ICU once, on first use.
const std::array<CodeInfo, 0x10000> &basicPlane()
{
    static const auto table = [] {
        auto t = std::make_unique<std::array<CodeInfo, 0x10000>>();
        for (char32_t c = 0; c < 0x10000; ++c)
            (*t)[c] = classifyCode(c);
        return t;
    }();
    return *table;
}

// isLetterCategory() from the table where the class alone tells.
bool startsWithLetter(char32_t c)
{
    const CodeClass k = c < 0x10000 ? basicPlane()[c].kind : classify(c);
    if (k == CodeClass::plainLetter || k == CodeClass::otherLetter)
        return true;
    return k != CodeClass::nonLetter && isLetterCategory(c);
}

} // namespace

CodeClass codeClass(char32_t c)
{
    return c < 0x10000 ? basicPlane()[c].kind : classify(c);
}

Script scriptOf(char32_t c)
{
    return c < 0x10000 ? basicPlane()[c].script : classifyScript(c);
}

CodeInfo codeInfo(char32_t c)
{
    return c < 0x10000 ? basicPlane()[c] : classifyCode(c);
}

const CodeInfo *basicPlaneCodes()
{
    return basicPlane().data();
}

bool isLetterCategory(char32_t c)
{
    const auto cp = static_cast<UChar32>(c);
    return (U_GET_GC_MASK(cp) & U_GC_L_MASK) != 0 &&
           u_getIntPropertyValue(cp, UCHAR_NUMERIC_TYPE) == U_NT_NONE;
}

bool joinsLettersAcross(char32_t c)
{
    const auto word = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_WORD_BREAK);
    return word == U_WB_MIDLETTER || word == U_WB_MIDNUMLET || word == U_WB_SINGLE_QUOTE;
}

int decodeRest(const char *data, std::size_t pos, std::size_t end, bool more, char32_t &c)
{
    const auto lead = static_cast<unsigned char>(data[pos]);
    const std::size_t length = utf8Sequence({data + pos, end - pos}, 0, c);
    if (length != 0)
        return static_cast<int>(length);
    const std::size_t needs = utf8LengthFromLead(lead);
    if (more && lead >= 0xC2 && lead <= 0xF4 && pos + needs > end)
        return -1;
    return 0;
}

static_assert(hanScript == USCRIPT_HAN);

namespace {

// Whether this ICU keeps a consonant, a virama and a consonant in one cluster
// (क्ष), as the conjunct rule of newer Unicode versions does.
bool joinsConjuncts()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !characters)
        return true;
    characters->setText(icu::UnicodeString(u"\u0915\u094D\u0937"));
    return !characters->isBoundary(2);
}

InWord classifyInWord(char32_t c, bool conjuncts)
{
    if (codeClass(c) != CodeClass::extender)
        return InWord::no;
    const auto cp = static_cast<UChar32>(c);
    const auto word = u_getIntPropertyValue(cp, UCHAR_WORD_BREAK);
    if (word != U_WB_EXTEND && word != U_WB_ZWJ)
        return InWord::no;
    // ICU's word rules look words of these up in a dictionary, marks and all.
    if (u_getIntPropertyValue(cp, UCHAR_LINE_BREAK) == U_LB_COMPLEX_CONTEXT ||
        scriptOf(c) == hanScript)
        return InWord::no;
    return conjuncts && u_getCombiningClass(cp) == 9 ? InWord::linker : InWord::mark;
}

ClusterRole classifyRole(char32_t c, bool conjuncts)
{
    const auto cp = static_cast<UChar32>(c);
    const auto cluster = u_getIntPropertyValue(cp, UCHAR_GRAPHEME_CLUSTER_BREAK);
    const CodeClass k = codeClass(c);
    if (k == CodeClass::extender) {
        // Not ZWJ, after which a pictograph (ℹ is a letter) joins the cluster.
        if (cluster != U_GCB_EXTEND && cluster != U_GCB_SPACING_MARK)
            return ClusterRole::other;
        if (u_hasBinaryProperty(cp, UCHAR_EXTENDED_PICTOGRAPHIC))
            return ClusterRole::other;
        return conjuncts && u_getCombiningClass(cp) == 9 ? ClusterRole::other : ClusterRole::mark;
    }
    if ((k == CodeClass::plainLetter || k == CodeClass::otherLetter) && cluster == U_GCB_OTHER)
        return ClusterRole::base;
    return ClusterRole::other;
}

} // namespace

namespace {

bool conjunctsJoined()
{
    static const bool conjuncts = joinsConjuncts();
    return conjuncts;
}

const std::array<ClusterRole, 0x10000> &basicPlaneClusterRoles()
{
    static const auto basic = [] {
        auto t = std::make_unique<std::array<ClusterRole, 0x10000>>();
        for (char32_t b = 0; b < 0x10000; ++b)
            (*t)[b] = classifyRole(b, conjunctsJoined());
        return t;
    }();
    return *basic;
}

} // namespace

ClusterRole clusterRole(char32_t c)
{
    return c < 0x10000 ? basicPlaneClusterRoles()[c] : classifyRole(c, conjunctsJoined());
}

const ClusterRole *basicPlaneClusterRoleTable()
{
    return basicPlaneClusterRoles().data();
}

InWord inWordMark(char32_t c)
{
    static const bool conjuncts = joinsConjuncts();
    static const auto basic = [] {
        auto t = std::make_unique<std::array<InWord, 0x10000>>();
        for (char32_t b = 0; b < 0x10000; ++b)
            (*t)[b] = classifyInWord(b, conjuncts);
        return t;
    }();
    return c < 0x10000 ? (*basic)[c] : classifyInWord(c, conjuncts);
}

namespace {

RunCode classifyRunCode(char32_t c)
{
    const CodeInfo info = codeInfo(c);
    if (info.kind == CodeClass::nonLetter)
        return {RunRole::end, info.script};
    if (startsClusterInWord(info) && !isLeadingVowel(c) && !isFollowingVowel(c) && !followsKana(c))
        return {RunRole::letter, info.script};
    if (inWordMark(c) == InWord::mark && !isStackingSign(c))
        return {RunRole::mark, info.script};
    return {RunRole::other, info.script};
}

const std::array<RunCode, 0x10000> &basicPlaneRunRoles()
{
    static const auto table = [] {
        auto t = std::make_unique<std::array<RunCode, 0x10000>>();
        for (char32_t c = 0; c < 0x10000; ++c)
            (*t)[c] = classifyRunCode(c);
        return t;
    }();
    return *table;
}

} // namespace

RunCode runCode(char32_t c)
{
    return c < 0x10000 ? basicPlaneRunRoles()[c] : classifyRunCode(c);
}

const RunCode *basicPlaneRunCodes()
{
    return basicPlaneRunRoles().data();
}

void LetterRunSegments::open(const char *data, std::size_t length)
{
    data_ = data;
    length_ = length;
    at_ = 0;
}

bool LetterRunSegments::next(Segment &segment)
{
    if (at_ >= length_)
        return false;
    char32_t first = 0;
    std::size_t end = at_ + static_cast<std::size_t>(decodeAt(data_, at_, length_, false, first));
    while (end < length_) {
        char32_t c = 0;
        const int n = decodeAt(data_, end, length_, false, c);
        if (n <= 0 || codeClass(c) != CodeClass::extender)
            break;
        end += static_cast<std::size_t>(n);
    }
    segment = {end, at_ == 0, true, first};
    at_ = end;
    return true;
}

struct RunBreaker::Iterators
{
    std::unique_ptr<icu::BreakIterator> characters;
    std::unique_ptr<icu::BreakIterator> words;
    UText text = UTEXT_INITIALIZER;
    const char *data = nullptr;
    std::size_t length = 0;
    std::int32_t clusterStart = 0;
    std::int32_t wordBound = 0; // the first word boundary not before clusterStart
    bool oneWord = false;       // the run is one word: its words are not asked of ICU
    bool ownClusters = false;   // its clusters are found from clusterRole()
    // The run in UTF-16, which ICU reads without converting it again as it goes, the
    // byte offset of each unit (and of the end) and the unit of each byte.
    std::vector<char16_t> units;
    std::vector<std::int32_t> offsets;
    std::vector<std::int32_t> unitOf;
    const ClusterRole *roles = basicPlaneClusterRoles().data();
    // Runs longer than this are read through ICU's UTF-8 adapter.
    std::size_t convertedBytes = std::size_t{1} << 18;

    ~Iterators() { utext_close(&text); }

    // The run as ICU reads it: UTF-8 whose native indexes (the offsets ICU counts
    // and gives back) are its bytes, through a text of our own over its UTF-16 for a
    // run of up to convertedBytes, else through ICU's UTF-8 adapter. Both count in
    // bytes: ICU's dictionaries measure a range in these units (a Thai range shorter
    // than four is not looked up), so a text counted in UTF-16 would cut some words
    // otherwise.
    UText *openRun(const char *run, std::size_t runLength);
};

namespace {

// A run in UTF-16 read by ICU as the UTF-8 it was made from: one chunk of all its
// units, whose native indexes are byte offsets (a = the run's bytes, b = its units,
// p = the units, q = each unit's byte offset, r = each byte's unit).
std::int64_t U_CALLCONV runTextLength(UText *ut)
{
    return ut->a;
}

UBool U_CALLCONV runTextAccess(UText *ut, std::int64_t index, UBool forward)
{
    const std::int64_t length = ut->a;
    index = std::clamp<std::int64_t>(index, 0, length);
    ut->chunkOffset = static_cast<const std::int32_t *>(ut->r)[index];
    return forward ? index < length : index > 0;
}

UText *U_CALLCONV runTextClone(UText *dest, const UText *src, UBool deep, UErrorCode *status)
{
    if (U_FAILURE(*status))
        return dest;
    if (deep) {
        *status = U_UNSUPPORTED_ERROR;
        return dest;
    }
    dest = utext_setup(dest, 0, status);
    if (U_FAILURE(*status))
        return dest;
    // Everything but what utext_setup() keeps of its own: the same arrays, chunk and
    // place.
    void *const extra = dest->pExtra;
    const std::int32_t flags = dest->flags;
    std::memcpy(static_cast<void *>(dest), src,
                static_cast<std::size_t>(std::min(src->sizeOfStruct, dest->sizeOfStruct)));
    dest->pExtra = extra;
    dest->flags = flags;
    return dest;
}

std::int32_t U_CALLCONV runTextExtract(UText *ut, std::int64_t nativeStart,
                                       std::int64_t nativeLimit, UChar *dest,
                                       std::int32_t destCapacity, UErrorCode *status)
{
    if (U_FAILURE(*status))
        return 0;
    const auto *unitOf = static_cast<const std::int32_t *>(ut->r);
    const std::int64_t start = std::clamp<std::int64_t>(nativeStart, 0, ut->a);
    const std::int32_t from = unitOf[start];
    const std::int32_t to = unitOf[std::clamp<std::int64_t>(nativeLimit, start, ut->a)];
    const std::int32_t length = to - from;
    if (dest != nullptr && destCapacity > 0)
        std::memcpy(dest, ut->chunkContents + from,
                    sizeof(UChar) * static_cast<std::size_t>(std::min(length, destCapacity)));
    ut->chunkOffset = to;
    if (length < destCapacity)
        dest[length] = 0;
    else if (length == destCapacity)
        *status = U_STRING_NOT_TERMINATED_WARNING;
    else
        *status = U_BUFFER_OVERFLOW_ERROR;
    return length;
}

std::int64_t U_CALLCONV runTextOffsetToNative(const UText *ut)
{
    return static_cast<const std::int32_t *>(ut->q)[ut->chunkOffset];
}

std::int32_t U_CALLCONV runTextNativeToUnit(const UText *ut, std::int64_t index)
{
    return static_cast<const std::int32_t *>(ut->r)[index];
}

void U_CALLCONV runTextClose(UText *) {}

const UTextFuncs runTextFuncs = {sizeof(UTextFuncs),
                                 0,
                                 0,
                                 0,
                                 runTextClone,
                                 runTextLength,
                                 runTextAccess,
                                 runTextExtract,
                                 nullptr,
                                 nullptr,
                                 runTextOffsetToNative,
                                 runTextNativeToUnit,
                                 runTextClose,
                                 nullptr,
                                 nullptr,
                                 nullptr};

} // namespace

UText *RunBreaker::Iterators::openRun(const char *run, std::size_t runLength)
{
    UErrorCode status = U_ZERO_ERROR;
    if (runLength > convertedBytes) {
        // A run this long (one word held whole) is not converted, so that converting
        // it costs no memory that grows with it.
        UText *opened = utext_openUTF8(&text, run, static_cast<int64_t>(runLength), &status);
        if (U_FAILURE(status))
            throw std::runtime_error("ICU cannot read the text");
        return opened;
    }
    units.resize(runLength + 1);
    offsets.resize(runLength + 1);
    unitOf.resize(runLength + 1);
    std::size_t n = 0;
    for (std::size_t at = 0; at < runLength;) {
        char32_t c = 0;
        const int read = decodeAt(run, at, runLength, false, c);
        const std::size_t size = read > 0 ? static_cast<std::size_t>(read) : 1;
        if (read <= 0)
            c = 0xFFFD; // not met: a run holds well-formed characters only
        for (std::size_t b = 0; b < size; ++b)
            unitOf[at + b] = static_cast<std::int32_t>(n);
        if (c < 0x10000) {
            units[n] = static_cast<char16_t>(c);
            offsets[n++] = static_cast<std::int32_t>(at);
        } else {
            units[n] = static_cast<char16_t>(0xD7C0 + (c >> 10));
            offsets[n++] = static_cast<std::int32_t>(at);
            units[n] = static_cast<char16_t>(0xDC00 | (c & 0x3FF));
            offsets[n++] = static_cast<std::int32_t>(at);
        }
        at += size;
    }
    offsets[n] = static_cast<std::int32_t>(runLength);
    unitOf[runLength] = static_cast<std::int32_t>(n);
    UText *opened = utext_setup(&text, 0, &status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot read the text");
    opened->pFuncs = &runTextFuncs;
    opened->providerProperties = 1 << UTEXT_PROVIDER_STABLE_CHUNKS;
    opened->context = nullptr;
    opened->a = static_cast<std::int64_t>(runLength);
    opened->b = static_cast<std::int64_t>(n);
    opened->p = units.data();
    opened->q = offsets.data();
    opened->r = unitOf.data();
    opened->chunkContents = reinterpret_cast<const UChar *>(units.data());
    opened->chunkLength = static_cast<std::int32_t>(n);
    opened->chunkNativeStart = 0;
    opened->chunkNativeLimit = static_cast<std::int64_t>(runLength);
    opened->chunkOffset = 0;
    opened->nativeIndexingLimit = 0; // offset 0 alone is its own native index
    return opened;
}

RunBreaker::RunBreaker() : iterators_(std::make_unique<Iterators>())
{
    UErrorCode status = U_ZERO_ERROR;
    iterators_->characters.reset(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    iterators_->words.reset(icu::BreakIterator::createWordInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !iterators_->characters || !iterators_->words)
        throw std::runtime_error("ICU's break rules are missing (is libicu installed whole?)");
}

RunBreaker::~RunBreaker() = default;

void RunBreaker::setUtf16Limit(std::size_t bytes)
{
    iterators_->convertedBytes = bytes;
}

void RunBreaker::openFor(const char *data, std::size_t length, bool words, bool characters)
{
    Iterators &it = *iterators_;
    UText *text = it.openRun(data, length);
    UErrorCode status = U_ZERO_ERROR;
    // Each iterator reads its own shallow clone of the text, so the two walk it side
    // by side.
    if (words)
        it.words->setText(text, status);
    if (characters)
        it.characters->setText(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot break the text");
    it.data = data;
    it.length = length;
    it.clusterStart = characters ? it.characters->first() : 0;
    it.wordBound = words ? it.words->first() : 0;
    it.oneWord = !words;
    it.ownClusters = !characters;
}

void RunBreaker::open(const char *data, std::size_t length)
{
    openFor(data, length, true, true);
}

void RunBreaker::openWordsOnly(const char *data, std::size_t length)
{
    openFor(data, length, true, false);
}

void RunBreaker::openOneWord(const char *data, std::size_t length)
{
    openFor(data, length, false, true);
}

bool RunBreaker::next(Segment &segment)
{
    Iterators &it = *iterators_;
    std::int32_t end = 0;
    if (it.ownClusters) {
        // A base and the marks after it; a base is a letter.
        const auto at = static_cast<std::size_t>(it.clusterStart);
        if (at >= it.length)
            return false;
        char32_t first = 0;
        std::size_t after =
            at + static_cast<std::size_t>(decodeAt(it.data, at, it.length, false, first));
        while (after < it.length) {
            char32_t c = 0;
            const int n = decodeAt(it.data, after, it.length, false, c);
            if (n <= 0 || (c < 0x10000 ? it.roles[c] : clusterRole(c)) != ClusterRole::mark)
                break;
            after += static_cast<std::size_t>(n);
        }
        while (it.wordBound != icu::BreakIterator::DONE && it.wordBound < it.clusterStart)
            it.wordBound = it.words->next();
        segment = {after, it.wordBound == it.clusterStart, true, first};
        it.clusterStart = static_cast<std::int32_t>(after);
        return true;
    }
    end = it.characters->next();
    if (end == icu::BreakIterator::DONE)
        return false;
    const std::int32_t start = it.clusterStart;
    while (!it.oneWord && it.wordBound != icu::BreakIterator::DONE && it.wordBound < start)
        it.wordBound = it.words->next();
    char32_t first = 0;
    decodeAt(it.data, static_cast<std::size_t>(start), it.length, false, first);
    segment = {static_cast<std::size_t>(end), it.wordBound == start, startsWithLetter(first),
               first};
    it.clusterStart = end;
    return true;
}

void RunBreaker::clustersOnly(const char *data, std::size_t length, std::vector<std::size_t> &ends)
{
    Iterators &it = *iterators_;
    UText *text = it.openRun(data, length);
    UErrorCode status = U_ZERO_ERROR;
    it.characters->setText(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU cannot break the text");
    ends.clear();
    it.characters->first();
    for (int32_t b = it.characters->next(); b != icu::BreakIterator::DONE;
         b = it.characters->next())
        ends.push_back(static_cast<std::size_t>(b));
}

} // namespace quiffle::unicode
