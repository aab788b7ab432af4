// A run of plain letters and the marks ICU's word rules pass over is broken without
// ICU: its clusters and word boundaries must be those ICU finds, whatever lies
// before the run.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/letters/unicodeletters.h"
#include "core/scramble/random.h"
#include "core/text/utf8.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

struct Span
{
    char32_t first;
    char32_t last;
};

struct SegmentsCase
{
    const char *name;
    std::vector<Span> spans;
};

class LetterRunSegmentsMatchIcu : public ::testing::TestWithParam<SegmentsCase>
{
};

void collect(const std::vector<Span> &spans, std::vector<char32_t> &letters,
             std::vector<char32_t> &marks)
{
    for (const Span &span : spans) {
        for (char32_t c = span.first; c <= span.last; ++c) {
            if (unicode::startsClusterInWord(unicode::codeInfo(c)))
                letters.push_back(c);
            else if (unicode::inWordMark(c) != unicode::InWord::no)
                marks.push_back(c);
        }
    }
}

std::vector<unicode::Segment> allSegments(auto &segments)
{
    std::vector<unicode::Segment> out;
    for (unicode::Segment s{}; segments.next(s);)
        out.push_back(s);
    return out;
}

} // namespace

// Random runs of the rows' letters and marks, after each kind of context ICU is
// given before a run (nothing, a space, a digit with a mark, a letter and a full
// stop), broken as the walk breaks them (without ICU, or by clusters alone where a
// linker may join consonants) and by both of ICU's iterators: the same clusters,
// and a word boundary only before the first.
TEST_P(LetterRunSegmentsMatchIcu, SameClustersAndWords)
{
    std::vector<char32_t> letters;
    std::vector<char32_t> marks;
    collect(GetParam().spans, letters, marks);
    ASSERT_FALSE(letters.empty());
    Generator gen(17);
    unicode::RunBreaker icu;
    unicode::RunBreaker clustersOnly;
    unicode::LetterRunSegments simple;
    const std::vector<std::string> contexts = {"", " ", "1\xCC\x81", "x.", "\xD7\x90'"};
    for (int run = 0; run < 20000; ++run) {
        std::string text;
        appendUtf8(text, letters[gen.draw(static_cast<std::uint32_t>(letters.size()))]);
        const std::uint32_t length = gen.draw(24);
        bool linked = false;
        for (std::uint32_t i = 0; i < length; ++i) {
            const bool mark = !marks.empty() && gen.draw(5) < 2;
            const auto &pool = mark ? marks : letters;
            const char32_t c = pool[gen.draw(static_cast<std::uint32_t>(pool.size()))];
            linked = linked || unicode::inWordMark(c) == unicode::InWord::linker;
            appendUtf8(text, c);
        }
        const std::string &context = contexts[static_cast<std::size_t>(run) % contexts.size()];
        const std::string whole = context + text;
        icu.open(whole.data(), whole.size());
        std::vector<unicode::Segment> expected;
        for (const unicode::Segment &s : allSegments(icu))
            if (s.end > context.size())
                expected.push_back({s.end - context.size(), s.wordStart, s.letter, s.first});
        std::vector<unicode::Segment> actual;
        if (linked) {
            clustersOnly.openOneWord(text.data(), text.size());
            actual = allSegments(clustersOnly);
        } else {
            simple.open(text.data(), text.size());
            actual = allSegments(simple);
        }
        ASSERT_EQ(actual.size(), expected.size()) << "run " << run << ": " << text;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].end, expected[i].end) << "run " << run << " segment " << i;
            EXPECT_EQ(actual[i].letter, expected[i].letter) << "run " << run << " segment " << i;
            EXPECT_EQ(actual[i].first, expected[i].first) << "run " << run << " segment " << i;
            if (i > 0) {
                EXPECT_EQ(actual[i].wordStart, expected[i].wordStart)
                    << "run " << run << " segment " << i << ": " << text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LetterRunSegmentsMatchIcu,
    ::testing::Values(
        SegmentsCase{"devanagari", {{0x0900, 0x097F}, {0x200C, 0x200D}}},
        SegmentsCase{"arabic", {{0x0600, 0x06FF}, {0x0750, 0x077F}}},
        SegmentsCase{"bengali_tamil_malayalam_viramas",
                     {{0x0980, 0x09FF}, {0x0B80, 0x0BFF}, {0x0D00, 0x0D7F}}},
        SegmentsCase{"latin_cyrillic_greek_with_combining_marks",
                     {{0x0041, 0x024F}, {0x0300, 0x036F}, {0x0370, 0x052F}, {0x1AB0, 0x1AFF}}},
        SegmentsCase{"hebrew_and_variation_selectors", {{0x0590, 0x05FF}, {0xFE00, 0xFE0F}}},
        SegmentsCase{"every_plane", {{0x0000, 0x2FFFF}, {0xE0000, 0xE01EF}}}),
    quiffle::testing::rowName);

namespace {

class RoleClustersMatchIcu : public ::testing::TestWithParam<SegmentsCase>
{
};

} // namespace

// Random runs of the rows' cluster bases and marks, broken by ICU's word iterator
// with clusters found from the roles, and by both of ICU's iterators: the same
// clusters and the same word boundaries.
TEST_P(RoleClustersMatchIcu, SameClustersAndWords)
{
    std::vector<char32_t> bases;
    std::vector<char32_t> marks;
    for (const Span &span : GetParam().spans) {
        for (char32_t c = span.first; c <= span.last; ++c) {
            const unicode::ClusterRole role = unicode::clusterRole(c);
            if (role == unicode::ClusterRole::base)
                bases.push_back(c);
            else if (role == unicode::ClusterRole::mark)
                marks.push_back(c);
        }
    }
    ASSERT_FALSE(bases.empty());
    Generator gen(23);
    unicode::RunBreaker icu;
    unicode::RunBreaker roles;
    for (int run = 0; run < 5000; ++run) {
        std::string text;
        appendUtf8(text, bases[gen.draw(static_cast<std::uint32_t>(bases.size()))]);
        const std::uint32_t length = gen.draw(30);
        for (std::uint32_t i = 0; i < length; ++i) {
            const bool mark = !marks.empty() && gen.draw(5) < 2;
            const auto &pool = mark ? marks : bases;
            appendUtf8(text, pool[gen.draw(static_cast<std::uint32_t>(pool.size()))]);
        }
        icu.open(text.data(), text.size());
        const std::vector<unicode::Segment> expected = allSegments(icu);
        roles.openWordsOnly(text.data(), text.size());
        const std::vector<unicode::Segment> actual = allSegments(roles);
        ASSERT_EQ(actual.size(), expected.size()) << "run " << run << ": " << text;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].end, expected[i].end) << "run " << run << " segment " << i;
            EXPECT_EQ(actual[i].wordStart, expected[i].wordStart)
                << "run " << run << " segment " << i;
            EXPECT_EQ(actual[i].letter, expected[i].letter) << "run " << run << " segment " << i;
            EXPECT_EQ(actual[i].first, expected[i].first) << "run " << run << " segment " << i;
        }
    }
}

// The walk takes a run of plain letters for cluster bases without asking each.
TEST(ClusterRole, EveryPlainLetterIsABase)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (unicode::codeClass(c) == unicode::CodeClass::plainLetter) {
            ASSERT_EQ(unicode::clusterRole(c), unicode::ClusterRole::base)
                << std::hex << static_cast<std::uint32_t>(c);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, RoleClustersMatchIcu,
    ::testing::Values(SegmentsCase{"thai", {{0x0E00, 0x0E7F}}},
                      SegmentsCase{"lao_khmer_myanmar",
                                   {{0x0E80, 0x0EFF}, {0x1780, 0x17FF}, {0x1000, 0x109F}}},
                      SegmentsCase{"han_and_kana", {{0x3040, 0x30FF}, {0x4E00, 0x4FFF}}},
                      SegmentsCase{"devanagari_with_viramas", {{0x0900, 0x097F}}},
                      SegmentsCase{"every_plane", {{0x0000, 0x2FFFF}, {0xE0000, 0xE01EF}}}),
    quiffle::testing::rowName);
