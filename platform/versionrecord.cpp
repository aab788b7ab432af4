/*
 * Finds the version record inside an ELF executable and decodes its numbers. readLayout takes the
 * section table's place and shape from the file header, readSection decodes one table entry, and
 * readVersionRecord compares section names until the wanted one turns up, then hands its bytes to
 * decodeRecord. Reads go through ElfFile, which refuses ranges outside the file, and a malformed
 * file gives an empty result rather than an error.
 */
#include "versionrecord.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace quiffle {

namespace {

// The record is small and the section table sits near the end of the file, so the
// reader seeks to just the pieces it needs; every offset is checked against the size.
class ElfFile
{
public:
    explicit ElfFile(const std::string &path) : in_(path, std::ios::binary)
    {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<std::uint64_t>(std::max<std::streamoff>(0, in_.tellg()));
        }
    }

    // Subtracting avoids the overflow that offset + count could bring, and the first test keeps
    // the subtraction from going below zero. In a file of 100 bytes, offset 90 with count 20 is
    // refused because 20 > 10. The check also bounds the buffer by the file's size.
    bool read(std::uint64_t offset, std::size_t count, std::vector<unsigned char> &out)
    {
        if (!in_ || offset > size_ || count > size_ - offset)
            return false;
        out.resize(count);
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char *>(out.data()), static_cast<std::streamsize>(count));
        return static_cast<std::size_t>(in_.gcount()) == count;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// Reads an unsigned number of `width` bytes in the file's byte order.
std::uint64_t number(const std::vector<unsigned char> &bytes, std::size_t at, std::size_t width,
                     bool bigEndian)
{
    // Takes the most significant byte first in either order: the little-endian bytes 34 12 give
    // 0x12, then 0x1234. The caller must make sure that at + width stays within bytes.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const unsigned char b = bytes[at + (bigEndian ? i : width - 1 - i)];
        value = (value << 8) | b;
    }
    return value;
}

struct Section
{
    // Counted from the start of the name table, not of the file.
    std::uint64_t nameOffset = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint64_t type = 0;
};

struct Layout
{
    bool wide = false; // 64-bit
    bool bigEndian = false;
    std::uint64_t tableOffset = 0;
    std::size_t entrySize = 0;
    std::size_t count = 0;
    // Index of the section that holds the names of the sections.
    std::size_t namesIndex = 0;
};

std::optional<Layout> readLayout(ElfFile &file)
{
    std::vector<unsigned char> h;
    constexpr unsigned char elfMark[] = {0x7F, 'E', 'L', 'F'};
    // 64 bytes cover the header of both classes; a shorter file is refused.
    if (!file.read(0, 64, h) || !std::equal(std::begin(elfMark), std::end(elfMark), h.begin()))
        return std::nullopt;
    Layout l;
    l.wide = h[4] == 2;
    l.bigEndian = h[5] == 2;
    if ((h[4] != 1 && h[4] != 2) || (h[5] != 1 && h[5] != 2))
        return std::nullopt;
    l.tableOffset = number(h, l.wide ? 0x28 : 0x20, l.wide ? 8 : 4, l.bigEndian);
    // Three two-byte fields lie side by side here: entry size, entry count and names index, at
    // 0x3A, 0x3C and 0x3E in a 64-bit file.
    const std::size_t at = l.wide ? 0x3A : 0x2E;
    l.entrySize = number(h, at, 2, l.bigEndian);
    l.count = number(h, at + 2, 2, l.bigEndian);
    l.namesIndex = number(h, at + 4, 2, l.bigEndian);
    // The smallest entry that holds the fields readSection takes at fixed offsets. Larger entries
    // are accepted, and the names index test also turns away an empty table.
    const std::size_t needed = l.wide ? 0x40 : 0x28;
    if (l.entrySize < needed || l.namesIndex >= l.count)
        return std::nullopt;
    return l;
}

std::optional<Section> readSection(ElfFile &file, const Layout &l, std::size_t index)
{
    std::vector<unsigned char> e;
    // Steps by the file's own entry size: with 64-byte entries, index 3 starts 192 bytes into the
    // table.
    if (!file.read(l.tableOffset + index * l.entrySize, l.entrySize, e))
        return std::nullopt;
    const std::size_t w = l.wide ? 8 : 4;
    Section s;
    s.nameOffset = number(e, 0, 4, l.bigEndian);
    s.type = number(e, 4, 4, l.bigEndian);
    s.offset = number(e, l.wide ? 0x18 : 0x10, w, l.bigEndian);
    s.size = number(e, l.wide ? 0x20 : 0x14, w, l.bigEndian);
    return s;
}

std::optional<VersionNumbers> decodeRecord(const std::vector<unsigned char> &bytes)
{
    if (bytes.size() != VersionRecordSize ||
        !std::equal(VersionRecordMark.begin(), VersionRecordMark.end(), bytes.begin()))
        return std::nullopt;
    VersionNumbers numbers{};
    // The numbers follow one another from byte 4, two bytes each, at 4, 6 and so on. They are
    // little-endian whatever byte order the ELF header declares.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = static_cast<int>(number(bytes, 4 + 2 * i, 2, false));
    return numbers;
}

} // namespace

std::optional<VersionNumbers> readVersionRecord(const std::string &path)
{
    constexpr std::uint64_t noBits = 8; // a section that takes no room in the file
    ElfFile file(path);
    const std::optional<Layout> layout = readLayout(file);
    if (!layout)
        return std::nullopt;
    const std::optional<Section> names = readSection(file, *layout, layout->namesIndex);
    std::vector<unsigned char> nameTable;
    if (!names || !file.read(names->offset, names->size, nameTable))
        return std::nullopt;
    const std::string_view wanted(VersionSectionName);
    for (std::size_t i = 0; i < layout->count; ++i) {
        const std::optional<Section> s = readSection(file, *layout, i);
        // An entry that cannot be used is skipped, so it does not hide a good record later in the
        // table.
        if (!s || s->nameOffset >= nameTable.size() || s->type == noBits)
            continue;
        const auto first = nameTable.begin() + static_cast<std::ptrdiff_t>(s->nameOffset);
        // The search ends at the table's end, so a last name without its closing zero is still
        // read within bounds.
        const std::string name(first, std::find(first, nameTable.end(), 0));
        if (name != wanted)
            continue;
        std::vector<unsigned char> record;
        // The first section with the wanted name settles the result; one of the wrong size ends
        // the search. The size is compared before anything is read.
        if (s->size != VersionRecordSize || !file.read(s->offset, s->size, record))
            return std::nullopt;
        return decodeRecord(record);
    }
    return std::nullopt;
}

std::optional<VersionNumbers> runningVersionRecord()
{
    // The kernel's link to the running program's file keeps working even when the
    // file has been replaced or removed since the program started.
    return readVersionRecord("/proc/self/exe");
}

} // namespace quiffle
