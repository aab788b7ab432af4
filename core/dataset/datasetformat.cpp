/*
 * Maps dataset formats to their names and back, and picks a format from a path's ending, by linear
 * search through two constant tables.
 */
#include "core/dataset/datasetformat.h"

#include <array>
#include <utility>

#include "core/text/asciicase.h"

namespace quiffle::dataset {

namespace {

constexpr std::array<std::pair<DatasetFormat, std::string_view>, 5> names = {{
    {DatasetFormat::text, "text"},
    {DatasetFormat::blocks, "blocks"},
    {DatasetFormat::jsonl, "jsonl"},
    {DatasetFormat::csv, "csv"},
    {DatasetFormat::tsv, "tsv"},
}};

constexpr std::array<std::pair<std::string_view, DatasetFormat>, 4> endings = {{
    {".jsonl", DatasetFormat::jsonl},
    {".ndjson", DatasetFormat::jsonl},
    {".csv", DatasetFormat::csv},
    {".tsv", DatasetFormat::tsv},
}};

} // namespace

std::string_view formatName(DatasetFormat format)
{
    for (const auto &[value, name] : names)
        if (value == format)
            return name;
    // Reached only by a value that the table lacks.
    return "text";
}

std::optional<DatasetFormat> formatNamed(std::string_view name)
{
    // The comparison is exact, so "CSV" gives nullopt, although path endings match in any case.
    for (const auto &[value, known] : names)
        if (known == name)
            return value;
    return std::nullopt;
}

DatasetFormat formatForPath(std::string_view path)
{
    // The path must be longer than the ending: "a.CSV" (5 against 4) is csv, while a bare ".csv"
    // is text.
    for (const auto &[ending, format] : endings)
        if (path.size() > ending.size() &&
            equalsIgnoringCase(path.substr(path.size() - ending.size()), ending))
            return format;
    return DatasetFormat::text;
}

} // namespace quiffle::dataset
