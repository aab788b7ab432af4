// The version record read back from program files: the real one, copies with the
// record removed or changed, and files that are no program at all.
#include "platform/versionrecord.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testfiles.h"
#include "util/UTILSGEN.h"

using namespace quiffle;
using namespace quiffle::testing;
namespace fs = std::filesystem;

namespace {

// In the order major, minor, release, build, which recordBytes() and versionOf() rely on too.
const VersionNumbers projectVersion{QUIFFLE_TEST_MAJOR, QUIFFLE_TEST_MINOR, QUIFFLE_TEST_PATCH,
                                    QUIFFLE_TEST_TWEAK};

// Runs a shell command to its end and returns the wait status from pclose(), or -1 when no pipe
// opens. That status is not the bare exit code, but it is 0 just when the command exits with 0,
// which is what the callers compare it with.
int run(const std::string &command, std::string *output = nullptr)
{
    std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return -1;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        text += buffer;
    if (output)
        *output = text;
    // release() takes the pipe away from the unique_ptr, so that it is closed once, here, where
    // its status can be returned. The deleter covers an exception while reading.
    return pclose(pipe.release());
}

// Single quotes keep the shell from splitting or expanding the path, as long as the path has no
// single quote of its own.
std::string quoted(const fs::path &p)
{
    return "'" + p.string() + "'";
}

// A copy of the probe program, optionally reworked by objcopy.
fs::path probeCopy(const TempFolder &folder, const std::string &name,
                   const std::string &objcopyArguments = {})
{
    fs::path copy = folder / name;
    fs::copy_file(QUIFFLE_VERSION_PROBE, copy);
    // objcopy gets a single file name and so rewrites the copy in place; the built probe stays as
    // it was. A failed run is reported, and the copy is still returned.
    if (!objcopyArguments.empty()) {
        EXPECT_EQ(run("objcopy " + objcopyArguments + " " + quoted(copy) + " 2>&1"), 0);
    }
    return copy;
}

std::string captionOf(const fs::path &program)
{
    std::string out;
    EXPECT_EQ(run(quoted(program), &out), 0);
    // puts() ends the caption with a newline, which the expected texts don't have.
    if (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

// The record's bytes for four numbers, as the build writes them.
std::string recordBytes(int major, int minor, int release, int build)
{
    std::string bytes(VersionRecordMark.begin(), VersionRecordMark.end());
    // Each number takes two bytes, low byte first: 4660 is 0x1234 and becomes 0x34 0x12. Numbers
    // must lie between 0 and 65535 to fit.
    for (int n : {major, minor, release, build}) {
        bytes += static_cast<char>(n & 0xFF);
        bytes += static_cast<char>(n >> 8);
    }
    return bytes;
}

std::string versionOf(const VersionNumbers &v)
{
    return "Version " + std::to_string(v[0]) + "." + std::to_string(v[1]) + " Release " +
           std::to_string(v[2]) + "." + std::to_string(v[3]);
}

TEST(VersionRecord, TheBuiltProgramCarriesTheProjectVersion)
{
    EXPECT_EQ(readVersionRecord(QUIFFLE_VERSION_PROBE), projectVersion);
    TempFolder folder;
    EXPECT_EQ(captionOf(probeCopy(folder, "probe")), versionOf(projectVersion));
}

TEST(VersionRecord, ACopyWithTheRecordStrippedHasNoVersion)
{
    TempFolder folder;
    const fs::path stripped =
        probeCopy(folder, "stripped", std::string("--remove-section=") + VersionSectionName);
    EXPECT_EQ(readVersionRecord(stripped.string()), std::nullopt);
    EXPECT_EQ(captionOf(stripped), "Version number not available.");
}

TEST(VersionRecord, ARecordOfOneZeroOneOneGivesItsCaption)
{
    TempFolder folder;
    writeFile(folder / "record", recordBytes(1, 0, 1, 1));
    const fs::path changed = probeCopy(folder, "changed",
                                       std::string("--update-section ") + VersionSectionName + "=" +
                                           quoted(folder / "record"));
    EXPECT_EQ(readVersionRecord(changed.string()), (VersionNumbers{1, 0, 1, 1}));
    EXPECT_EQ(captionOf(changed), "Version 1.0 Release 1.1");
}

TEST(VersionRecord, LargeNumbersUseAllSixteenBits)
{
    TempFolder folder;
    // 65535 fills both bytes, 256 has a bit in the high byte only, and the two bytes of 4660
    // differ, so swapping them would give 13330.
    writeFile(folder / "record", recordBytes(65535, 256, 4660, 1));
    const fs::path changed = probeCopy(folder, "changed",
                                       std::string("--update-section ") + VersionSectionName + "=" +
                                           quoted(folder / "record"));
    EXPECT_EQ(readVersionRecord(changed.string()), (VersionNumbers{65535, 256, 4660, 1}));
}

TEST(VersionRecord, FilesWithoutAnIntactRecordHaveNoVersion)
{
    TempFolder folder;
    const std::string program = contentsOf(QUIFFLE_VERSION_PROBE);
    std::string wrongMark = program;
    const std::string record =
        recordBytes(projectVersion[0], projectVersion[1], projectVersion[2], projectVersion[3]);
    // The search takes in the numbers behind the mark, so a mark standing alone elsewhere in the
    // program doesn't match.
    const std::size_t at = wrongMark.find(record);
    ASSERT_NE(at, std::string::npos);
    wrongMark[at] = 'X';
    std::string tableBeyondTheEnd = program;
    // The field has eight bytes, lowest first, so index 7 is the top one: the offset becomes at
    // least 0x7F00000000000000, yet stays positive as a signed number.
    tableBeyondTheEnd[0x28 + 7] = 0x7F; // the section table's offset, far past the end

    // The literal of the ELF mark is split in two because the E would otherwise be read as one
    // more hex digit of the escape.
    const struct
    {
        const char *name;
        std::string bytes;
    } rows[] = {
        {"empty file", ""},
        {"a text file", "Once upon a time\n"},
        {"only the ELF mark", "\x7F"
                              "ELF"},
        {"the first 100 bytes", program.substr(0, 100)},
        {"cut before its section table", program.substr(0, program.size() / 2)},
        {"section table beyond the end", tableBeyondTheEnd},
        {"record with a wrong mark", wrongMark},
    };
    for (const auto &row : rows) {
        writeFile(folder / "file", row.bytes);
        EXPECT_EQ(readVersionRecord((folder / "file").string()), std::nullopt) << row.name;
    }
    EXPECT_EQ(readVersionRecord((folder / "missing").string()), std::nullopt);
    EXPECT_EQ(readVersionRecord(folder.path().string()), std::nullopt) << "a folder";
}

TEST(VersionRecord, AProgramWithoutTheRecordReportsZeros)
{
    // This test program is linked without the record.
    int major = 9, minor = 9, release = 9, build = 9;
    // The nines set above show that the call itself writes the zeros when it fails.
    EXPECT_FALSE(GetVersionNumbers(major, minor, release, build));
    EXPECT_EQ((std::array{major, minor, release, build}), (std::array{0, 0, 0, 0}));
    EXPECT_EQ(VersionText().toStdString(), "Version number not available.");
}

} // namespace
