// One thread's work on a batch: each record read by the format's codec, each of its
// strings scrambled afresh from the seed of the record's variant, and the record
// written back once for each variant.
#pragma once

#include <memory>
#include <string>

#include "core/dataset/batch.h"
#include "core/dataset/datasetkey.h"
#include "core/engine/scramblerun.h"

namespace quiffle::dataset {

class RecordScrambler
{
public:
    RecordScrambler(const DatasetRun &run, const RecordFormat &format);

    // Fills the batch's output, key rows and counts; stops at a record that stops
    // the run, with the batch's fault set.
    void scramble(Batch &batch);

private:
    bool record(std::string_view bytes, const Piece &piece, Batch &batch);
    void variant(std::string_view bytes, const Piece &piece, std::uint64_t variant, Batch &batch);

    const DatasetRun &run_;
    std::uint32_t runSeed_;
    std::unique_ptr<RecordCodec> codec_;
    engine::ScrambleRun scrambler_;
    DatasetKeySink key_;
    RecordTargets targets_;
    std::string fault_;
};

} // namespace quiffle::dataset
