// A dataset run: records read from an input, each scrambled in its variants, and
// written in input order to an output, on as many threads as asked, with the same
// bytes for every number of threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/dataset/recordformat.h"
#include "core/engine/recipe.h"
#include "core/engine/runnotice.h"
#include "core/engine/scramblerun.h"

namespace quiffle::dataset {

// Looks in on a run from the thread that called it, for a face that keeps its own
// work going meanwhile (the window's event loop): with a watch, every record is
// scrambled on the run's threads, never on the caller's.
class DatasetWatch
{
public:
    virtual ~DatasetWatch() = default;
    // How long the caller's thread waits for a batch before it looks in again.
    virtual std::chrono::milliseconds turn() const = 0;
    // Called after each batch written and, while the next one is not done, every
    // turn(); `inputBytes`: the input the output written so far comes from. False
    // stops the run after what is written: it returns Stop::stopped.
    virtual bool carryOn(std::uint64_t inputBytes) = 0;
};

struct DatasetRun
{
    engine::Recipe recipe;     // its seed (which it must have) is the run's, the records' own
                               // are derived from
    engine::Prepared prepared; // the recipe's lists and kept spans
    std::uint64_t variants = 1;
    bool variantFields = false; // each copy carries its variant's number and seed
    unsigned jobs = 1;
    bool skipBad = false;    // a record that cannot be read is copied and counted
    bool key = false;        // the changed words go to the key
    bool countWords = false; // the words and those changed are counted
    // The output one batch of records is cut at: what a thread takes at a time,
    // and with the number of threads what the run holds in memory.
    std::size_t batchBytes = std::size_t{256} << 10;
    DatasetWatch *watch = nullptr; // none: the caller's thread waits unseen
};

struct DatasetCounts
{
    std::uint64_t records = 0; // the header and blank lines are not records
    std::uint64_t skipped = 0; // could not be read, copied unchanged
    std::uint64_t firstSkippedLine = 0;
    std::uint64_t withoutStrings = 0; // held none of the strings named
    std::uint64_t strings = 0;        // scrambled, every variant counted
    std::uint64_t words = 0;          // when counted
    std::uint64_t wordsChanged = 0;
    // The strings scrambled, and what they came out as: why a run changed nothing.
    std::optional<engine::NoticeWatch> seen;

    DatasetCounts &operator+=(const DatasetCounts &other);
};

class DatasetInput
{
public:
    virtual ~DatasetInput() = default;
    // Up to buffer.size() bytes; 0 at the end.
    virtual std::size_t read(std::span<char> buffer) = 0;
};

class DatasetOutput
{
public:
    virtual ~DatasetOutput() = default;
    virtual void write(std::string_view bytes) = 0;
    virtual void writeKey(std::string_view rows) = 0;
};

struct DatasetResult
{
    enum class Stop { none, usage, badRecord, stopped };
    Stop stop = Stop::none;
    std::string message; // names the line and the fault
    DatasetCounts counts;
};

// Runs the records of `input` through `format`. Failures of the input or output
// (and running out of memory) are the exceptions they throw, after every thread
// has stopped.
DatasetResult runDataset(const DatasetRun &run, RecordFormat &format, DatasetInput &input,
                         DatasetOutput &output);

// The processors this process may run on: the number of threads a run takes by
// default.
unsigned availableProcessors();

} // namespace quiffle::dataset
