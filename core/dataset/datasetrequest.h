// What a dataset run reads: its format, the strings it scrambles, and the fields
// each variant adds. quiffle-cli fills it from its command line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dataset/datasetformat.h"
#include "core/dataset/recordformat.h"
#include "core/engine/result.h"

namespace quiffle::dataset {

struct DatasetRequest
{
    DatasetFormat format = DatasetFormat::text;
    std::vector<std::string> fields;  // JSON Lines: paths of the strings (--field)
    std::vector<std::string> columns; // CSV and TSV: names or 1-based numbers (--column)
    // Each copy of a record carries its variant's number and seed (--variants given).
    bool variantFields = false;
    std::string variantField = "variant";
    std::string seedField = "seed";
};

// The format's reader and writer; the message says what is wrong with a path.
engine::Result<std::unique_ptr<RecordFormat>> makeRecordFormat(const DatasetRequest &request);

} // namespace quiffle::dataset
