// Helpers for tests that touch the disk.
#include "tests/support/testfiles.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quiffle::testing {

namespace fs = std::filesystem;

namespace {
// Gives tests real folders, files, a file system small enough to fill and a process without root's
// rights. The folder and mount classes undo their work in their destructors, so a SmallTmpfs
// inside a TempFolder should be declared after it and thus be unmounted first. The id below serves
// both the child that drops root and the functions that report whom it runs as.
constexpr unsigned nobodyId = 65534;
}

TempFolder::TempFolder()
{
    // mkdtemp replaces the X's in this very string, so path_ can be set only after the call.
    std::string pattern = (fs::temp_directory_path() / "quiffle-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // Errors go into a code instead of an exception, since a throwing destructor would end the
    // test program.
    std::error_code ec;
    // Permission tests leave read-only folders behind; make them removable.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

std::string contentsOf(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path &file, std::string_view bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed here because a full disk may show only when the buffer is written out, and the
    // stream's destructor would swallow that error.
    if (!out.flush())
        throw std::runtime_error("cannot write test file " + file.string());
}

std::vector<std::string> entriesOf(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no defined order; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

SmallTmpfs::SmallTmpfs(const fs::path &folder, std::string_view size) : folder_(folder)
{
    fs::create_directories(folder_);
    const std::string options = "size=" + std::string(size);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

SmallTmpfs::~SmallTmpfs()
{
    if (mounted_)
        ::umount2(folder_.c_str(), MNT_DETACH);
}

void fillUp(const fs::path &folder)
{
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
        filler.flush();
    // A failed stream ignores further output until its state is cleared.
    filler.clear();
    // The last partial block: single bytes until even those fail.
    for (;;) {
        filler.clear();
        if (!filler.put('f') || !filler.flush())
            break;
    }
}

std::optional<bool> runUnprivileged(const std::function<bool()> &check)
{
    if (::geteuid() != 0)
        return check();
    // Dropping root cannot be undone, so a child does it. Only its exit status comes back:
    // variables that the check changes stay unchanged in the parent.
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        // The group goes first: once the user is no longer root, setgid would be refused.
        if (::setgid(nobodyId) != 0 || ::setuid(nobodyId) != 0)
            ::_exit(77);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // A child killed by a signal counts as a failed check, not as an empty result.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return false;
    // The check itself exits with 0 or 1, so 77 can only mean that the ids could not be changed.
    if (WEXITSTATUS(status) == 77)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

unsigned unprivilegedUid()
{
    return ::geteuid() == 0 ? nobodyId : ::geteuid();
}
unsigned unprivilegedGid()
{
    return ::geteuid() == 0 ? nobodyId : ::getegid();
}

} // namespace quiffle::testing
