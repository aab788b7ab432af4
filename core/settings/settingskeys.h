// Every key of the settings file with its default, read and written through one table.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/settings/profilefile.h"

namespace quiffle {

inline constexpr std::string_view settingsSection = "Main";

struct SettingKey
{
    std::string_view name;
    std::string_view defaultValue;
    // The default is the executable's folder (with its final "/") instead.
    bool defaultsToExecutableFolder = false;
};

inline constexpr SettingKey inFileNameKey{"InFileName", ""};
inline constexpr SettingKey outFileNameKey{"OutFileName", ""};
inline constexpr SettingKey lastSourceFolderKey{"LastSourceFolder", "", true};
inline constexpr SettingKey lastProcessedFolderKey{"LastProcessedFolder", "", true};
inline constexpr SettingKey reopenListKey{"ReOpenList", "[]"};
inline constexpr SettingKey sourceFontKey{"SourceFont", ""};
inline constexpr SettingKey processedFontKey{"ProcessedFont", ""};
// "1" when letters of every alphabet count as letters; older copies ignore the key.
inline constexpr SettingKey lettersOfAllAlphabetsKey{"LettersOfAllAlphabets", "0"};

inline constexpr std::array<SettingKey, 8> allSettingKeys{
    inFileNameKey, outFileNameKey, lastSourceFolderKey, lastProcessedFolderKey,
    reopenListKey, sourceFontKey,  processedFontKey,    lettersOfAllAlphabetsKey,
};

std::string defaultSettingValue(const SettingKey &key, std::string_view executablePath);

// Reads key from the "Main" section with its default.
std::string readSetting(const ProfileFile &file, const SettingKey &key,
                        std::string_view executablePath);

// A value holding a line break or NUL, which the file cannot hold, is not written:
// the key keeps the value it had.
FileError writeSetting(ProfileFile &file, const SettingKey &key, std::string_view value);

} // namespace quiffle
