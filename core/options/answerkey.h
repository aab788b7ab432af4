// The answer key of a run: the words that changed, where they stand, as CSV (RFC
// 4180, UTF-8), after comment lines that say how to repeat the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/letters/letterrule.h"
#include "core/options/scrambleoptions.h"

namespace quiffle {

// Where a text has got to: the line (1-based; a line ends at LF, CR LF or CR) and
// the characters of the line before the next one, a character being a well-formed
// UTF-8 code point or one byte that is not part of one. Text may arrive in pieces
// cut anywhere.
class TextPosition
{
public:
    void advance(const char *data, std::size_t length)
    {
        // Most gaps between two words a key reports are a few bytes of plain ASCII.
        if (need_ == 0 && length != 0 && length <= 16 && plainAscii(data, length)) {
            column_ += length;
            afterCr_ = false;
            return;
        }
        advanceBytes(data, length);
    }
    std::uint64_t line() const { return line_; }
    // The 1-based column of the character that starts where the text has got to.
    std::uint64_t nextColumn() const { return column_ + pending_ + 1; }

private:
    // Whether 1 to 16 bytes are ASCII without a line break: read eight (or four) at a
    // time, the first and the last overlapping.
    static bool plainAscii(const char *data, std::size_t length)
    {
        if (length >= 8) {
            std::uint64_t first = 0;
            std::uint64_t last = 0;
            std::memcpy(&first, data, 8);
            std::memcpy(&last, data + length - 8, 8);
            return plainAsciiWord(first) && plainAsciiWord(last);
        }
        if (length >= 4) {
            std::uint32_t first = 0;
            std::uint32_t last = 0;
            std::memcpy(&first, data, 4);
            std::memcpy(&last, data + length - 4, 4);
            return plainAsciiWord(first | std::uint64_t{last} << 32);
        }
        bool plain = true;
        for (std::size_t i = 0; i < length; ++i) {
            const auto b = static_cast<unsigned char>(data[i]);
            plain = plain && b < 0x80 && b != '\n' && b != '\r';
        }
        return plain;
    }
    static bool plainAsciiWord(std::uint64_t bytes)
    {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t highs = 0x8080808080808080u;
        const auto hasZero = [](std::uint64_t v) { return ((v - ones) & ~v & highs) != 0; };
        return (bytes & highs) == 0 && !hasZero(bytes ^ (ones * '\n')) &&
               !hasZero(bytes ^ (ones * '\r'));
    }
    void advanceBytes(const char *data, std::size_t length);
    void newLine();
    bool advanceAscii16(const char *data);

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
