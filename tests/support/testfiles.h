// Helpers for tests that touch the disk: a private temporary folder, whole-file
// access, a tiny tmpfs for full-disk cases and a way to run a check as an
// unprivileged user (root bypasses permission bits).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle::testing {

// A string literal with every byte, NULs included.
template <std::size_t N> std::string bytes(const char (&literal)[N])
{
    return std::string(literal, N - 1);
}

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string contentsOf(const std::filesystem::path &file);
void writeFile(const std::filesystem::path &file, std::string_view bytes);

// Names of the entries of a folder, sorted.
std::vector<std::string> entriesOf(const std::filesystem::path &folder);

// A tmpfs of the given size mounted on folder while the object lives. mounted() is
// false where mounting is not permitted.
class SmallTmpfs
{
public:
    SmallTmpfs(const std::filesystem::path &folder, std::string_view size);
    ~SmallTmpfs();
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool mounted() const { return mounted_; }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

// Fills the file system holding folder until no byte more fits.
void fillUp(const std::filesystem::path &folder);

// Runs check in a child process as the user "nobody" when we are root, directly
// otherwise. Empty when the user could not be changed.
std::optional<bool> runUnprivileged(const std::function<bool()> &check);

// The uid and gid the check of runUnprivileged runs as.
unsigned unprivilegedUid();
unsigned unprivilegedGid();

} // namespace quiffle::testing
