/*
 * Reads CSV rows as records and lets the fields of chosen columns be replaced. CsvSplitter cuts
 * rows out of a growing buffer, with line breaks inside quotes left in the row. CsvFormat takes
 * the header row, from which it learns the names, settles the columns and writes the header out
 * again, with two more fields when variants are wanted. CsvCodec then finds the chosen fields of
 * each row and writes their replacements. The header has to be taken before a codec reads rows,
 * since the codec works from the names and columns found there.
 */
#include "core/dataset/csvformat.h"

#include <algorithm>
#include <optional>

#include <csv.h>

#include "core/dataset/csvrow.h"
#include "core/text/utf8.h"

namespace quiffle::dataset {

namespace {

constexpr char quote = '"';

// Counts an LF, a CR LF and a lone CR as one line end each; a CR at the very end counts as a lone
// one.
std::size_t lineEndsIn(std::string_view bytes)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++count;
    return count;
}

// A CSV field as RFC 4180 writes it: quoted when it must be, or when its original was.
void appendField(std::string &out, std::string_view text, char delimiter, bool quoted)
{
    // With a comma as delimiter, the text 5" wide comes out as "5"" wide", and a,b as "a,b". Text
    // with none of these characters is quoted only if the caller asks for it.
    quoted = quoted || text.find_first_of(std::string{quote, delimiter, '\r', '\n'}) !=
                           std::string_view::npos;
    if (!quoted) {
        out += text;
        return;
    }
    out += quote;
    for (const char c : text) {
        if (c == quote)
            out += quote;
        out += c;
    }
    out += quote;
}

// Finds where each record ends, quoted line breaks included: the library is handed
// the input up to each quote and line break, and says when a row has ended.
class CsvSplitter : public RecordSplitter
{
public:
    explicit CsvSplitter(char delimiter) : parser_(delimiter) {}

    // While the cuts come back empty, the caller is expected to call again with the same bytes and
    // more after them: fed_, rowEnd_ and faultAt_ are offsets from the start of pending that are
    // kept between calls. A finished cut clears this progress for the next row. At the start of a
    // row pending must not be empty, since its first byte is looked at.
    Cut next(std::string_view pending, bool atEnd) override
    {
        if (faultAt_)
            return skipLine(pending, atEnd);
        // A line break where a row would start is a blank line: it is cut as no record and the
        // parser never sees it.
        if (fed_ == 0 && !ended_ && (pending.front() == '\r' || pending.front() == '\n'))
            return lineEnd(pending, 0, atEnd, false);
        while (!ended_) {
            // Each piece fed ends just after a quote or line break, so when the parser says the
            // row has ended, the byte that ended it is at stop - 1. For a,b and a line feed, stop
            // is 4 and rowEnd_ is 3. A line break inside quotes does not end the row, and the
            // search goes on after it.
            const std::size_t special = pending.find_first_of("\"\r\n", fed_);
            const std::size_t stop =
                special == std::string_view::npos ? pending.size() : special + 1;
            if (!parser_.feed(pending.substr(fed_, stop - fed_))) {
                // consumed() counts within the piece just fed, so fed_ is added to get an offset
                // into pending.
                faultAt_ = fed_ + parser_.consumed();
                return skipLine(pending, atEnd);
            }
            fed_ = stop;
            if (parser_.rowEnded()) {
                ended_ = true;
                rowEnd_ = stop - 1;
            } else if (special == std::string_view::npos) {
                // Everything pending has been fed by now; the next call goes on at fed_ with the
                // new bytes.
                if (!atEnd)
                    return {};
                return lastRow(pending);
            }
        }
        // When lineEnd() has to wait for the byte after a CR, ended_ stays set and the next call
        // comes straight back here without feeding the row twice.
        return lineEnd(pending, rowEnd_, atEnd, true);
    }

private:
    // The row's line end at `at`: a line feed after a carriage return belongs to it.
    Cut lineEnd(std::string_view pending, std::size_t at, bool atEnd, bool record)
    {
        std::size_t length = at + 1;
        if (pending[at] == '\r') {
            // A CR as the last byte may be half of a CR LF. Nothing is reset on this return, so
            // the same line end is tried again when more input is there.
            if (length == pending.size() && !atEnd)
                return {};
            if (length < pending.size() && pending[length] == '\n')
                ++length;
        }
        fed_ = 0;
        ended_ = false;
        return {length, record, lineEndsIn(pending.substr(0, length)), {}, 0};
    }

    // The input ends inside a row.
    Cut lastRow(std::string_view pending)
    {
        // A last row without a line break is still a record. If its quote was left open, the cut
        // takes all the remaining input and carries a fault.
        const bool closed = parser_.finish();
        fed_ = 0;
        Cut cut{pending.size(), true, lineEndsIn(pending), {}, 0};
        if (!closed)
            cut.fault = "a quoted field is not closed before the end of the input";
        return cut;
    }

    // A row the library cannot read ends, for the run to go on, at the next line feed.
    Cut skipLine(std::string_view pending, bool atEnd)
    {
        const std::size_t at = faultAt_.value_or(0);
        // The search starts at the fault, so line feeds earlier in the row, inside quoted fields,
        // do not end the skipped part. A lone CR does not end it either.
        const std::size_t lf = pending.find('\n', at);
        if (lf == std::string_view::npos && !atEnd)
            return {};
        const std::size_t length = lf == std::string_view::npos ? pending.size() : lf + 1;
        const std::string_view before = pending.substr(0, at);
        // With no line break before the fault, find_last_of() gives npos, and adding 1 wraps it to
        // 0. A fault at offset 5 is then column 6; with a line break at offset 2 it is column 3.
        const std::size_t lineStart = before.find_last_of("\r\n") + 1;
        Cut cut{length, true, lineEndsIn(pending.substr(0, length)),
                "column " + std::to_string(at - lineStart + 1) +
                    ": a quote is out of place (a field that holds quotes, delimiters or line "
                    "breaks is quoted whole, with its own quotes doubled)",
                lineEndsIn(before)};
        // The parser stopped in the middle of a row and must forget it before the next row is fed.
        parser_.reset();
        fed_ = 0;
        ended_ = false;
        faultAt_.reset();
        return cut;
    }

    CsvRowParser parser_;
    std::size_t fed_ = 0; // bytes of the pending row the library has had
    bool ended_ = false;  // the row has ended at rowEnd_, its line end still to be read
    std::size_t rowEnd_ = 0;
    std::optional<std::size_t> faultAt_;
};

class CsvCodec : public RecordCodec
{
public:
    CsvCodec(char delimiter, const std::vector<std::size_t> &columns,
             const std::vector<std::string> &names)
        : delimiter_(delimiter), parser_(delimiter), columns_(columns), names_(names)
    {
    }

    bool read(std::string_view record, RecordTargets &targets, std::string &fault) override
    {
        targets.strings.clear();
        targets.variantNeedsSeparator = true;
        if (!parser_.fields(record, row_)) {
            fault = "the row is not CSV";
            return false;
        }
        targets.variantAt = row_.end;
        // How many fields the row has fewer than the header; min() keeps a longer row from
        // wrapping below zero. Under a header of 5 names, a row of 3 fields gives 2 and a row of 7
        // gives 0.
        targets.missingFields = names_.size() - std::min(names_.size(), row_.fields.size());
        for (const std::size_t column : columns_) {
            // A short row may lack a chosen column; that is no fault, there is just nothing to
            // replace.
            if (column >= row_.fields.size())
                continue;
            const CsvField &field = row_.fields[column];
            // Only the chosen fields are checked, so other columns may hold bytes that are not
            // UTF-8.
            if (!isValidUtf8(field.text)) {
                fault = "the field of column \"" + names_[column] + "\" is not well-formed UTF-8";
                return false;
            }
            targets.strings.push_back({names_[column], field.begin, field.end, field.text});
        }
        return true;
    }

    void write(std::string_view record, const TargetString &target, std::string_view text,
               std::string &out) const override
    {
        appendField(out, text, delimiter_, record[target.begin] == quote);
    }

    // A short row is filled out with empty fields, so the variant's stand in their
    // columns.
    void writeVariant(const RecordTargets &targets, std::uint64_t variant, std::uint32_t seed,
                      std::string &out) const override
    {
        // With a comma, 2 missing fields, variant 3 and seed 77, this appends ,,,3,77 to the row.
        out.append(targets.missingFields, delimiter_);
        out.append(1, delimiter_).append(std::to_string(variant));
        out.append(1, delimiter_).append(std::to_string(seed));
    }

private:
    char delimiter_;
    CsvRowParser parser_;
    // These refer to the members of the CsvFormat that made the codec, which must outlive it.
    const std::vector<std::size_t> &columns_;
    const std::vector<std::string> &names_;
    CsvRow row_;
};

class CsvFormat : public RecordFormat
{
public:
    explicit CsvFormat(CsvSetup setup) : setup_(std::move(setup)) {}

    std::unique_ptr<RecordSplitter> splitter() const override
    {
        return std::make_unique<CsvSplitter>(setup_.delimiter);
    }
    bool hasHeader() const override { return true; }

    // Appends to names_ and columns_, so it is to be called once. An empty message means the
    // header was taken; otherwise the flag is true when the choice of columns is the problem and
    // false when the row cannot be read.
    FirstRecordProblem takeFirstRecord(std::string_view record, std::string &header) override
    {
        CsvRowParser parser(setup_.delimiter);
        CsvRow row;
        if (!parser.fields(record, row))
            return {false, "the header row is not CSV"};
        for (const CsvField &field : row.fields)
            names_.push_back(field.text);
        if (FirstRecordProblem problem = chooseColumns(); !problem.message.empty())
            return problem;
        // The header is copied up to the end of its last field, the two new names follow, and the
        // rest of the record, its line end, comes after them.
        header.append(record.substr(0, row.end));
        if (setup_.variantFields) {
            header += setup_.delimiter;
            appendField(header, setup_.variantField, setup_.delimiter, false);
            header += setup_.delimiter;
            appendField(header, setup_.seedField, setup_.delimiter, false);
        }
        header.append(record.substr(row.end));
        return {};
    }

    std::unique_ptr<RecordCodec> codec() const override
    {
        return std::make_unique<CsvCodec>(setup_.delimiter, columns_, names_);
    }

private:
    FirstRecordProblem chooseColumns();
    std::string columnList() const;

    CsvSetup setup_;
    std::vector<std::string> names_;
    std::vector<std::size_t> columns_; // 0-based, in the order they stand
};

// For a header of id and text this gives 1 "id", 2 "text", the numbers a user can pass as columns.
std::string CsvFormat::columnList() const
{
    std::string list;
    for (std::size_t i = 0; i < names_.size(); ++i)
        list += (i ? ", " : "") + std::to_string(i + 1) + " \"" + names_[i] + "\"";
    return list;
}

// A name the header holds is that column; otherwise a number counts from 1.
FirstRecordProblem CsvFormat::chooseColumns()
{
    if (setup_.columns.empty()) {
        // A header with a single column leaves no choice to make; with more the user has to name
        // one.
        if (names_.size() == 1) {
            columns_.push_back(0);
            return {};
        }
        return {true, "name the columns to scramble with --column=NAME|NUMBER; the header's "
                      "columns are " +
                          columnList()};
    }
    for (const std::string &wanted : setup_.columns) {
        // If the header repeats a name, the first column that has it is taken.
        std::size_t column = std::find(names_.begin(), names_.end(), wanted) - names_.begin();
        if (column == names_.size() && !wanted.empty() &&
            wanted.find_first_not_of("0123456789") == std::string::npos && wanted.size() < 10) {
            // At most nine digits get here, so stoul() cannot overflow. The number 2 gives index
            // 1; 0 wraps to a huge value, which the check below refuses like any number past the
            // last column.
            column = std::stoul(wanted) - 1;
        }
        if (column >= names_.size())
            return {true,
                    "the header has no column \"" + wanted + "\"; its columns are " + columnList()};
        columns_.push_back(column);
    }
    // Sorting makes the codec list its strings in the order they stand in the row. Repeats go
    // because one column can be asked for both by name and by number, and would otherwise be
    // listed twice.
    std::sort(columns_.begin(), columns_.end());
    columns_.erase(std::unique(columns_.begin(), columns_.end()), columns_.end());
    return {};
}

} // namespace

std::unique_ptr<RecordFormat> makeCsvFormat(CsvSetup setup)
{
    return std::make_unique<CsvFormat>(std::move(setup));
}

} // namespace quiffle::dataset
