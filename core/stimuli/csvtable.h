// CSV (RFC 4180) in and out through libcsv: the one adapter between its callbacks
// and the rows of strings the stimulus lists work with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/result.h"

namespace quiffle::stimuli {

using CsvRow = std::vector<std::string>;

// Every row of the text, fields exactly as written (no spaces trimmed); a
// byte-order mark before the first field is dropped. The message names the line of
// a malformed quote.
engine::Result<std::vector<CsvRow>> parseCsv(std::string_view text);

// One field as CSV writes it: in quotes (doubled inside) only when it holds a
// comma, a quote, a line break or leading or trailing space.
void appendCsvField(std::string &out, std::string_view field);

// A row of fields and its CR LF.
void appendCsvRow(std::string &out, const std::vector<std::string> &fields);

} // namespace quiffle::stimuli
