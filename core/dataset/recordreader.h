// The input cut into records and blank lines, one after another, in blocks read as
// they are needed: it holds one block and the record that runs on past it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/dataset/datasetrun.h"

namespace quiffle::dataset {

struct ReadPiece
{
    std::string_view bytes; // valid until the next call
    bool isRecord = true;
    bool hasLineEnd = true;
    bool crlf = false; // the last line end so far was CR LF
    std::uint64_t line = 1;
    std::string fault;
    std::size_t faultLine = 0;
};

class RecordReader
{
public:
    RecordReader(DatasetInput &input, RecordSplitter &splitter) : input_(input), splitter_(splitter)
    {
    }

    // False at the end of the input.
    bool next(ReadPiece &piece);

private:
    DatasetInput &input_;
    RecordSplitter &splitter_;
    std::string buffer_;
    std::size_t start_ = 0; // where the next piece starts in buffer_
    bool atEnd_ = false;
    std::uint64_t line_ = 1;
    bool crlf_ = false;
};

} // namespace quiffle::dataset
