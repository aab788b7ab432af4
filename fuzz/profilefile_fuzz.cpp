// The settings file on any bytes: every key reads without fault within the length
// limit, without splitting a UTF-8 character; a value written reads back as
// written (trimmed, one pair of quotes removed) and leaves every other key as it
// was; a value that cannot be stored leaves the file untouched.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include "core/settings/profilefile.h"
#include "core/text/textfile.h"
#include "fuzz/check.h"

using namespace quiffle;
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> sections{"Main", "Other"};
constexpr std::array<std::string_view, 5> keys{"InFileName", "ReOpenList", "reopenlist", "a", "[x"};

// One file for the whole run, in a folder of its own that is removed at exit. The
// folder's name is never freed, so the exit handler can still use it.
const fs::path &profilePath()
{
    static const fs::path *const folder = [] {
        std::string pattern = (fs::temp_directory_path() / "profile-fuzz-XXXXXX").string();
        FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        return new fs::path(pattern);
    }();
    static const fs::path *const path = [] {
        std::atexit([] { fs::remove_all(*folder); });
        return new fs::path(*folder / "quiffle.ini");
    }();
    return *path;
}

std::string fileBytes()
{
    std::ifstream in(profilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string_view unquoted(std::string_view s)
{
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

void checkLimited(const ProfileValue &value)
{
    FUZZ_CHECK(value.text.size() <= maxProfileValueLength);
    FUZZ_CHECK(!value.cut || value.text.size() + 3 >= maxProfileValueLength);
}

bool sameName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

using Values = std::array<ProfileValue, sections.size() * keys.size()>;

Values readAll(const ProfileFile &file)
{
    Values values;
    std::size_t i = 0;
    for (const std::string_view section : sections)
        for (const std::string_view key : keys) {
            values[i] = file.readValue(section, key, "default");
            checkLimited(values[i++]);
        }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t written = input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1);
    const std::string value = input.ConsumeRandomLengthString(3000);
    const std::string contents = input.ConsumeRemainingBytesAsString();
    {
        std::ofstream out(profilePath(), std::ios::binary | std::ios::trunc);
        out << contents;
    }
    ProfileFile file(profilePath());
    const Values before = readAll(file);

    const FileError error = file.write("Main", keys[written], value);
    if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos ||
        keys[written].front() == '[') {
        FUZZ_CHECK(error.kind == FileErrorKind::CannotWrite);
        FUZZ_CHECK(fileBytes() == contents);
        return 0;
    }
    FUZZ_CHECK(error.ok());
    const Values after = readAll(file);
    const std::string_view expected = unquoted(trimmed(value));
    for (std::size_t i = 0; i < after.size(); ++i) {
        const bool same = i < keys.size() && sameName(keys[i], keys[written]);
        if (same) {
            FUZZ_CHECK(after[i].text == expected.substr(0, after[i].text.size()));
            FUZZ_CHECK(after[i].cut == (expected.size() > maxProfileValueLength));
            if (isValidUtf8(expected))
                FUZZ_CHECK(isValidUtf8(after[i].text));
        } else {
            FUZZ_CHECK(after[i].text == before[i].text);
        }
    }
    return 0;
}
