/*
 * Maps the format in a DatasetSpec to the RecordFormat that handles it. JSON Lines field paths are
 * parsed here, so a single malformed path fails the whole call with a message that quotes it; the
 * other record formats go straight to their own makers.
 */
#include "core/dataset/datasetspec.h"

#include "core/dataset/blocksformat.h"
#include "core/dataset/csvformat.h"
#include "core/dataset/jsonlformat.h"

namespace quiffle::dataset {

engine::Result<std::unique_ptr<RecordFormat>> makeRecordFormat(const DatasetSpec &spec)
{
    using Made = engine::Result<std::unique_ptr<RecordFormat>>;
    if (spec.format == DatasetFormat::jsonl) {
        JsonLinesSetup setup{{}, spec.variantFields, spec.variantField, spec.seedField};
        for (const std::string &field : spec.fields) {
            std::optional<FieldPath> path = parseFieldPath(field);
            if (!path)
                return Made::failed("invalid field path '" + field +
                                    "' (keys joined by '.', each followed by any number of "
                                    "'[]' for every element of an array)");
            setup.fields.push_back(std::move(*path));
        }
        return makeJsonLinesFormat(std::move(setup));
    }
    // Tab-separated data shares the CSV format and differs only in the delimiter handed over.
    if (spec.format == DatasetFormat::csv || spec.format == DatasetFormat::tsv) {
        return makeCsvFormat({spec.format == DatasetFormat::tsv ? '\t' : ',', spec.columns,
                              spec.variantFields, spec.variantField, spec.seedField});
    }
    if (spec.format == DatasetFormat::blocks)
        return makeBlocksFormat();
    // A format that matched no branch above gets an error rather than a null pointer.
    return Made::failed("plain text has no records");
}

} // namespace quiffle::dataset
