/*
 * Runs libcsv in strict mode over CSV bytes, either in pieces through feed() and finish(), which
 * report only row ends, or over one whole row through fields(), which also records each field's
 * position and text. Both ways share one parser, so fields() must begin where no row is half read.
 */
#include "core/dataset/csvrow.h"

#include <new>

namespace quiffle::dataset {

namespace {

// Spaces around a field are part of it, as RFC 4180 has them.
int noSpace(unsigned char)
{
    return 0;
}

} // namespace

CsvRowParser::CsvRowParser(char delimiter) : delimiter_(delimiter)
{
    open();
}

CsvRowParser::~CsvRowParser()
{
    csv_free(&parser_);
}

void CsvRowParser::open()
{
    if (csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI) != 0)
        throw std::bad_alloc();
    // csv_init puts back libcsv's defaults, so the delimiter and the space test are set again
    // after each reset().
    csv_set_delim(&parser_, static_cast<unsigned char>(delimiter_));
    csv_set_space_func(&parser_, noSpace);
}

void CsvRowParser::reset()
{
    csv_free(&parser_);
    open();
}

void CsvRowParser::onField(void *text, std::size_t length, void *self)
{
    auto &parser = *static_cast<CsvRowParser *>(self);
    if (!parser.row_)
        return;
    std::vector<CsvField> &fields = parser.row_->fields;
    // The byte at the previous field's end is the delimiter: in a,"b" the fields span 0 to 1 and 2
    // to 5.
    const std::size_t begin = fields.empty() ? 0 : fields.back().end + 1;
    fields.push_back(
        {begin, parser.fieldEnd_, std::string(static_cast<const char *>(text), length)});
}

void CsvRowParser::onRow(int, void *self)
{
    static_cast<CsvRowParser *>(self)->rowEnded_ = true;
}

bool CsvRowParser::feed(std::string_view bytes)
{
    rowEnded_ = false;
    consumed_ = csv_parse(&parser_, bytes.data(), bytes.size(), onField, onRow, this);
    if (consumed_ == bytes.size())
        return true;
    if (csv_error(&parser_) == CSV_ENOMEM)
        throw std::bad_alloc();
    return false;
}

bool CsvRowParser::finish()
{
    rowEnded_ = false;
    const bool closed = csv_fini(&parser_, onField, onRow, this) == 0;
    if (!closed)
        reset();
    return closed;
}

bool CsvRowParser::fields(std::string_view record, CsvRow &row)
{
    row.fields.clear();
    row.end = record.size();
    row_ = &row;
    const char special[] = {'"', delimiter_, '\r', '\n', '\0'};
    bool ok = true;
    for (std::size_t at = 0; ok && at < record.size();) {
        const std::size_t found = record.find_first_of(special, at);
        const std::size_t stop = found == std::string_view::npos ? record.size() : found + 1;
        fieldEnd_ = stop - 1;
        ok = feed(record.substr(at, stop - at));
        at = stop;
        if (ok && rowEnded_) {
            // With CRLF the loop stops at the CR, so end is the CR's position and the LF is not
            // fed.
            row.end = stop - 1;
            break;
        }
    }
    if (ok && !rowEnded_) {
        // Without a line end the last field is reported only by csv_fini, so its end is set
        // beforehand.
        fieldEnd_ = record.size();
        ok = finish();
    } else if (!ok) {
        reset();
    }
    row_ = nullptr;
    return ok;
}

} // namespace quiffle::dataset
