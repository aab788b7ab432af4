/*
 * Reads CSV text into rows of strings and writes fields and rows back as CSV, leaving the quoting
 * rules to libcsv both ways. While parsing, libcsv hands over one field at a time and then the end
 * of the row; a Collector passed through its void pointer gathers them until parseCsv takes the
 * rows. Writing keeps no state and appends to the caller's string.
 */
#include "core/stimuli/csvtable.h"

#include <cstddef>

#include <csv.h>

namespace quiffle::stimuli {

namespace {

struct Collector
{
    std::vector<CsvRow> rows;
    CsvRow row;
};

void onField(void *data, std::size_t size, void *collector)
{
    auto &c = *static_cast<Collector *>(collector);
    c.row.emplace_back(static_cast<const char *>(data), size);
}

void onRowEnd(int, void *collector)
{
    auto &c = *static_cast<Collector *>(collector);
    // A moved-from row has unspecified content, so clear() is what makes it empty for the next
    // row's fields.
    c.rows.push_back(std::move(c.row));
    c.row.clear();
}

// Fields keep their spaces: a carried column comes out as it went in.
int noSpace(unsigned char)
{
    return 0;
}

std::size_t lineOf(std::string_view text, std::size_t offset)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        line += text[i] == '\n' ? 1 : 0;
    return line;
}

} // namespace

engine::Result<std::vector<CsvRow>> parseCsv(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return engine::Result<std::vector<CsvRow>>::failed("not enough memory to read CSV");
    csv_set_space_func(&parser, noSpace);
    Collector collector;
    const std::size_t read =
        csv_parse(&parser, text.data(), text.size(), onField, onRowEnd, &collector);
    const bool cut = read != text.size();
    // csv_fini delivers a last row that has no line break after it, and under CSV_STRICT_FINI it
    // fails while a quote is still open. After a parse that stopped early it is not called.
    const bool unclosed = !cut && csv_fini(&parser, onField, onRowEnd, &collector) != 0;
    csv_free(&parser);
    if (cut)
        return engine::Result<std::vector<CsvRow>>::failed(
            "malformed CSV at line " + std::to_string(lineOf(text, read)) +
            ": a quote inside a field that is not quoted, or text after a closing quote");
    if (unclosed)
        return engine::Result<std::vector<CsvRow>>::failed(
            "malformed CSV: a quoted field is not closed before the end");
    return std::move(collector.rows);
}

void appendCsvField(std::string &out, std::string_view field)
{
    const bool plain = field.find_first_of(",\"\r\n") == std::string_view::npos &&
                       (field.empty() || (field.front() != ' ' && field.back() != ' '));
    if (plain) {
        out += field;
        return;
    }
    // csv_write quotes the whole field and doubles the quotes inside it.
    std::string quoted(field.size() * 2 + 2, '\0');
    // Two bytes a character and two outer quotes are the most it can take: a"b gets 8 bytes and
    // uses 6, and resize cuts the rest.
    quoted.resize(csv_write(quoted.data(), quoted.size(), field.data(), field.size()));
    out += quoted;
}

void appendCsvRow(std::string &out, const std::vector<std::string> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

} // namespace quiffle::stimuli
