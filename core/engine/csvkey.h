// The answer key as CSV (RFC 4180, UTF-8): comment lines that say how the run is
// repeated, the header line, then a row for each word that changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/recipe.h"
#include "core/scramble/keysink.h"

namespace quiffle::engine {

// The comment lines and the header line of a run of `recipe` from `seed`. `program`
// names the program and its version; ICU's version is given under the rule of every
// alphabet.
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
