// The table as a workbook through libxlsxwriter, which writes only to a named file:
// it goes into a private folder of its own, is read back and removed, and the
// caller writes the bytes where they belong as every other file is written.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <xlsxwriter.h>

#include "core/files/filereader.h"
#include "core/stimuli/formats.h"

namespace quiffle::stimuli {

namespace {

using BytesResult = engine::Result<std::string>;

// A fixed creation time: the same table gives the same bytes.
constexpr std::time_t fixedCreationTime = 946684800; // 2000-01-01T00:00:00Z

class PrivateFolder
{
public:
    PrivateFolder()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quiffle-xlsx-XXXXXX";
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder &) = delete;
    PrivateFolder &operator=(const PrivateFolder &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

void writeRows(lxw_worksheet *sheet, const Table &table)
{
    for (std::size_t c = 0; c < table.header.size(); ++c)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), table.header[c].c_str(),
                               nullptr);
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 1);
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            const Cell &cell = table.rows[r][c];
            const auto column = static_cast<lxw_col_t>(c);
            if (cell.text.empty())
                continue;
            if (cell.number)
                worksheet_write_number(sheet, row, column, std::strtod(cell.text.c_str(), nullptr),
                                       nullptr);
            else
                worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
        }
    }
}

} // namespace

engine::Result<std::string> xlsxBytes(const Table &table)
{
    // A sheet holds 1,048,576 rows, the header among them.
    if (table.rows.size() >= 1048576)
        return BytesResult::failed("too many rows for a workbook sheet");
    PrivateFolder folder;
    if (folder.path().empty())
        return BytesResult::failed("cannot make a temporary folder for the workbook");
    const std::string file = folder.path() + "/list.xlsx";
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char *>(folder.path().c_str());
    lxw_workbook *book = workbook_new_opt(file.c_str(), &options);
    if (!book)
        return BytesResult::failed("cannot start the workbook");
    lxw_doc_properties properties{};
    properties.created = fixedCreationTime;
    workbook_set_properties(book, &properties);
    lxw_worksheet *sheet = workbook_add_worksheet(book, "conditions");
    if (sheet)
        writeRows(sheet, table);
    const lxw_error closed = workbook_close(book);
    if (!sheet || closed != LXW_NO_ERROR)
        return BytesResult::failed(std::string("cannot make the workbook: ") +
                                   lxw_strerror(closed));
    FileRead read = readWholeFile(file);
    if (!read.error.ok())
        return BytesResult::failed("cannot read the workbook back: " + read.error.reason);
    return std::move(read.bytes);
}

} // namespace quiffle::stimuli
