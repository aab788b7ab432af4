/*
 * Writes text as a quoted JSON string, copying the stretches between escaped characters in whole
 * runs; with SSE2 it tests sixteen bytes at a time and leaves the tail to a byte loop.
 */
#include "core/text/jsonstring.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quiffle {

namespace {

bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == '"' || c == '\\';
}

void appendEscape(std::string &out, unsigned char c)
{
    static constexpr char hex[] = "0123456789abcdef";
    switch (c) {
    case '"':
        out += "\\\"";
        break;
    case '\\':
        out += "\\\\";
        break;
    case '\n':
        out += "\\n";
        break;
    case '\r':
        out += "\\r";
        break;
    case '\t':
        out += "\\t";
        break;
    case '\b':
        out += "\\b";
        break;
    case '\f':
        out += "\\f";
        break;
    default:
        out.append("\\u00").append(1, hex[c >> 4]).append(1, hex[c & 15]);
    }
}

} // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    // Start of the text not yet written; escape() needs rising positions, as it appends from here
    // to i and then moves past i.
    std::size_t plain = 0;
    std::size_t at = 0;
    const auto escape = [&](std::size_t i) {
        out.append(text, plain, i - plain);
        appendEscape(out, static_cast<unsigned char>(text[i]));
        plain = i + 1;
    };
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8('"');
    const __m128i slashes = _mm_set1_epi8('\\');
    const __m128i controls = _mm_set1_epi8(0x1F);
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + at));
        // The unsigned maximum with 0x1F stays 0x1F just for control bytes, so UTF-8 bytes from
        // 0x80 up are not marked.
        const __m128i marked =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quotes), _mm_cmpeq_epi8(v, slashes)),
                         _mm_cmpeq_epi8(_mm_max_epu8(v, controls), controls));
        // Takes the lowest set bit first, which keeps positions rising: mask 0b100100 escapes at +
        // 2, then at + 5.
        for (auto mask = static_cast<unsigned>(_mm_movemask_epi8(marked)); mask != 0;
             mask &= mask - 1)
            escape(at + static_cast<std::size_t>(std::countr_zero(mask)));
    }
#endif
    for (; at < text.size(); ++at)
        if (needsEscape(static_cast<unsigned char>(text[at])))
            escape(at);
    out.append(text, plain);
    out += '"';
}

} // namespace quiffle
