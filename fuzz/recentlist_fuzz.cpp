// The stored recent-files list: any stored value reads without fault and is stored
// back as the same entries; a stored list cut anywhere (as the value-length limit
// cuts it) reads as a leading part of the list, never as a changed entry.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/settings/recentfiles.h"
#include "core/settings/settingskeys.h"
#include "fuzz/check.h"

using namespace quiffle;

namespace {

using List = std::vector<std::string>;

// What storing keeps: entries with a line break or NUL cannot live in the value.
List storable(const List &entries)
{
    List kept;
    for (const std::string &entry : entries)
        if (entry.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos)
            kept.push_back(entry);
    return kept;
}

bool isLeadingPart(const List &part, const List &whole)
{
    return part.size() <= whole.size() && std::equal(part.begin(), part.end(), whole.begin());
}

void storedValueReadsBack(FuzzedDataProvider &input)
{
    const bool cut = input.ConsumeBool();
    const List entries = reopenListFromSetting(input.ConsumeRemainingBytesAsString(), cut);
    FUZZ_CHECK(reopenListFromSetting(reopenListSetting(entries)) == storable(entries));
}

void cutListIsALeadingPart(FuzzedDataProvider &input)
{
    const auto cutAt = input.ConsumeIntegral<std::uint16_t>();
    List entries;
    while (input.remaining_bytes() > 0 && entries.size() < 64)
        entries.push_back(input.ConsumeRandomLengthString(300));
    const std::string stored = reopenListSetting(entries);
    const List kept = storable(entries);
    FUZZ_CHECK(reopenListFromSetting(stored) == kept);
    for (const std::size_t at : {cutAt % (stored.size() + 1), stored.size() / 2, stored.size() - 1})
        FUZZ_CHECK(isLeadingPart(reopenListFromSetting(stored.substr(0, at), true), kept));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    if (input.ConsumeBool())
        storedValueReadsBack(input);
    else
        cutListIsALeadingPart(input);
    return 0;
}
