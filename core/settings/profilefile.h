// Our own INI (profile) file with the read and write rules of the Windows profile
// functions the settings file was first written by.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/filereader.h"
#include "core/text/englishtexts.h"

namespace quiffle {

// The longest value a read returns, in bytes.
inline constexpr std::size_t maxProfileValueLength = 2047;

struct ProfileValue
{
    std::string text;
    bool cut = false; // the stored value was longer than maxProfileValueLength
};

// The most of the file a read looks at, so that a huge file (corrupt, or something
// else saved under its name) neither delays the start nor is copied at every write.
inline constexpr std::size_t maxProfileFileBytes = 1 << 20;

// Why a write to a file over maxProfileFileBytes leaves it alone.
inline constexpr std::string_view profileTooLargeReason = texts::settingsFileTooLarge;

// How long a write waits for another running copy's write to the same file.
inline constexpr std::chrono::milliseconds profileLockTimeout{2000};

class ProfileFile
{
public:
    explicit ProfileFile(std::filesystem::path path,
                         std::chrono::milliseconds lockTimeout = profileLockTimeout)
        : path_(std::move(path)), lockTimeout_(lockTimeout)
    {
    }

    const std::filesystem::path &path() const { return path_; }

    // The value of key in section, or defaultValue when the file, the section or the
    // key is missing or the file cannot be read. Names match without regard to ASCII
    // case; spaces and tabs around names and values are ignored; one pair of matching
    // double or single quotes around the value is removed. Of a file larger than
    // maxProfileFileBytes only the lines within that limit count. Never fails.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;

    // The same, telling also whether the value was cut to maxProfileValueLength.
    ProfileValue readValue(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;

    // Replaces the first occurrence of key in section, or adds it at the end of the
    // section, creating the section and the file when missing. Every other byte of
    // the file stays as it was, and the file keeps its line ends (CR LF for a new
    // file). The file is replaced atomically: on failure it is untouched. A value or
    // name holding a line break or NUL cannot be stored and fails with CannotWrite.
    // Running copies writing the same file take turns (an advisory lock on it, held
    // from the read to the replacement); one that waits longer than the lock timeout
    // fails with CannotWrite and leaves the file as it was.
    // A file larger than maxProfileFileBytes, which the reads saw only part of, is
    // never rewritten: the value is kept in this object, where later reads find it,
    // and only the first such write fails (CannotCreate, profileTooLargeReason), so
    // that the user is told once.
    FileError write(std::string_view section, std::string_view key, std::string_view value);

private:
    struct KeptValue
    {
        std::string section;
        std::string key;
        std::string value;
    };
    const KeptValue *kept(std::string_view section, std::string_view key) const;
    FileError keep(std::string_view section, std::string_view key, std::string_view value);
    void forget(std::string_view section, std::string_view key);

    std::filesystem::path path_;
    std::chrono::milliseconds lockTimeout_;
    std::vector<KeptValue> kept_;
    bool toldOfKeeping_ = false;
};

} // namespace quiffle
