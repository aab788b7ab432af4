#include "core/options/answerkey.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiffle {

void TextPosition::newLine()
{
    ++line_;
    column_ = 0;
    pending_ = 0;
    need_ = 0;
}

#if defined(__SSE2__)
// Sixteen bytes of ASCII at once, between characters: line breaks found by their
// bits, the other bytes counted as columns. Returns false, having done nothing, for
// bytes from 0x80 up.
bool TextPosition::advanceAscii16(const char *data)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data));
    if (_mm_movemask_epi8(bytes) != 0)
        return false;
    const auto lf =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
    const auto cr =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
    // A line feed after a carriage return ends no line and is no column.
    const unsigned lfAfterCr = lf & ((cr << 1) | (afterCr_ ? 1u : 0u));
    unsigned breaks = cr | (lf & ~lfAfterCr);
    afterCr_ = (cr >> 15 & 1) != 0;
    if (breaks == 0) {
        column_ += 16 - (lfAfterCr & 1);
        return true;
    }
    const unsigned last = 31 - static_cast<unsigned>(std::countl_zero(breaks));
    for (; breaks != 0; breaks &= breaks - 1)
        ++line_;
    column_ = 15 - last - ((lfAfterCr >> (last + 1) & 1) != 0 ? 1 : 0);
    pending_ = 0;
    return true;
}
#endif

void TextPosition::advanceBytes(const char *data, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i) {
#if defined(__SSE2__)
        while (need_ == 0 && length - i >= 16 && advanceAscii16(data + i))
            i += 16;
        if (i == length)
            break;
#endif
        const auto b = static_cast<unsigned char>(data[i]);
        if (need_ > 0) {
            if (b >= low_ && b <= high_) {
                ++pending_;
                low_ = 0x80;
                high_ = 0xBF;
                if (--need_ == 0) {
                    ++column_;
                    pending_ = 0;
                }
                continue;
            }
            // Each byte of a character cut short stands for itself.
            column_ += pending_;
            pending_ = 0;
            need_ = 0;
        }
        if (b == '\n') {
            if (!afterCr_)
                newLine();
            afterCr_ = false;
            continue;
        }
        afterCr_ = false;
        if (b == '\r') {
            newLine();
            afterCr_ = true;
            continue;
        }
        low_ = 0x80;
        high_ = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            need_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            if (b == 0xE0)
                low_ = 0xA0;
            else if (b == 0xED)
                high_ = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            if (b == 0xF0)
                low_ = 0x90;
            else if (b == 0xF4)
                high_ = 0x8F;
        }
        if (need_ > 0)
            pending_ = 1;
        else
            ++column_; // ASCII, or a byte that starts no character
    }
}

void appendCsvField(std::string &out, std::string_view field)
{
    // One pass over a short field, not a search of the four for each of its bytes.
    bool quoted = false;
    for (const char c : field)
        quoted |= (c == ',') | (c == '"') | (c == '\r') | (c == '\n');
    if (!quoted) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void appendAnswerKeyRow(std::string &out, std::uint64_t line, std::uint64_t column,
                        std::string_view original, std::string_view scrambled)
{
    out += std::to_string(line);
    out += ',';
    out += std::to_string(column);
    out += ',';
    appendCsvField(out, original);
    out += ',';
    appendCsvField(out, scrambled);
    out += "\r\n";
}

} // namespace quiffle
