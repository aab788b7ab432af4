// A batch of records as the reader cut them, and what a thread made of them: the
// unit that threads take, and that is written in the order it was read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "core/dataset/datasetrun.h"

namespace quiffle::dataset {

struct Piece
{
    std::size_t offset; // its bytes in the batch's input
    std::size_t length;
    std::uint64_t line;   // 1-based, where it starts
    std::uint64_t record; // 0-based; meaningless for a blank line
    bool isRecord;
    bool hasLineEnd;
    bool crlf;         // the line end the lines before it had, for copies of one that has none
    std::string fault; // the splitter could not cut it as a record
    std::size_t faultLine;
    // The record's variants this piece makes: a record with many is cut into pieces.
    std::uint64_t firstVariant;
    std::uint64_t endVariant;
};

struct Batch
{
    std::string input;
    std::vector<Piece> pieces;

    std::string output;
    std::string keyRows;
    DatasetCounts counts;
    std::string fault; // the first record that stops the run, with its line
    std::exception_ptr error;
    bool done = false;

    // Empties it for the next records, keeping the memory it has.
    void clear()
    {
        input.clear();
        pieces.clear();
        output.clear();
        keyRows.clear();
        counts = {};
        fault.clear();
        error = nullptr;
        done = false;
    }
};

// "line N: fault", or "line N, column M: fault".
std::string faultMessage(std::uint64_t line, const std::string &fault);

} // namespace quiffle::dataset
