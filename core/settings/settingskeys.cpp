#include "core/settings/settingskeys.h"

#include "core/settings/settingslocation.h"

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
    return file.write(settingsSection, key.name, value);
}

} // namespace quiffle
