#include "core/text/utf8.h"

#include <cstdint>
#include <cstring>

namespace quiffle {

namespace {

struct LeadByte
{
    std::size_t length = 0; // 0: no sequence starts with this byte
    unsigned low = 0x80;    // the second byte's range
    unsigned high = 0xBF;
};

// The second byte's range excludes overlongs (E0, F0), surrogates (ED) and code
// points past U+10FFFF (F4).
LeadByte leadByte(unsigned lead)
{
    if (lead < 0x80)
        return {1, 0, 0};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead >= 0xE0 && lead <= 0xEF)
        return {3, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu};
    if (lead >= 0xF0 && lead <= 0xF4)
        return {4, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu};
    return {};
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t utf8Sequence(std::string_view s, std::size_t pos, char32_t &c)
{
    const auto at = [s](std::size_t i) -> unsigned {
        return i < s.size() ? static_cast<unsigned char>(s[i]) : 0x100u;
    };
    const unsigned lead = at(pos);
    const LeadByte kind = leadByte(lead);
    if (kind.length <= 1) {
        c = lead;
        return kind.length;
    }
    c = lead & (0x7Fu >> kind.length);
    for (std::size_t i = 1; i < kind.length; ++i) {
        const unsigned b = at(pos + i);
        if (b < (i == 1 ? kind.low : 0x80) || b > (i == 1 ? kind.high : 0xBF))
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    return kind.length;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isValidUtf8(std::string_view bytes)
{
    // Texts are mostly ASCII: eight bytes without a high bit pass at once.
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    for (std::size_t pos = 0; pos < bytes.size();) {
        std::uint64_t eight = 0;
        if (bytes.size() - pos >= sizeof eight) {
            std::memcpy(&eight, bytes.data() + pos, sizeof eight);
            if ((eight & highBits) == 0) {
                pos += sizeof eight;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[pos]) < 0x80) {
            ++pos;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = utf8Sequence(bytes, pos, c);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::string_view completeUtf8Prefix(std::string_view text)
{
    // Step back over at most three continuation bytes to the lead byte of the last
    // character and keep that character only if it is whole.
    std::size_t lead = text.size();
    for (int back = 0; back < 4 && lead > 0; ++back) {
        --lead;
        const auto c = static_cast<unsigned char>(text[lead]);
        if (!isContinuation(c)) {
            const std::size_t need = leadByte(c).length;
            return need > text.size() - lead ? text.substr(0, lead) : text;
        }
    }
    return text;
}

} // namespace quiffle
