#include "core/spans/keptspans.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include <re2/re2.h>

#include "core/text/englishtexts.h"
#include "core/text/utf8.h"

namespace quiffle {

namespace {

// A letter, a mark or a digit: what names, tags and domains are made of.
#define QUIFFLE_NAME R"([\pL\pM\pN_])"
#define QUIFFLE_LABEL R"([\pL\pM\pN](?:[\pL\pM\pN\-]*[\pL\pM\pN])?)"

// The patterns of the kinds that a pattern finds (code is scanned by hand: its
// marks must pair up by length). A kind whose pattern has a group keeps the group:
// the character before it only says where the span may start.
struct KindPattern
{
    KeepKind kind;
    const char *pattern;
    // Whether a line may hold one: most lines are passed over without a search.
    bool (*mayHold)(std::string_view line);
};

// One search for each mark: find_first_of() would search the marks for each byte.
template <char... Marks> bool holdsOneOf(std::string_view line)
{
    return ((line.find(Marks) != std::string_view::npos) || ...);
}

// An address has "://" or "www." in it.
bool mayHoldAddress(std::string_view line)
{
    if (line.find("://") != std::string_view::npos)
        return true;
    for (std::size_t at = line.find('.'); at != std::string_view::npos; at = line.find('.', at + 1))
        if (at >= 3 && (line[at - 1] | 0x20) == 'w' && (line[at - 2] | 0x20) == 'w' &&
            (line[at - 3] | 0x20) == 'w')
            return true;
    return false;
}

constexpr KindPattern kindPatterns[] = {
    {KeepKind::urls, R"((?i)(?:[a-z][a-z0-9+.\-]*://|www\.)[^\s<>"]+)", mayHoldAddress},
    {KeepKind::emails,
     R"([\pL\pM\pN.!#$%&'*+/=?^_`{|}~\-]+@)" QUIFFLE_LABEL R"((?:\.)" QUIFFLE_LABEL R"()+)",
     holdsOneOf<'@'>},
    {KeepKind::handles,
     R"((?:^|[^\pL\pM\pN_.@])(@)" QUIFFLE_NAME R"(+(?:[.\-])" QUIFFLE_NAME
     R"(+)*(?:@)" QUIFFLE_LABEL R"((?:\.)" QUIFFLE_LABEL R"()+)?))",
     holdsOneOf<'@'>},
    {KeepKind::hashtags, R"((?:^|[^\pL\pM\pN_&#])(#)" QUIFFLE_NAME R"(*\pL)" QUIFFLE_NAME R"(*))",
     holdsOneOf<'#'>},
    {KeepKind::placeholders,
     R"(\{\{[^{}]*\}\}|\$\{[^{}]*\}|\{[^{}\s]*\})"
     R"(|%\([^()]*\)[\-+#0]*[0-9]*(?:\.[0-9]+)?[diouxXeEfFgGcrsa])"
     R"(|%(?:[0-9]+\$)?[\-+#0']*(?:[0-9]+|\*)?(?:\.(?:[0-9]+|\*))?(?:hh|h|ll|l|L|q|j|z|t)?)"
     R"([diouxXeEfFgGaAcspn@])"
     R"(|%[0-9]+|<\|[^<>|]*\|>|</?[\pL_][\pL\pM\pN_:.\-]*(?:\s[^<>]*)?/?>)",
     holdsOneOf<'{', '%', '<'>},
};

#undef QUIFFLE_NAME
#undef QUIFFLE_LABEL

RE2::Options patternOptions()
{
    RE2::Options options;
    options.set_log_errors(false);
    return options;
}

// A kind's pattern, compiled once for the process: its classes of every alphabet's
// letters take RE2 a good while to build, and a compiled pattern may be used by any
// number of threads at once.
const RE2 &kindRegex(std::size_t index)
{
    constexpr std::size_t kinds = std::size(kindPatterns);
    static std::array<std::once_flag, kinds> once;
    static std::array<std::unique_ptr<const RE2>, kinds> compiled;
    std::call_once(once[index], [index] {
        compiled[index] =
            std::make_unique<const RE2>(kindPatterns[index].pattern, patternOptions());
    });
    return *compiled[index];
}

// The spans of inline code: a run of backticks opens one that the next run of as
// many backticks closes; a run that nothing closes is a plain character.
void codeSpans(std::string_view line, std::size_t offset, std::vector<KeptRange> &out)
{
    if (line.find('`') == std::string_view::npos)
        return;
    struct Run
    {
        std::size_t start;
        std::size_t length;
    };
    std::vector<Run> runs;
    for (std::size_t at = line.find('`'); at != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_not_of('`', at), line.size());
        runs.push_back({at, end - at});
        at = line.find('`', end);
    }
    // The next run of the same length, found from the end so the scan stays linear.
    std::vector<std::size_t> next(runs.size(), runs.size());
    std::unordered_map<std::size_t, std::size_t> seen;
    for (std::size_t i = runs.size(); i-- > 0;) {
        const auto found = seen.find(runs[i].length);
        if (found != seen.end())
            next[i] = found->second;
        seen[runs[i].length] = i;
    }
    for (std::size_t i = 0; i < runs.size();) {
        if (next[i] == runs.size()) {
            ++i;
            continue;
        }
        const Run &close = runs[next[i]];
        out.push_back({offset + runs[i].start, offset + close.start + close.length});
        i = next[i] + 1;
    }
}

} // namespace

struct KeepRules::Compiled
{
    struct Pattern
    {
        const RE2 *re;
        bool (*mayHold)(std::string_view) = nullptr; // null: tried on every line
        bool grouped = false;
    };
    std::vector<Pattern> patterns;
    std::vector<std::unique_ptr<const RE2>> own; // the options' patterns
};

std::string keepPatternError(std::string_view pattern)
{
    if (pattern.empty())
        return texts::emptyPattern;
    if (pattern.find_first_of("\r\n") != std::string_view::npos)
        return texts::patternOverLines;
    const RE2 re(re2::StringPiece(pattern.data(), pattern.size()), patternOptions());
    return re.ok() ? std::string() : re.error();
}

KeepRules::KeepRules(const ScrambleOptions &options) : code_(options.keeps(KeepKind::code))
{
    auto compiled = std::make_unique<Compiled>();
    for (std::size_t i = 0; i < std::size(kindPatterns); ++i) {
        if (!options.keeps(kindPatterns[i].kind))
            continue;
        const RE2 &re = kindRegex(i);
        if (!re.ok())
            throw std::logic_error("the pattern of kept " +
                                   std::string(keepKindName(kindPatterns[i].kind)) + ": " +
                                   re.error());
        compiled->patterns.push_back(
            {&re, kindPatterns[i].mayHold, re.NumberOfCapturingGroups() > 0});
    }
    for (const std::string &pattern : options.keepPatterns) {
        if (const std::string why = keepPatternError(pattern); !why.empty())
            throw std::invalid_argument(
                std::string("invalid pattern '").append(pattern).append("': ").append(why));
        compiled->own.push_back(std::make_unique<const RE2>(pattern, patternOptions()));
        compiled->patterns.push_back({compiled->own.back().get(), nullptr, false});
    }
    compiled_ = std::move(compiled);
}

KeepRules::~KeepRules() = default;

namespace {

// The user's patterns are searched in windows of twice this many bytes of a line,
// each taking the matches that start in its first half. A search of RE2 is linear,
// but one that must read to the end of a line before it settles on a short match
// ("a(?:.*b)?" over a line of a's), once for every match, would take time quadratic
// in the line's length; a window bounds what each search reads. Every match of up to
// this many bytes is seen; a longer one may be cut or missed. The kinds' patterns
// settle each match within its own run of characters and search the line whole.
constexpr std::size_t patternWindow = 256;

// Adds the matches of `re` that start before `startsBefore`, searching from `from`
// and reading no further than `limit`; returns where a next search would start.
std::size_t addMatches(const RE2 &re, bool grouped, std::string_view line, std::size_t offset,
                       std::size_t from, std::size_t startsBefore, std::size_t limit,
                       std::vector<KeptRange> &out)
{
    const re2::StringPiece text(line.data(), line.size());
    re2::StringPiece found[2];
    std::size_t at = from;
    while (at < startsBefore && at <= limit &&
           re.Match(text, at, limit, RE2::UNANCHORED, found, grouped ? 2 : 1)) {
        const auto start = static_cast<std::size_t>(found[0].data() - line.data());
        if (start >= startsBefore)
            break;
        const re2::StringPiece &kept = grouped ? found[1] : found[0];
        if (!kept.empty()) {
            const auto keptStart = static_cast<std::size_t>(kept.data() - line.data());
            out.push_back({offset + keptStart, offset + keptStart + kept.size()});
        }
        const std::size_t end = start + found[0].size();
        // An empty match moves on by a character, so the search ends.
        if (!found[0].empty())
            at = end;
        else
            at =
                end +
                (end < line.size() ? utf8LengthFromLead(static_cast<unsigned char>(line[end])) : 1);
    }
    return at;
}

} // namespace

void KeepRules::lineSpans(std::string_view line, std::size_t offset,
                          std::vector<KeptRange> &out) const
{
    if (code_)
        codeSpans(line, offset, out);
    for (const Compiled::Pattern &p : compiled_->patterns) {
        if (p.mayHold) {
            if (p.mayHold(line))
                addMatches(*p.re, p.grouped, line, offset, 0, line.size() + 1, line.size(), out);
            continue;
        }
        std::size_t next = 0;
        for (std::size_t base = 0; base < line.size(); base += patternWindow) {
            const std::size_t limit = std::min(line.size(), base + 2 * patternWindow);
            next = addMatches(*p.re, false, line, offset, std::max(base, next),
                              base + patternWindow, limit, out);
        }
    }
}

bool SpanFinder::fenceLine(std::string_view text)
{
    std::size_t indent = 0;
    while (indent < text.size() && indent < 3 && text[indent] == ' ')
        ++indent;
    const std::string_view rest = text.substr(indent);
    if (rest.empty() || (rest[0] != '`' && rest[0] != '~'))
        return false;
    const char mark = rest[0];
    const std::size_t length = std::min(rest.find_first_not_of(mark), rest.size());
    if (length < 3)
        return false;
    const std::string_view after = rest.substr(length);
    if (fenceChar_ == 0) {
        // An opening fence of backticks has no backtick in its info string.
        if (mark == '`' && after.find('`') != std::string_view::npos)
            return false;
        fenceChar_ = mark;
        fenceLength_ = length;
        return true;
    }
    if (mark != fenceChar_ || length < fenceLength_ ||
        after.find_first_not_of(" \t") != std::string_view::npos)
        return false;
    fenceChar_ = 0;
    fenceLength_ = 0;
    return true;
}

void SpanFinder::line(std::string_view text, std::size_t offset)
{
    if (rules_.keepsCode()) {
        const bool inBlock = fenceChar_ != 0;
        if (fenceLine(text) || inBlock) {
            spans_.push_back({offset, offset + text.size()});
            return;
        }
    }
    rules_.lineSpans(text, offset, spans_);
}

void SpanFinder::find(const char *data, std::size_t length)
{
    spans_.clear();
    for (std::size_t start = 0; start < length;) {
        std::size_t end = start;
        while (end < length && data[end] != '\n' && data[end] != '\r')
            ++end;
        line(std::string_view(data + start, end - start), start);
        if (end < length && data[end] == '\r' && end + 1 < length && data[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    // Sorted and joined, so a word needs one search.
    std::sort(spans_.begin(), spans_.end(),
              [](const KeptRange &a, const KeptRange &b) { return a.start < b.start; });
    std::size_t joined = 0;
    for (const KeptRange &span : spans_) {
        if (joined > 0 && span.start <= spans_[joined - 1].end)
            spans_[joined - 1].end = std::max(spans_[joined - 1].end, span.end);
        else
            spans_[joined++] = span;
    }
    spans_.resize(joined);
}

bool SpanFinder::overlaps(std::size_t start, std::size_t end) const
{
    if (spans_.empty())
        return false;
    const auto after =
        std::upper_bound(spans_.begin(), spans_.end(), start,
                         [](std::size_t at, const KeptRange &s) { return at < s.end; });
    return after != spans_.end() && after->start < end;
}

std::size_t afterLastLineBreak(const char *data, std::size_t length, std::size_t from)
{
    for (std::size_t at = length; at > from; --at)
        if (data[at - 1] == '\n' || data[at - 1] == '\r')
            return at;
    return 0;
}

} // namespace quiffle
