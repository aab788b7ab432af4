// The recent-files list: newest first, entries compared byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/fileerror.h"
#include "core/settings/profilefile.h"

namespace quiffle {

// How many recent files the Reopen submenu lists.
inline constexpr std::size_t recentFilesLimit = 9;

using RecentFiles = std::vector<std::string>;

// Removes every entry equal to path (exact and case-sensitive).
void removeRecentFile(RecentFiles &list, std::string_view path);

// Puts path at the head, once, and trims the list to capacity. An empty path, and
// one holding a line break or NUL (which the stored list cannot hold), leave the list
// alone.
void addRecentFile(RecentFiles &list, std::string_view path,
                   std::size_t capacity = recentFilesLimit);

// Drops entries from the end until at most capacity remain.
void trimRecentFiles(RecentFiles &list, std::size_t capacity = recentFilesLimit);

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
