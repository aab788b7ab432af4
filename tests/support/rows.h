// Rows of table-driven tests name themselves: a row type with a `name` member gives
// its parameterised tests their names in ctest's output and is printed by that name
// when it fails, never as a dump of its bytes (a row may hold megabytes).
#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace quiffle::testing {

template <typename Row>
concept NamedRow = requires(const Row &row, std::ostream &out)
{
    std::string(row.name);
    out << row.name;
};

// The name argument of INSTANTIATE_TEST_SUITE_P: each test is named after its row.
struct RowName
{
    template <NamedRow Row> std::string operator()(const ::testing::TestParamInfo<Row> &info) const
    {
        return std::string(info.param.name);
    }
};

inline constexpr RowName rowName;

template <NamedRow Row> void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

} // namespace quiffle::testing

// gtest looks for PrintTo only by argument-dependent lookup, in the namespace that
// declares the row: a test file's unnamed namespace (one per file, so this one) or the
// global namespace.
using quiffle::testing::PrintTo;
namespace {
using quiffle::testing::PrintTo;
} // namespace
