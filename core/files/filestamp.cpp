/*
 * Stamps a regular file with one stat() and compares later stamps with the recorded one. record()
 * sets both the recorded and the told state; the two checks compare with the recorded one and move
 * only the told one.
 */
#include "core/files/filestamp.h"

#include <sys/stat.h>

namespace quiffle {

std::optional<FileStamp> stampOfFile(const std::string &path)
{
    struct ::stat st = {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Seconds and nanoseconds become one number: 12 s and 5 ns give 12000000005.
    return FileStamp{FileIdentity{st.st_dev, st.st_ino, {}},
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 +
                         st.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(st.st_size)};
}

void DiskRecord::record(std::optional<FileStamp> stamp)
{
    recorded_ = std::move(stamp);
    told_ = recorded_;
}

DiskChange DiskRecord::check(const std::string &path)
{
    if (!recorded_)
        return DiskChange::None;
    std::optional<FileStamp> now = stampOfFile(path);
    if (!now)
        return DiskChange::Removed;
    const bool changed = *now != *recorded_;
    told_ = std::move(now);
    return changed ? DiskChange::Changed : DiskChange::None;
}

bool DiskRecord::changedSinceTold(const std::string &path)
{
    if (!recorded_)
        return false;
    const std::optional<FileStamp> now = stampOfFile(path);
    // A missing file is not reported here, only by check().
    if (!now || *now == *recorded_ || now == told_)
        return false;
    told_ = now;
    return true;
}

} // namespace quiffle
