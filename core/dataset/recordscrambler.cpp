/*
 * Turns a batch's pieces into output: a piece that is no record is copied as it is, and a record
 * is read once into targets_ and written once for each variant in the piece's range. scramble()
 * drives record(), which settles faults and counts before it calls variant(), and variant() copies
 * the bytes between the strings unchanged. The codec, the scrambler, the key sink and targets_ are
 * reused from record to record, so an object can work on only one batch at a time.
 */
#include "core/dataset/recordscrambler.h"

#include <algorithm>

#include "core/dataset/wordcount.h"
#include "core/engine/derivedseed.h"

namespace quiffle::dataset {

std::string faultMessage(std::uint64_t line, const std::string &fault)
{
    const bool placed = fault.starts_with("column ");
    return "line " + std::to_string(line) + (placed ? ", " : ": ") + fault;
}

RecordScrambler::RecordScrambler(const DatasetRun &run, const RecordFormat &format)
    : run_(run), runSeed_(run.recipe.seed.value_or(0)), codec_(format.codec()),
      scrambler_(run.recipe, run.prepared)
{
    if (run.key)
        scrambler_.setKeySink(&key_);
}

void RecordScrambler::scramble(Batch &batch)
{
    // About what the batch writes: its records' copies, so the output grows once.
    std::size_t copies = 0;
    // A blank piece is copied once whatever its range of variants, so an empty range still counts
    // as one copy.
    for (const Piece &piece : batch.pieces)
        copies += piece.length * std::max<std::uint64_t>(piece.endVariant - piece.firstVariant, 1);
    batch.output.reserve(copies + copies / 8);
    for (const Piece &piece : batch.pieces) {
        const std::string_view bytes(batch.input.data() + piece.offset, piece.length);
        if (!piece.isRecord) {
            batch.output += bytes;
            continue;
        }
        if (!record(bytes, piece, batch))
            return;
        if (run_.key) {
            batch.keyRows += key_.rows();
            key_.rows().clear();
        }
    }
}

bool RecordScrambler::record(std::string_view bytes, const Piece &piece, Batch &batch)
{
    const bool first = piece.firstVariant == 0; // a record's first piece counts it
    batch.counts.records += first ? 1 : 0;
    fault_ = piece.fault;
    std::uint64_t line = piece.line + piece.faultLine;
    if (fault_.empty() && !codec_->read(bytes, targets_, fault_))
        line = piece.line;
    if (!fault_.empty()) {
        if (!run_.skipBad) {
            batch.fault = faultMessage(line, fault_);
            return false;
        }
        // The variants of one record may be spread over several pieces. Only the piece that holds
        // variant 0 counts a skipped record and copies it, so it appears once in the output, not
        // once for each variant.
        if (first && batch.counts.skipped++ == 0)
            batch.counts.firstSkippedLine = line;
        if (first)
            batch.output += bytes;
        return true;
    }
    if (targets_.strings.empty() && first)
        ++batch.counts.withoutStrings;
    for (std::uint64_t v = piece.firstVariant; v < piece.endVariant; ++v)
        variant(bytes, piece, v, batch);
    return true;
}

// Each string starts from the variant's seed, so that the seed given to a plain
// text run of that string alone gives the same scramble.
void RecordScrambler::variant(std::string_view bytes, const Piece &piece, std::uint64_t variant,
                              Batch &batch)
{
    const std::uint32_t seed = engine::derivedSeed(runSeed_, piece.record, variant);
    std::string &out = batch.output;
    std::size_t at = 0;
    for (const TargetString &target : targets_.strings) {
        out += bytes.substr(at, target.begin - at);
        scrambler_.reseed(seed);
        if (run_.key)
            key_.at(piece.record, variant, target.field);
        const std::string scrambled = scrambler_.scramble(target.text);
        if (run_.countWords)
            countWords(target.text, scrambled, run_.recipe.letters, batch.counts);
        ++batch.counts.strings;
        std::optional<engine::NoticeWatch> &seen = batch.counts.seen;
        if (!seen)
            seen.emplace(run_.recipe);
        if (scrambled != target.text)
            seen->sawChange();
        seen->sawInput(target.text);
        seen->sawOutput(scrambled);
        seen->endText();
        // An unchanged string is copied from the source bytes, so it keeps its exact spelling
        // there; the codec writes only a changed one.
        if (scrambled == target.text)
            out += bytes.substr(target.begin, target.end - target.begin);
        else
            codec_->write(bytes, target, scrambled, out);
        at = target.end;
    }
    if (run_.variantFields) {
        // The length is unsigned, so variantAt must not lie before the end of the last string.
        out += bytes.substr(at, targets_.variantAt - at);
        codec_->writeVariant(targets_, variant, seed, out);
        at = targets_.variantAt;
    }
    out += bytes.substr(at);
    // A last record without a line end needs one between its copies but not after the last: of 3
    // variants, 0 and 1 get one and 2 ends as the input did.
    if (!piece.hasLineEnd && variant + 1 < run_.variants)
        out += piece.crlf ? "\r\n" : "\n";
}

} // namespace quiffle::dataset
