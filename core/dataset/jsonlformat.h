// JSON Lines on simdjson's On-Demand parser: one JSON object a line, the strings at
// the --field paths scrambled. The parser hands out each string's raw bytes where
// they stand in the line as well as its decoded text, so every byte outside those
// strings is copied as it was; a scrambled string is written back with only the
// escapes JSON needs.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/dataset/fieldpath.h"
#include "core/dataset/recordformat.h"

namespace quiffle::dataset {

struct JsonLinesSetup
{
    std::vector<FieldPath> fields; // none: the first record's string fields are listed
    bool variantFields = false;
    std::string variantField;
    std::string seedField;
};

std::unique_ptr<RecordFormat> makeJsonLinesFormat(JsonLinesSetup setup);

// The paths of the record's strings, arrays as "[]", each once in the order found;
// false with `fault` when the record cannot be read.
bool stringFieldsOf(std::string_view record, std::vector<std::string> &paths, std::string &fault);

} // namespace quiffle::dataset
