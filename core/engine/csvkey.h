// The answer key as CSV (RFC 4180, UTF-8): comment lines that say how the run is
// repeated, the header line, then a row for each word that changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/recipe.h"
#include "core/scramble/keysink.h"

namespace quiffle::engine {

// One comment line: "# NAME", then the value as a CSV field of its own, so that a
// spreadsheet shows it in a cell of its own. A control character is written as \xNN,
// and a value a spreadsheet would compute (one that starts with = + - @) gets a '
// before it, as does one that starts with ', so that a reader takes one ' off.
void appendKeyComment(std::string &out, std::string_view name, std::string_view value);

// The comment lines of a run of `recipe` from `seed`, the last the "repeat with"
// line, which gives `moreFlags` (words for a shell) after the recipe's. `program`
// names the program and its version; ICU's and Unicode's versions are given under
// the rule of every alphabet.
std::string answerKeyComments(std::string_view program, const Recipe &recipe, std::uint32_t seed,
                              std::string_view moreFlags = {});

// The key's column line, with its line break.
std::string_view answerKeyColumns();

// The comment lines and the column line.
std::string answerKeyHeader(std::string_view program, const Recipe &recipe, std::uint32_t seed);

// Collects the rows; the caller takes them away as it writes them.
class CsvKeySink : public KeySink
{
public:
    void changedWord(const ChangedWord &word) override;
    std::string &rows() { return rows_; }

private:
    std::string rows_;
};

} // namespace quiffle::engine
