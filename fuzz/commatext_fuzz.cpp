// Comma text: any text reads without fault, and what is read is written and read
// back unchanged; any list without NUL bytes survives writing and reading.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/commatext.h"
#include "fuzz/check.h"

using namespace quiffle;

namespace {

using List = std::vector<std::string>;

// The bytes after the first as a list, NUL separating the items.
List listFrom(std::string_view bytes)
{
    List items;
    for (;;) {
        const std::size_t nul = bytes.find('\0');
        items.emplace_back(bytes.substr(0, nul));
        if (nul == std::string_view::npos)
            return items;
        bytes.remove_prefix(nul + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    if (data[0] & 1) {
        const List items = fromCommaText(rest);
        for (const std::string &item : items)
            FUZZ_CHECK(item.find('\0') == std::string::npos);
        FUZZ_CHECK(fromCommaText(toCommaText(items)) == items);
    } else {
        const List items = rest.empty() ? List{} : listFrom(rest);
        FUZZ_CHECK(fromCommaText(toCommaText(items)) == items);
    }
    return 0;
}
