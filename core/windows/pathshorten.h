// Shortening a path folder by folder from the left until it fits a given width.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quiffle {

// The pixel width of a text in the font it will be shown in.
using TextWidth = std::function<int(std::string_view)>;

// The longest display form of path that fits width: "/home/me/Docs/story.txt" becomes
// "/.../me/Docs/story.txt", "/.../Docs/story.txt", "/.../story.txt", ".../story.txt"
// and finally "story.txt", which is returned even when it does not fit.
std::string ShortenPathToWidth(std::string_view path, int width, const TextWidth &measure);

} // namespace quiffle
