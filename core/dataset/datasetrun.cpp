#include "core/dataset/datasetrun.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include "core/dataset/batch.h"
#include "core/dataset/recordreader.h"
#include "core/dataset/recordscrambler.h"

namespace quiffle::dataset {

namespace {

// Blank lines cost no output but their place in the batch.
constexpr std::size_t mostPiecesInBatch = 4096;

// What the batches in flight may hold together, whatever the number of threads.
constexpr std::size_t mostBytesInFlight = 16 << 20;
// A changed word's row in the key takes several times the word's own bytes.
constexpr std::size_t keyBytesPerByte = 8;

// Cuts the input into batches of about `bytes` of output: a record with many
// variants is cut into pieces that each make a range of them, so that no batch,
// however many variants a record has, grows past that by much more than one copy.
class BatchFiller
{
public:
    BatchFiller(const DatasetRun &run, RecordReader &reader, std::size_t bytes)
        : run_(run), reader_(reader), bytes_(bytes)
    {
    }

    // The first record, taken before the batches; it goes into the first one unless
    // it was a header.
    void hold(const ReadPiece &piece) { hold(piece, nextRecord_++); }

    // False when the input has ended and nothing is left.
    bool fill(Batch &batch)
    {
        std::size_t output = 0;
        while (output < bytes_ && batch.pieces.size() < mostPiecesInBatch) {
            if (!holding_) {
                ReadPiece piece;
                if (!reader_.next(piece))
                    break;
                if (!piece.isRecord) {
                    add(batch, piece.bytes, {0, 0, piece.line, 0, false, true, false, {}, 0, 0, 0});
                    output += piece.bytes.size();
                    continue;
                }
                hold(piece, nextRecord_++);
            }
            const std::size_t copy = std::max<std::size_t>(held_.bytes.size(), 1);
            const std::uint64_t room = std::max<std::uint64_t>((bytes_ - output) / copy, 1);
            Piece piece = held_.piece;
            piece.firstVariant = nextVariant_;
            piece.endVariant = std::min<std::uint64_t>(run_.variants, nextVariant_ + room);
            add(batch, held_.bytes, piece);
            output += (piece.endVariant - piece.firstVariant) * copy;
            nextVariant_ = piece.endVariant;
            if (nextVariant_ == run_.variants)
                holding_ = false;
        }
        return !batch.pieces.empty();
    }

private:
    struct Held
    {
        std::string bytes;
        Piece piece;
    };

    void hold(const ReadPiece &read, std::uint64_t record)
    {
        held_ = Held{std::string(read.bytes),
                     {0, 0, read.line, record, true, read.hasLineEnd, read.crlf, read.fault,
                      read.faultLine, 0, 0}};
        holding_ = true;
        nextVariant_ = 0;
    }

    static void add(Batch &batch, std::string_view bytes, Piece piece)
    {
        piece.offset = batch.input.size();
        piece.length = bytes.size();
        batch.input += bytes;
        batch.pieces.push_back(std::move(piece));
    }

    const DatasetRun &run_;
    RecordReader &reader_;
    std::size_t bytes_;
    std::uint64_t nextRecord_ = 0;
    Held held_{}; // the record whose variants are being handed out, while holding_
    bool holding_ = false;
    std::uint64_t nextVariant_ = 0;
};

// The threads, each with its own codec and scramble run, taking batches in turn; a
// run of one job without a watch scrambles each batch as it is handed in, on the
// caller's thread.
class Workers
{
public:
    Workers(unsigned count, const DatasetRun &run, const RecordFormat &format)
    {
        for (unsigned i = 0; i < count; ++i)
            scramblers_.push_back(std::make_unique<RecordScrambler>(run, format));
        if (count > 1 || run.watch)
            for (auto &scrambler : scramblers_)
                threads_.emplace_back([this, &scrambler] { work(*scrambler); });
    }
    ~Workers()
    {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        ready_.notify_all();
        for (std::thread &thread : threads_)
            thread.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

    void submit(Batch &batch)
    {
        if (threads_.empty()) {
            scramblers_.front()->scramble(batch);
            batch.done = true;
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back(&batch);
        }
        ready_.notify_one();
    }

    void wait(const Batch &batch)
    {
        if (threads_.empty())
            return;
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return batch.done; });
    }

    // Waits for the batch, a turn at most; whether it is done.
    bool waitFor(const Batch &batch, std::chrono::milliseconds turn)
    {
        std::unique_lock lock(mutex_);
        return done_.wait_for(lock, turn, [&] { return batch.done; });
    }

private:
    void work(RecordScrambler &scrambler)
    {
        for (;;) {
            Batch *batch = nullptr;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [&] { return stop_ || !queue_.empty(); });
                if (stop_)
                    return;
                batch = queue_.front();
                queue_.pop_front();
            }
            try {
                scrambler.scramble(*batch);
            } catch (...) {
                batch->error = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                batch->done = true;
            }
            done_.notify_all();
        }
    }

    std::vector<std::unique_ptr<RecordScrambler>> scramblers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable done_;
    std::deque<Batch *> queue_;
    bool stop_ = false;
};

// The batches written, kept for their memory.
class BatchPool
{
public:
    std::unique_ptr<Batch> take()
    {
        if (spare_.empty())
            return std::make_unique<Batch>();
        std::unique_ptr<Batch> batch = std::move(spare_.back());
        spare_.pop_back();
        batch->clear();
        return batch;
    }
    // One that a huge record made big is let go.
    void give(std::unique_ptr<Batch> batch, std::size_t batchBytes)
    {
        if (batch->input.capacity() + batch->output.capacity() + batch->keyRows.capacity() <=
            16 * std::max<std::size_t>(batchBytes, 1 << 16))
            spare_.push_back(std::move(batch));
    }

private:
    std::vector<std::unique_ptr<Batch>> spare_;
};

std::size_t batchBytes(const DatasetRun &run, std::size_t window)
{
    const std::size_t bytes = std::min(run.batchBytes, mostBytesInFlight / window);
    return run.key ? std::max<std::size_t>(bytes / keyBytesPerByte, 1) : bytes;
}

// The input a batch's output comes from: each record once, however many variants.
std::uint64_t inputOf(const Batch &batch)
{
    std::uint64_t bytes = 0;
    for (const Piece &piece : batch.pieces)
        bytes += piece.firstVariant == 0 ? piece.length : 0;
    return bytes;
}

// Waits for the batch; with a watch, looking in every turn. False: the watch stops
// the run.
bool waitFor(const Batch &batch, Workers &workers, const DatasetRun &run, std::uint64_t written)
{
    if (!run.watch) {
        workers.wait(batch);
        return true;
    }
    while (!workers.waitFor(batch, run.watch->turn()))
        if (!run.watch->carryOn(written))
            return false;
    return true;
}

// Writes a batch done; false when it holds a record that stops the run.
bool write(const Batch &batch, const DatasetRun &run, DatasetOutput &output, DatasetResult &result)
{
    if (batch.error)
        std::rethrow_exception(batch.error);
    output.write(batch.output);
    if (run.key)
        output.writeKey(batch.keyRows);
    result.counts += batch.counts;
    if (batch.fault.empty())
        return true;
    result.stop = DatasetResult::Stop::badRecord;
    result.message = batch.fault;
    return false;
}

// The first record, before anything is written: a header to take in, or the check
// of the names asked for. Blank lines before it go into `head`.
bool takeFirstRecord(RecordFormat &format, RecordReader &reader, BatchFiller &filler,
                     std::string &head, DatasetResult &result)
{
    ReadPiece piece;
    bool found = false;
    while ((found = reader.next(piece)) && !piece.isRecord)
        head += piece.bytes;
    if (!found)
        return true;
    FirstRecordProblem problem;
    if (format.hasHeader() && !piece.fault.empty())
        problem = {false, piece.fault};
    else
        problem = format.takeFirstRecord(piece.bytes, head);
    if (!problem.message.empty()) {
        result.stop = problem.usage ? DatasetResult::Stop::usage : DatasetResult::Stop::badRecord;
        result.message = problem.usage
                             ? problem.message
                             : faultMessage(piece.line + piece.faultLine, problem.message);
        return false;
    }
    if (!format.hasHeader())
        filler.hold(piece);
    return true;
}

} // namespace

DatasetCounts &DatasetCounts::operator+=(const DatasetCounts &other)
{
    if (skipped == 0)
        firstSkippedLine = other.firstSkippedLine;
    records += other.records;
    skipped += other.skipped;
    withoutStrings += other.withoutStrings;
    strings += other.strings;
    words += other.words;
    wordsChanged += other.wordsChanged;
    if (seen && other.seen)
        seen->merge(*other.seen);
    else if (other.seen)
        seen = other.seen;
    return *this;
}

DatasetResult runDataset(const DatasetRun &run, RecordFormat &format, DatasetInput &input,
                         DatasetOutput &output)
{
    const unsigned jobs = std::max(run.jobs, 1u);
    // Enough batches that no thread waits for the writer, as long as one is slow.
    const std::size_t window = jobs == 1 ? 1 : 2 * std::size_t{jobs};
    DatasetResult result;
    const std::unique_ptr<RecordSplitter> splitter = format.splitter();
    RecordReader reader(input, *splitter);
    const std::size_t bytes = batchBytes(run, window);
    BatchFiller filler(run, reader, bytes);
    std::string head;
    if (!takeFirstRecord(format, reader, filler, head, result))
        return result;
    output.write(head);

    // Declared before the threads, so that they have stopped before these go.
    std::deque<std::unique_ptr<Batch>> flight;
    BatchPool pool;
    Workers workers(jobs, run, format);
    std::uint64_t written = 0; // the input whose output is written
    for (bool more = true;;) {
        while (more && flight.size() < window) {
            std::unique_ptr<Batch> batch = pool.take();
            more = filler.fill(*batch);
            if (!more)
                break;
            workers.submit(*batch);
            flight.push_back(std::move(batch));
        }
        if (flight.empty())
            return result;
        if (!waitFor(*flight.front(), workers, run, written)) {
            result.stop = DatasetResult::Stop::stopped;
            return result;
        }
        if (!write(*flight.front(), run, output, result))
            return result;
        written += inputOf(*flight.front());
        pool.give(std::move(flight.front()), bytes);
        flight.pop_front();
        if (run.watch && !run.watch->carryOn(written)) {
            result.stop = DatasetResult::Stop::stopped;
            return result;
        }
    }
}

unsigned availableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return static_cast<unsigned>(std::max(CPU_COUNT(&set), 1));
    return static_cast<unsigned>(std::max(sysconf(_SC_NPROCESSORS_ONLN), 1L));
}

} // namespace quiffle::dataset
