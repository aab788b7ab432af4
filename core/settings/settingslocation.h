// Where the settings file lives: beside the executable when that folder can be
// written, otherwise in the user's configuration folder.
#pragma once

#include <string>
#include <string_view>

namespace quiffle {

// The folder part of a path: up to and including its last "/", empty when none.
std::string folderOf(std::string_view path);

// The settings file for an executable: the extension of the file name (from its last
// ".") replaced by ".ini", or ".ini" appended when the name has no ".".
std::string settingsFilePath(std::string_view executablePath);

// The user's configuration folder by the XDG rule: $XDG_CONFIG_HOME when it is set
// to an absolute path, otherwise home + "/.config". No final "/".
std::string configHome(std::string_view xdgConfigHome, std::string_view home);

// True for a folder in the read-only system hierarchy (/usr and the top-level
// program folders), where a program must never write, not even as root.
bool isSystemProgramFolder(std::string_view folder);

// The settings file of the executable at executablePath. A portable copy keeps it
// beside itself (its name by settingsFilePath); an installed copy, whose folder
// cannot be written or is a system folder, keeps the same file name in
// configHome + "/quiffle/" instead.
std::string settingsFileLocation(std::string_view executablePath, bool executableFolderWritable,
                                 std::string_view configHome);

} // namespace quiffle
