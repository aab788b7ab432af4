// The recent-files list: newest first, entries compared byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle {

// How many recent files the Reopen submenu lists.
inline constexpr std::size_t recentFilesLimit = 9;

using RecentFiles = std::vector<std::string>;

// Removes every entry equal to path (exact and case-sensitive).
void removeRecentFile(RecentFiles &list, std::string_view path);

// Puts path at the head, once, and trims the list to capacity. An empty path leaves
// the list alone.
void addRecentFile(RecentFiles &list, std::string_view path,
                   std::size_t capacity = recentFilesLimit);

// Drops entries from the end until at most capacity remain.
void trimRecentFiles(RecentFiles &list, std::size_t capacity = recentFilesLimit);

} // namespace quiffle
