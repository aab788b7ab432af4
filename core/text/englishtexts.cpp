// Core's composed texts put together.
#include "core/text/englishtexts.h"

namespace quiffle::texts {

std::string withParts(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Just one digit is read, so "%12" is part 1 followed by '2'. A '%' without a digit from 1
        // to 9, or with a number beyond the parts given, is copied as it stands.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n <= parts.size()) {
                out += parts.begin()[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace quiffle::texts
