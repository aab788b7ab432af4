// The spans of a text that a run keeps as written: addresses, e-mail addresses,
// handles, hashtags, code, placeholders and the user's own patterns. They are found
// a line at a time (a fenced block of code is the one span that goes on over lines,
// as a state carried from line to line), so a text that arrives in pieces cut at
// line breaks gives the spans of the whole text.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/options/scrambleoptions.h"

namespace quiffle {

struct KeptRange
{
    std::size_t start;
    std::size_t end;
};

// Why a pattern of --keep-pattern cannot be used, in RE2's words; "" when it can.
std::string keepPatternError(std::string_view pattern);

// The options' kinds and patterns, compiled once; runs on several threads may share it.
class KeepRules
{
public:
    // Throws std::invalid_argument for a pattern that keepPatternError() refuses.
    explicit KeepRules(const ScrambleOptions &options);
    ~KeepRules();
    KeepRules(const KeepRules &) = delete;
    KeepRules &operator=(const KeepRules &) = delete;

    bool keepsCode() const { return code_; }
    // Appends the spans of one line, given without its line break, at `offset`:
    // those of every kind but fenced code, which the finder follows over lines.
    void lineSpans(std::string_view line, std::size_t offset, std::vector<KeptRange> &out) const;

private:
    struct Compiled;
    std::unique_ptr<const Compiled> compiled_;
    bool code_;
};

// The spans of a text read a run of whole lines at a time.
class SpanFinder
{
public:
    explicit SpanFinder(const KeepRules &rules) : rules_(rules) {}

    // Finds the spans of data[0, length): whole lines, the last of which ends with a
    // line break unless the text ends there. Offsets count from data.
    void find(const char *data, std::size_t length);

    // Whether bytes [start, end) of the last text found overlap a kept span.
    bool overlaps(std::size_t start, std::size_t end) const;

private:
    void line(std::string_view text, std::size_t offset);
    bool fenceLine(std::string_view text);

    const KeepRules &rules_;
    std::vector<KeptRange> spans_;
    // The fence an open block of code started with; none outside a block.
    char fenceChar_ = 0;
    std::size_t fenceLength_ = 0;
};

// Where the text of data[0, length) ends after its last line break, looking back no
// further than `from` (0 when there is none there).
std::size_t afterLastLineBreak(const char *data, std::size_t length, std::size_t from);

} // namespace quiffle
