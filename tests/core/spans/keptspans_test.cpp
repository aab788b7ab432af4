// What each kind of kept span takes in a line, and how a fenced block of code goes on
// over lines: the spans found, as the text they cover.
#include "core/spans/keptspans.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// The assignment replaces the whole set of kinds, so just the one under test is on and a span
// found can be put down to it.
ScrambleOptions keepingKind(KeepKind kind)
{
    ScrambleOptions options;
    options.keepKinds = static_cast<unsigned>(kind);
    return options;
}

// keepKinds stays at its default, and the rows built on this expect that default to take nothing
// from their texts.
ScrambleOptions keepingPatternOnly(const char *pattern)
{
    ScrambleOptions options;
    options.keepPatterns = {pattern};
    return options;
}

// The texts of the spans a finder gives a whole text (a line break is in none).
std::vector<std::string> keptSpansOf(const ScrambleOptions &options, const std::string &text)
{
    const KeepRules rules(options);
    SpanFinder finder(rules);
    finder.find(text.data(), text.size());
    std::vector<std::string> found;
    // The spans are recovered by asking about one byte at a time and joining covered neighbours.
    // Two spans that touch therefore come out as one, while a line break, being in none, splits
    // them: a fenced block gives one entry per line.
    for (std::size_t start = 0; start < text.size();) {
        if (!finder.overlaps(start, start + 1)) {
            ++start;
            continue;
        }
        std::size_t end = start + 1;
        while (end < text.size() && finder.overlaps(end, end + 1))
            ++end;
        found.push_back(text.substr(start, end - start));
        start = end;
    }
    return found;
}

// One row: the options, a text, and the covered stretches expected, in the order they stand in it.
// The name labels the row, so it must be unique and keep to letters, digits and underscores, as
// GoogleTest asks of parameter names.
struct KeptSpanCase
{
    const char *name;
    ScrambleOptions options;
    std::string text;
    std::vector<std::string> spans;
};

class KeptSpans : public ::testing::TestWithParam<KeptSpanCase>
{
};

TEST_P(KeptSpans, AreWhatTheKindDefines)
{
    EXPECT_EQ(keptSpansOf(GetParam().options, GetParam().text), GetParam().spans);
}

// Many texts mix what is taken with near misses. For emails, x@y has no dot after the at sign. For
// hashtags, #1 and &#39; hold no letter, and the # of C# has a space after it. In
// fenced_blocks_over_lines the ~~~ after a word opens nothing; the four tildes open a block that
// three cannot close and five do, and the backtick line with words after it does not close its
// block either. Inline backtick runs pair by length, so a single one between two double ones is
// content.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptSpans,
    ::testing::Values(
        KeptSpanCase{
            "urls_to_the_next_space",
            keepingKind(KeepKind::urls),
            "Visit https://example.com/index.html?a=1&b=2 and FTP://x.org/y, or www.Example.org.",
            {"https://example.com/index.html?a=1&b=2", "FTP://x.org/y,", "www.Example.org."}},
        KeptSpanCase{"urls_end_at_quotes_and_brackets",
                     keepingKind(KeepKind::urls),
                     "<https://a.example/b> \"http://c.example/d\" no scheme: example.com",
                     {"https://a.example/b", "http://c.example/d"}},
        KeptSpanCase{"emails",
                     keepingKind(KeepKind::emails),
                     "Write to first.last+tag@mail.example.org, not to @nobody or x@y.",
                     {"first.last+tag@mail.example.org"}},
        KeptSpanCase{
            "emails_of_other_alphabets",
            keepingKind(KeepKind::emails),
            "\u043f\u043e\u0447\u0442\u0430@\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444",
            {"\u043f\u043e\u0447\u0442\u0430@\u043f\u0440\u0438\u043c\u0435\u0440."
             "\u0440\u0444"}},
        KeptSpanCase{"handles_not_in_an_address",
                     keepingKind(KeepKind::handles),
                     "@someone, thanks (@other_one.x) and @me@social.example; me@example.org",
                     {"@someone", "@other_one.x", "@me@social.example"}},
        KeptSpanCase{"handles_of_other_alphabets",
                     keepingKind(KeepKind::handles),
                     "\u043f\u0440\u0438\u0432\u0435\u0442 @\u041c\u0430\u0440\u0438\u044f!",
                     {"@\u041c\u0430\u0440\u0438\u044f"}},
        KeptSpanCase{"hashtags_with_a_letter",
                     keepingKind(KeepKind::hashtags),
                     "#Summer2024 at #1, &#39; and C# or #caf\u00e9 #\u043c\u0438\u0440",
                     {"#Summer2024", "#caf\u00e9", "#\u043c\u0438\u0440"}},
        KeptSpanCase{"inline_code_pairs_runs_of_as_many_backticks",
                     keepingKind(KeepKind::code),
                     "Call `foo_bar()` or ``a ` b`` but not ``unpaired` here",
                     {"`foo_bar()`", "``a ` b``"}},
        KeptSpanCase{"fenced_blocks_over_lines",
                     keepingKind(KeepKind::code),
                     "Before\n```python\nprint(\"keep\")\n  ``` not a close\n```\nAfter ~~~\n"
                     "~~~~\ninside\n~~~\nstill inside\n~~~~~\nout",
                     {"```python", "print(\"keep\")", "  ``` not a close", "```", "~~~~", "inside",
                      "~~~", "still inside", "~~~~~"}},
        KeptSpanCase{"an_unclosed_fence_keeps_the_rest",
                     keepingKind(KeepKind::code),
                     "text\r\n   ```\r\ncode\r\nmore",
                     {"   ```", "code", "more"}},
        KeptSpanCase{"a_fence_is_at_most_three_spaces_in",
                     keepingKind(KeepKind::code),
                     "    ```\ntext\n``` info ` with a backtick\ntext",
                     {}},
        KeptSpanCase{"placeholders_of_templates",
                     keepingKind(KeepKind::placeholders),
                     "Hi {name}, {{ user.name }} ${HOME} {0} {} but not { spaced }",
                     {"{name}", "{{ user.name }}", "${HOME}", "{0}", "{}"}},
        KeptSpanCase{"placeholders_of_printf_and_qt",
                     keepingKind(KeepKind::placeholders),
                     "%s %1$d %-5.2f %lld %(count)d %1 %@ but 50% off",
                     {"%s", "%1$d", "%-5.2f", "%lld", "%(count)d", "%1", "%@"}},
        KeptSpanCase{"placeholders_as_tags",
                     keepingKind(KeepKind::placeholders),
                     "<b>bold</b> <a href=\"x\">link</a> <mask> <|endoftext|> but a < b > c",
                     {"<b>", "</b>", "<a href=\"x\">", "</a>", "<mask>", "<|endoftext|>"}},
        KeptSpanCase{"a_pattern_within_each_line",
                     keepingPatternOnly("^[A-Z]\\w*|\\d+"),
                     "Alpha beta 42\ngamma Delta 7",
                     {"Alpha", "42", "7"}},
        KeptSpanCase{"a_pattern_that_matches_nothing_keeps_nothing",
                     keepingPatternOnly("x*"),
                     "abc def",
                     {}},
        KeptSpanCase{
            "a_line_break_ends_every_match", keepingPatternOnly("a\\s+b"), "a\nb a  b", {"a  b"}}),
    quiffle::testing::rowName);

// A pattern's search reads a window of its line at a time: a match of up to 256
// bytes is seen wherever it stands, one that a search could settle only at the end
// of the line is taken in its window.
TEST(KeptPatterns, AreSearchedAWindowAtATime)
{
    // The tag is 252 bytes, 250 y and two brackets, so it is within the 256 bytes. It starts after
    // x and a space, hence substr(2, 252).
    const std::string shortTag = "x <" + std::string(250, 'y') + "> x";
    EXPECT_EQ(keptSpansOf(keepingPatternOnly("<[^ ]*>"), shortTag),
              (std::vector<std::string>{shortTag.substr(2, 252)}));
    // At 602 bytes this tag is past that limit, so nothing is kept, not even a part of it.
    const std::string longTag = "x <" + std::string(600, 'y') + "> x";
    EXPECT_EQ(keptSpansOf(keepingPatternOnly("<[^ ]*>"), longTag), std::vector<std::string>{});
    // Each a is a match of its own, settled within its window.
    const std::string as(5000, 'a');
    // For each a the optional group looks for a b further on and finds none, so the match is the
    // single letter. The 5000 touching matches come back from keptSpansOf as one string.
    EXPECT_EQ(keptSpansOf(keepingPatternOnly("a(?:.*b)?"), as), std::vector<std::string>{as});
    const std::string far = "ab" + std::string(300, 'a') + "b";
    // The line is 303 bytes, more than 256. No match can start at a b, so the last one is covered
    // only because a match begun at an earlier a reaches it.
    EXPECT_EQ(keptSpansOf(keepingPatternOnly("a(?:.*b)?"), far), std::vector<std::string>{far});
}

// The line ends the finder is given pieces at: after the last LF or CR.
TEST(AfterLastLineBreak, IsWhereTheLastLineEnds)
{
    const std::string text = "one\r\ntwo\rthree";
    // The breaks are at 3 (CR), 4 (LF) and 8 (CR), so the last line starts at 9. A size of 4 ends
    // the text on the first CR, which counts even without its LF. A size of 3 leaves no break, and
    // the answer is 0.
    EXPECT_EQ(afterLastLineBreak(text.data(), text.size(), 0), 9u);
    EXPECT_EQ(afterLastLineBreak(text.data(), 5, 0), 5u);
    EXPECT_EQ(afterLastLineBreak(text.data(), 4, 0), 4u);
    EXPECT_EQ(afterLastLineBreak(text.data(), 3, 0), 0u);
    // The CR at 8 lies before 9, so it is not seen; the result for no break is 0 and not the
    // starting point.
    EXPECT_EQ(afterLastLineBreak(text.data(), text.size(), 9), 0u) << "looks back to `from` only";
}

// A fenced block stays open from one piece of lines to the next.
TEST(SpanFinder, FollowsAFenceOverPieces)
{
    const KeepRules rules(keepingKind(KeepKind::code));
    // One finder must take the pieces in order, as the open fence is remembered in it between
    // calls.
    SpanFinder finder(rules);
    const std::string first = "text\n```\n";
    const std::string second = "inside\n```\nafter";
    finder.find(first.data(), first.size());
    EXPECT_FALSE(finder.overlaps(0, 4));
    EXPECT_TRUE(finder.overlaps(5, 8));
    finder.find(second.data(), second.size());
    // Offsets now count from the start of the second piece: its first line is 0 to 6 and the
    // closing fence, itself still kept, 7 to 10. The last line, from 11, is outside the block.
    EXPECT_TRUE(finder.overlaps(0, 6));
    EXPECT_TRUE(finder.overlaps(7, 10));
    EXPECT_FALSE(finder.overlaps(11, 16));
}

} // namespace
