// CSV and TSV (RFC 4180: quoted fields, doubled quotes, line breaks inside quotes)
// on libcsv in its strict mode. The first row is the header and names the columns;
// the fields of the --column columns are scrambled, every other byte is copied. The
// library reports where a field or a row ends as it reaches the byte that ends it,
// so the input is handed to it up to each byte that can end one, and the positions
// of the fields follow.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/dataset/recordformat.h"

namespace quiffle::dataset {

struct CsvSetup
{
    char delimiter = ',';
    std::vector<std::string> columns; // names or 1-based numbers; none: the only column
    bool variantFields = false;
    std::string variantField;
    std::string seedField;
};

std::unique_ptr<RecordFormat> makeCsvFormat(CsvSetup setup);

} // namespace quiffle::dataset
