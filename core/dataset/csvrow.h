// libcsv, held for one reader: fed a piece at a time for the splitter, or a whole
// row for its fields and where each stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <csv.h>

namespace quiffle::dataset {

struct CsvField
{
    std::size_t begin; // its bytes in the row, quotes included
    std::size_t end;
    std::string text; // as the library decoded it
};

struct CsvRow
{
    std::vector<CsvField> fields;
    std::size_t end = 0; // where the row's line end starts (its length when it has none)
};

class CsvRowParser
{
public:
    explicit CsvRowParser(char delimiter);
    ~CsvRowParser();
    CsvRowParser(const CsvRowParser &) = delete;
    CsvRowParser &operator=(const CsvRowParser &) = delete;

    // Hands bytes on; false when the strict reading refuses them, after consumed()
    // of them. rowEnded(): the last piece ended a row (with its last byte).
    bool feed(std::string_view bytes);
    std::size_t consumed() const { return consumed_; }
    bool rowEnded() const { return rowEnded_; }
    // The input has ended; false when a quoted field is still open.
    bool finish();
    // Forgets a refused row.
    void reset();

    // The fields of one whole row with its line end, as the splitter cut it.
    bool fields(std::string_view record, CsvRow &row);

private:
    static void onField(void *text, std::size_t length, void *self);
    static void onRow(int terminator, void *self);
    void open();

    csv_parser parser_{};
    char delimiter_;
    std::size_t consumed_ = 0;
    bool rowEnded_ = false;
    CsvRow *row_ = nullptr;    // the row fields() fills
    std::size_t fieldEnd_ = 0; // where a field that ends in this piece ends
};

} // namespace quiffle::dataset
