// The answer key of a run: the words that changed, where they stand, as CSV (RFC
// 4180, UTF-8), after comment lines that say how to repeat the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/scramble/letterrule.h"
#include "core/scramble/scrambleoptions.h"

namespace quiffle {

// Where a text has got to: the line (1-based; a line ends at LF, CR LF or CR) and
// the characters of the line before the next one, a character being a well-formed
// UTF-8 code point or one byte that is not part of one. Text may arrive in pieces
// cut anywhere.
class TextPosition
{
public:
    void advance(const char *data, std::size_t length);
    std::uint64_t line() const { return line_; }
    // The 1-based column of the character that starts where the text has got to.
    std::uint64_t nextColumn() const { return column_ + pending_ + 1; }

private:
    void newLine();

    std::uint64_t line_ = 1;
    std::uint64_t column_ = 0;
    std::uint64_t pending_ = 0; // bytes of a character not yet complete
    int need_ = 0;              // continuation bytes it still needs
    unsigned char low_ = 0x80;  // the range the next one must lie in
    unsigned char high_ = 0xBF;
    bool afterCr_ = false;
};

// One row, with its line break (CR LF, as RFC 4180 has it).
void appendAnswerKeyRow(std::string &out, std::uint64_t line, std::uint64_t column,
                        std::string_view original, std::string_view scrambled);

// A CSV field, quoted when it holds a comma, a quote or a line break.
void appendCsvField(std::string &out, std::string_view field);

} // namespace quiffle
