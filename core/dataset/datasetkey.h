// The answer key of a dataset run: each row of the run's key with the record, the
// variant and the field in front of it, and a header that names the dataset's own
// settings and repeats them in its "repeat with" line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/engine/csvkey.h"
#include "core/engine/recipe.h"

namespace quiffle::dataset {

class DatasetKeySink : public KeySink
{
public:
    // Where the next words stand: the record's and the variant's 0-based numbers,
    // and the field's path or column name.
    void at(std::uint64_t record, std::uint64_t variant, std::string_view field);
    void changedWord(const ChangedWord &word) override;
    // The rows so far; the caller takes them away.
    std::string &rows() { return rows_; }

private:
    engine::CsvKeySink row_;
    std::string prefix_;
    std::string rows_;
};

// One of the dataset's settings: its flag without the dashes, and its value (empty
// for a flag that takes none).
using DatasetSetting = std::pair<std::string, std::string>;

// The run's key header with a comment line for each setting and for the derivation
// of the records' seeds, the settings added to the "repeat with" line, and
// "record,variant,field," before the columns.
std::string datasetKeyHeader(std::string_view program, const engine::Recipe &recipe,
                             std::uint32_t seed, std::span<const DatasetSetting> settings);

} // namespace quiffle::dataset
