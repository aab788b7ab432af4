// Core's composed texts: each part goes in once, where its placeholder stands, and
// what a part holds is never taken for a placeholder (a word list's path may hold
// "%2").
#include "core/text/englishtexts.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

struct PartsRow
{
    const char *name;
    const char *pattern;
    std::string first;
    std::string second;
    std::string composed;
};

class ComposedText : public ::testing::TestWithParam<PartsRow>
{
};

TEST_P(ComposedText, PutsEachPartInOnce)
{
    const PartsRow &row = GetParam();
    EXPECT_EQ(texts::withParts(row.pattern, {row.first, row.second}), row.composed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ComposedText,
    ::testing::Values(
        PartsRow{"PartsInTheirPlaces", texts::cannotOpenNamed, "/w/list.txt", "Permission denied",
                 "cannot open '/w/list.txt': Permission denied"},
        PartsRow{"PartHoldingTheNextPlaceholder", texts::cannotOpenNamed, "/w/%2.txt", "No",
                 "cannot open '/w/%2.txt': No"},
        PartsRow{"PartHoldingItsOwnPlaceholder", texts::wordListNotUtf8, "%1%1", "",
                 "cannot read '%1%1': it is not UTF-8 text"},
        PartsRow{"PartsInAnotherOrder", "%2 before %1", "one", "two", "two before one"},
        PartsRow{"PlaceholderWithoutAPartStays", "%1, %3 and 100%", "a", "b", "a, %3 and 100%"},
        PartsRow{"EmptyParts", texts::errorReading, "", "", "Error reading : "}),
    rowName);

} // namespace
