// The executable's own version record: four 16-bit numbers kept in a section of
// their own in the program file, read back from the file itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quiffle {

// The section that holds the record, and the record's bytes: a four-byte mark,
// then major, minor, release and build, each as two bytes, low byte first.
inline constexpr char VersionSectionName[] = ".quiffle_version";
inline constexpr std::array<char, 4> VersionRecordMark{'Q', 'V', 'R', '1'};
inline constexpr std::size_t VersionRecordSize = 4 + 4 * 2;

using VersionNumbers = std::array<int, 4>;

// The record of the ELF file at `path`; nothing when the file cannot be read, is
// not an ELF file, or holds no intact record.
std::optional<VersionNumbers> readVersionRecord(const std::string &path);

// The record of the program that is running, read from its own file.
std::optional<VersionNumbers> runningVersionRecord();

} // namespace quiffle
