// Reading a list's words and writing its files, as every file of the program is
// read and written: a regular file whole, a new file whole or not at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/result.h"

namespace quiffle::stimuli {

// A word list or lexicon larger than this is refused rather than read whole.
inline constexpr std::uintmax_t largestListBytes = 256u << 20;

// The input's bytes; "-" is standard input. A file larger than the lexicon's bound
// is refused. The message names the file and the system's reason.
engine::Result<std::string> readListFile(const std::string &path);

// "standard input" or the name in quotes.
std::string shownName(const std::string &path);

// Replaces the file with `bytes`: on failure it is as it was.
engine::Result<> saveFile(const std::string &path, std::string_view bytes);

// Replaces several files: each is written whole beside its place first, and only
// when all are written does any take its name, so a file that cannot be written
// (a missing folder, a full disk) leaves every one of them as it was. `between`
// runs after the writing and before the renames (standard output is written there);
// when it throws, no file is replaced.
struct FileToSave
{
    std::string path;
    std::string_view bytes;
};
template <class Between>
engine::Result<> saveFiles(const std::vector<FileToSave> &files, Between &&between);

namespace detail {
class PendingFiles
{
public:
    explicit PendingFiles(const std::vector<FileToSave> &files);
    ~PendingFiles();
    PendingFiles(const PendingFiles &) = delete;
    PendingFiles &operator=(const PendingFiles &) = delete;
    // Empty when every file is written and waits for commit().
    const std::string &problem() const { return problem_; }
    engine::Result<> commit();

private:
    struct Pending;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::string problem_;
};
} // namespace detail

template <class Between>
engine::Result<> saveFiles(const std::vector<FileToSave> &files, Between &&between)
{
    detail::PendingFiles pending(files);
    if (!pending.problem().empty())
        return engine::Result<>::failed(pending.problem());
    between();
    return pending.commit();
}

} // namespace quiffle::stimuli
