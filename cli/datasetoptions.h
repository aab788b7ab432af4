// quiffle-cli's options for datasets and variants: one table row each, with its
// lines in --help and how it updates the command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dataset/datasetformat.h"

namespace quiffle::cli {

struct DatasetFlags
{
    std::optional<dataset::DatasetFormat> format; // none: from the input's name
    std::vector<std::string> fields;
    std::vector<std::string> columns;
    std::optional<std::uint64_t> variants;
    std::string variantField = "variant";
    std::string seedField = "seed";
    std::optional<unsigned> jobs; // none: every processor
    bool skipBad = false;
};

// The bounds of --variants and --jobs.
constexpr std::uint64_t mostVariants = 100000;
constexpr unsigned mostJobs = 1024;

struct DatasetOption
{
    std::string_view name; // the long flag without its dashes
    bool takesValue;
    // Its lines in --help, the flag's column included.
    std::string_view help;
    // Throws UsageError for a value it does not take.
    void (*apply)(std::string_view value, DatasetFlags &flags);
};

const DatasetOption *datasetOptionNamed(std::string_view name);

// The help lines of every dataset option, in the table's order.
std::string datasetOptionsHelp();

} // namespace quiffle::cli
