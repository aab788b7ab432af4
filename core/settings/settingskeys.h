// Every key of the settings file with its default, the file's location beside the
// executable, and the stored form of the recent-files list.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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

inline constexpr std::array<SettingKey, 7> allSettingKeys{
    inFileNameKey, outFileNameKey, lastSourceFolderKey, lastProcessedFolderKey,
    reopenListKey, sourceFontKey,  processedFontKey,
};

// The folder part of a path: up to and including its last "/", empty when none.
std::string folderOf(std::string_view path);

// The settings file for an executable: the extension of the file name (from its last
// ".") replaced by ".ini", or ".ini" appended when the name has no ".".
std::string settingsFilePath(std::string_view executablePath);

std::string defaultSettingValue(const SettingKey &key, std::string_view executablePath);

// Reads key from the "Main" section with its default.
std::string readSetting(const ProfileFile &file, const SettingKey &key,
                        std::string_view executablePath);

FileError writeSetting(ProfileFile &file, const SettingKey &key, std::string_view value);

// The stored recent-files list to entries, taken as read (no capacity, duplicates and
// empty entries stay). "[" and "]" around the comma text are removed when both are
// there. A value that was cut at the read limit has lost its "]" and ends in a partial
// path: its "[" is removed all the same and its last entry dropped.
std::vector<std::string> reopenListFromSetting(std::string_view value, bool cut = false);

// "[" + comma text + "]". An entry holding a line break or NUL cannot live in the
// one-line value and is left out, so that the rest of the list can still be stored.
std::string reopenListSetting(const std::vector<std::string> &entries);

// The stored list, cut to its first capacity entries: a hand-edited list of any
// length never reaches the menu whole.
std::vector<std::string> readReopenList(const ProfileFile &file, std::size_t capacity);
FileError writeReopenList(ProfileFile &file, const std::vector<std::string> &entries);

} // namespace quiffle
