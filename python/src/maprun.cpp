#include "maprun.h"

#include <algorithm>
#include <utility>

#include "core/engine/derivedseed.h"
#include "result.h"

namespace py = pybind11;

namespace quiffle::python {

namespace {

// A batch holds this many variants, or this many of their input bytes, whichever
// comes first: enough to keep every thread busy between two hand-overs, little
// enough that results come out steadily and memory stays bounded.
constexpr std::size_t batchItems = 4096;
constexpr std::size_t batchBytes = 8 << 20;

} // namespace

MapRun::MapRun(py::object scrambler, py::iterator texts, std::uint64_t variants, std::uint32_t seed,
               unsigned jobs)
    : scrambler_(std::move(scrambler)), options_(optionsOf(scrambler_)), texts_(std::move(texts)),
      variants_(variants), seed_(seed), jobs_(jobs)
{
}

bool MapRun::takeRecord()
{
    if (exhausted_)
        return false;
    PyObject *text = PyIter_Next(texts_.ptr());
    if (text == nullptr) {
        if (PyErr_Occurred() != nullptr)
            throw py::error_already_set();
        exhausted_ = true;
        return false;
    }
    const py::object owned = py::reinterpret_steal<py::object>(text);
    const std::string what = "record " + std::to_string(taken_);
    current_ = std::make_shared<Record>(Record{TextIn(owned, what.c_str()), taken_});
    ++taken_;
    return true;
}

bool MapRun::fill(Batch &batch)
{
    batch.records.clear();
    batch.items.clear();
    batch.outputs.clear();
    std::size_t bytes = 0;
    while (batch.items.size() < batchItems && bytes < batchBytes) {
        // A record that cannot be read fails the run where its results would be
        // due: the records before it come out first.
        try {
            if (nextVariant_ == 0 && !takeRecord())
                break;
        } catch (...) {
            pending_ = std::current_exception();
            break;
        }
        batch.records.push_back(current_);
        const Record &record = *current_;
        const std::size_t size = std::max<std::size_t>(record.text.bytes().size(), 1);
        while (nextVariant_ < variants_ && batch.items.size() < batchItems && bytes < batchBytes) {
            batch.items.push_back(
                {&record, nextVariant_, engine::derivedSeed(seed_, record.number, nextVariant_)});
            ++nextVariant_;
            bytes += size;
        }
        if (nextVariant_ == variants_)
            nextVariant_ = 0;
    }
    return !batch.items.empty();
}

void MapRun::start(Batch &batch)
{
    if (!pool_) {
        // A handful of texts needs no more threads than it has variants; one
        // thread is the caller's own.
        const std::size_t threads = std::min<std::size_t>(jobs_, batch.items.size());
        pool_ = std::make_unique<WorkerPool>(threads > 1 ? static_cast<unsigned>(threads) : 0);
        engine::Recipe recipe = options_->recipe;
        recipe.seed = seed_; // each item reseeds; a run without one would read the shared generator
        for (unsigned t = 0; t < pool_->lanes(); ++t)
            runs_.push_back(std::make_unique<engine::ScrambleRun>(recipe, options_->prepared));
    }
    batch.outputs.resize(batch.items.size());
    batch.laneTexts.resize(pool_->lanes());
    for (std::string &text : batch.laneTexts)
        text.clear();
    task_ = [this, &batch](unsigned lane, std::size_t i) {
        engine::ScrambleRun &run = *runs_[lane];
        const Item &item = batch.items[i];
        run.reseed(item.seed);
        const std::string made = run.scramble(item.record->text.bytes());
        std::string &text = batch.laneTexts[lane];
        batch.outputs[i] = {lane, text.size(), made.size()};
        text += made;
    };
    pool_->start(batch.items.size(), task_);
    inFlight_ = true;
}

py::list MapRun::results(Batch &batch)
{
    py::list made(batch.items.size());
    for (std::size_t i = 0; i < batch.items.size(); ++i) {
        const Item &item = batch.items[i];
        const Output &output = batch.outputs[i];
        py::object text = textOut(
            std::string_view(batch.laneTexts[output.lane]).substr(output.offset, output.size),
            item.record->text.isStr());
        made[i] = newResult(std::move(text), item.seed, item.variant, item.record->number,
                            item.record->text.object(), scrambler_);
    }
    return made;
}

py::list MapRun::nextBatch()
{
    // After a failure (an interrupt among them) the run is over, as a generator
    // is after it raised.
    if (failed_)
        return py::list();
    try {
        if (!inFlight_ && !pending_ && fill(flying_))
            start(flying_);
        if (!inFlight_) {
            if (pending_)
                std::rethrow_exception(std::exchange(pending_, nullptr));
            return py::list();
        }
        pool_->wait();
        inFlight_ = false;
        std::swap(ready_, flying_);
        // With workers, the next batch is scrambled while this one's results are made.
        if (pool_->lanes() > 1 && !pending_ && fill(flying_))
            start(flying_);
        return results(ready_);
    } catch (...) {
        failed_ = true;
        throw;
    }
}

void bindMapRun(py::module_ &module)
{
    py::class_<MapRun>(module, "MapRun")
        .def("next_batch", &MapRun::nextBatch,
             "The results of the next batch of records, in their order; empty after the last.");
}

} // namespace quiffle::python
