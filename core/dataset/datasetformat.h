// The formats a dataset run reads and writes, and the one a file's name suggests.
#pragma once

#include <optional>
#include <string_view>

namespace quiffle::dataset {

// blocks: plain text cut into independent blocks, each from a seed of its own.
enum class DatasetFormat { text, jsonl, csv, tsv, blocks };

// "text", "jsonl", "csv", "tsv", "blocks".
std::string_view formatName(DatasetFormat format);
std::optional<DatasetFormat> formatNamed(std::string_view name);

// By the name's ending, in any case: .jsonl and .ndjson are JSON Lines, .csv and .tsv
// their own; anything else (standard input too) is plain text.
DatasetFormat formatForPath(std::string_view path);

} // namespace quiffle::dataset
