/*
 * Turns a request into the reader and writer of its format, or into a failure with a message. Only
 * the JSON Lines branch checks its names here, by parsing each field path; column names are handed
 * to the CSV format as given.
 */
#include "core/dataset/datasetrequest.h"

#include "core/dataset/blocksformat.h"
#include "core/dataset/csvformat.h"
#include "core/dataset/jsonlformat.h"

namespace quiffle::dataset {

engine::Result<std::unique_ptr<RecordFormat>> makeRecordFormat(const DatasetRequest &request)
{
    using Made = engine::Result<std::unique_ptr<RecordFormat>>;
    if (request.format == DatasetFormat::jsonl) {
        // Filled by position, so the order must match JsonLinesSetup's members; the paths start
        // empty and are added below.
        JsonLinesSetup setup{{}, request.variantFields, request.variantField, request.seedField};
        for (const std::string &field : request.fields) {
            std::optional<FieldPath> path = parseFieldPath(field);
            if (!path)
                return Made::failed("invalid field path '" + field +
                                    "' (keys joined by '.', each followed by any number of "
                                    "'[]' for every element of an array)");
            setup.fields.push_back(std::move(*path));
        }
        return makeJsonLinesFormat(std::move(setup));
    }
    if (request.format == DatasetFormat::csv || request.format == DatasetFormat::tsv) {
        return makeCsvFormat({request.format == DatasetFormat::tsv ? '\t' : ',', request.columns,
                              request.variantFields, request.variantField, request.seedField});
    }
    if (request.format == DatasetFormat::blocks)
        return makeBlocksFormat();
    // Only DatasetFormat::text, the request's default, gets this far.
    return Made::failed("plain text has no records");
}

} // namespace quiffle::dataset
