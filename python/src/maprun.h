// Scrambler.map(): records taken from any iterable a batch at a time, each record's
// variants scrambled from their derived seeds on the pool's threads while the
// calling thread makes the results of the batch before, handed out in input order.
// Whatever the number of threads, record r's variant v is scrambled from
// derivedSeed(seed, r, v) and nothing else.
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "core/engine/scramblerun.h"
#include "options.h"
#include "pool.h"
#include "texts.h"

namespace quiffle::python {

class MapRun
{
public:
    // `jobs` threads scramble: one is the caller's own, more are workers beside it.
    MapRun(pybind11::object scrambler, pybind11::iterator texts, std::uint64_t variants,
           std::uint32_t seed, unsigned jobs);

    // The results of the next batch; empty after the last.
    pybind11::list nextBatch();

private:
    struct Record
    {
        TextIn text;
        std::uint64_t number; // in the iterable
    };
    struct Item
    {
        const Record *record;
        std::uint64_t variant;
        std::uint32_t seed;
    };
    // Where an item's output is: in the text of the thread that made it.
    struct Output
    {
        unsigned lane;
        std::size_t offset;
        std::size_t size;
    };
    struct Batch
    {
        // Shared with the next batch when a record's variants are split between them.
        std::vector<std::shared_ptr<Record>> records;
        std::vector<Item> items;
        std::vector<Output> outputs;
        // Each thread's outputs, one after another: memory a thread allocates is
        // also freed by it, as glibc's arenas want (a free from another thread
        // waits on the arena's lock).
        std::vector<std::string> laneTexts;
    };

    // Takes the next batch of records from the iterable; false when none is left.
    bool fill(Batch &batch);
    bool takeRecord();
    void start(Batch &batch);
    pybind11::list results(Batch &batch);

    pybind11::object scrambler_;
    std::shared_ptr<const Options> options_;
    pybind11::iterator texts_;
    std::uint64_t variants_;
    std::uint32_t seed_;
    unsigned jobs_;

    std::shared_ptr<Record> current_; // the record whose variants are being taken
    std::uint64_t nextVariant_ = 0;
    std::uint64_t taken_ = 0;
    bool exhausted_ = false;
    bool failed_ = false;
    std::exception_ptr pending_;

    Batch ready_;  // scrambled, its results to be made
    Batch flying_; // being scrambled
    bool inFlight_ = false;
    WorkerPool::Task task_;
    std::vector<std::unique_ptr<engine::ScrambleRun>> runs_;
    // Last, so that its threads are stopped before the batches they work on go.
    std::unique_ptr<WorkerPool> pool_;
};

void bindMapRun(pybind11::module_ &module);

} // namespace quiffle::python
