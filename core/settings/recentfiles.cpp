// The recent-files list operations.
#include "core/settings/recentfiles.h"

#include <algorithm>

#include "core/settings/settingskeys.h"
#include "core/text/commatext.h"
#include "core/text/textfile.h"

namespace quiffle {

void removeRecentFile(RecentFiles &list, std::string_view path)
{
    std::erase_if(list, [path](const std::string &entry) { return entry == path; });
}

void addRecentFile(RecentFiles &list, std::string_view path, std::size_t capacity)
{
    // The menu shows no entry that the one-line stored list would lose.
    if (path.empty() || holdsLineBreakOrNul(path))
        return;
    // Removing first moves a path that is already listed to the head instead of listing it twice.
    removeRecentFile(list, path);
    list.insert(list.begin(), std::string(path));
    trimRecentFiles(list, capacity);
}

void trimRecentFiles(RecentFiles &list, std::size_t capacity)
{
    if (list.size() > capacity)
        list.resize(capacity);
}

std::vector<std::string> reopenListFromSetting(std::string_view value, bool cut)
{
    if (cut) {
        if (!value.empty() && value.front() == '[')
            value.remove_prefix(1);
        std::vector<std::string> entries = fromCommaText(value);
        // The cut may fall inside the last path, so that entry goes even if it looks whole:
        // "[/a,/b,/lo" gives /a and /b.
        if (!entries.empty())
            entries.pop_back();
        return entries;
    }
    if (value.size() >= 2 && value.front() == '[' && value.back() == ']')
        value = value.substr(1, value.size() - 2);
    return fromCommaText(value);
}

std::string reopenListSetting(const std::vector<std::string> &entries)
{
    std::vector<std::string> storable;
    storable.reserve(entries.size());
    for (const std::string &entry : entries)
        if (!holdsLineBreakOrNul(entry))
            storable.push_back(entry);
    // The brackets also shield the quotes of the comma text: without them, "a b","c d" would begin
    // and end with a quote, and ProfileFile::readValue would strip that pair. An empty list gives
    // "[]".
    return "[" + toCommaText(storable) + "]";
}

std::vector<std::string> readReopenList(const ProfileFile &file, std::size_t capacity)
{
    const ProfileValue value =
        file.readValue(settingsSection, reopenListKey.name, reopenListKey.defaultValue);
    std::vector<std::string> entries = reopenListFromSetting(value.text, value.cut);
    trimRecentFiles(entries, capacity);
    return entries;
}

FileError writeReopenList(ProfileFile &file, const std::vector<std::string> &entries)
{
    // writeSetting skips a value holding a line break or NUL and still reports success, so a
    // single such entry would keep the whole list from being stored if reopenListSetting did not
    // drop it.
    return writeSetting(file, reopenListKey, reopenListSetting(entries));
}

} // namespace quiffle
