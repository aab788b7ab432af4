#include "core/settings/settingskeys.h"

#include "core/settings/settingslocation.h"
#include "core/text/textfile.h"

namespace quiffle {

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
    // A file name may hold a line break; the one-line value cannot. That is no fault
    // of the settings file, so it is not reported as one.
    if (holdsLineBreakOrNul(value))
        return {};
    return file.write(settingsSection, key.name, value);
}

} // namespace quiffle
