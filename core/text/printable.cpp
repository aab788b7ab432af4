/*
 * Replaces control bytes by their hexadecimal form, so a line feed becomes \x0A; bytes from 0x80
 * up pass unchanged, which keeps UTF-8 sequences whole.
 */
#include "core/text/printable.h"

namespace quiffle {

std::string escapeControls(std::string_view text)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += digits[u >> 4];
            out += digits[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace quiffle
