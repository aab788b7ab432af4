// Settings keys, the settings file's location and the stored recent-files list.
#include "core/settings/settingskeys.h"

#include "core/text/commatext.h"
#include "core/settings/recentfiles.h"
#include "core/text/textfile.h"

namespace quiffle {

std::string folderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string settingsFilePath(std::string_view executablePath)
{
    const std::size_t nameStart = folderOf(executablePath).size();
    const std::size_t dot = executablePath.rfind('.');
    const bool hasExtension = dot != std::string_view::npos && dot >= nameStart;
    return std::string(executablePath.substr(0, hasExtension ? dot : executablePath.size())) +
           ".ini";
}

std::string defaultSettingValue(const SettingKey &key, std::string_view executablePath)
{
    return key.defaultsToExecutableFolder ? folderOf(executablePath)
                                          : std::string(key.defaultValue);
}

std::string readSetting(const ProfileFile &file, const SettingKey &key,
                        std::string_view executablePath)
{
    return file.read(settingsSection, key.name, defaultSettingValue(key, executablePath));
}

FileError writeSetting(ProfileFile &file, const SettingKey &key, std::string_view value)
{
    return file.write(settingsSection, key.name, value);
}

std::vector<std::string> reopenListFromSetting(std::string_view value, bool cut)
{
    if (cut) {
        if (!value.empty() && value.front() == '[')
            value.remove_prefix(1);
        std::vector<std::string> entries = fromCommaText(value);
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
    return writeSetting(file, reopenListKey, reopenListSetting(entries));
}

} // namespace quiffle
