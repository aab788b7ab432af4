// A dataset's format as the record pipeline sees it: a splitter that finds where one
// record ends and the next begins, and a codec that lists a record's strings to
// scramble (their bytes and their decoded text) and writes a string back in the
// record's own syntax. The engine only ever sees the decoded strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quiffle::dataset {

// One string of a record to scramble.
struct TargetString
{
    std::string field; // its name in the key: a path with array indexes, or a column's name
    std::size_t begin; // its bytes in the record, quotes and escapes included
    std::size_t end;
    std::string_view text; // decoded, what the words are found in: valid until the
                           // codec reads the next record
};

struct RecordTargets
{
    std::vector<TargetString> strings; // in the order they stand in the record
    std::size_t variantAt = 0;         // where a variant's own fields are written
    bool variantNeedsSeparator = true; // false: they are the first thing there
    std::size_t missingFields = 0;     // a short row's, written empty before them
};

// Where the next record ends, as the splitter sees the input.
struct Cut
{
    std::size_t length = 0;    // 0: more input is needed to tell
    bool record = true;        // false: a blank line, copied as it is
    std::size_t lines = 0;     // the line ends it holds
    std::string fault;         // a record that cannot be read as one (cut where the input
                               // lets the run go on); empty when it can
    std::size_t faultLine = 0; // the line ends before the fault, from the record's start
};

class RecordSplitter
{
public:
    virtual ~RecordSplitter() = default;
    // `pending` starts where the next record does and holds all the input read
    // since; `atEnd`: no more will come. Called again with the same start and more
    // input after a Cut of length 0.
    virtual Cut next(std::string_view pending, bool atEnd) = 0;
};

// Reads and writes the records of one run: each thread has its own.
class RecordCodec
{
public:
    virtual ~RecordCodec() = default;
    // The record's strings to scramble; false, with `fault` saying why, when the
    // record cannot be read.
    virtual bool read(std::string_view record, RecordTargets &targets, std::string &fault) = 0;
    // Appends a scrambled string in the syntax its original had.
    virtual void write(std::string_view record, const TargetString &target, std::string_view text,
                       std::string &out) const = 0;
    // Appends a variant's number and seed as the format adds them.
    virtual void writeVariant(const RecordTargets &targets, std::uint64_t variant,
                              std::uint32_t seed, std::string &out) const = 0;
};

// Why the first record stops a run before anything is written.
struct FirstRecordProblem
{
    bool usage = false; // true: the command line must change (exit status 2)
    std::string message;
};

class RecordFormat
{
public:
    virtual ~RecordFormat() = default;
    virtual std::unique_ptr<RecordSplitter> splitter() const = 0;
    // Whether the first record is a header, written once and not scrambled.
    virtual bool hasHeader() const = 0;
    // Takes the first record (the header, or the first record of data) before any
    // other, and appends the header as it is written; a problem stops the run.
    virtual FirstRecordProblem takeFirstRecord(std::string_view record, std::string &header) = 0;
    // One for each thread, after takeFirstRecord().
    virtual std::unique_ptr<RecordCodec> codec() const = 0;
};

} // namespace quiffle::dataset
