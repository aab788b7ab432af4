/*
 * Puts the record, variant and field in front of each changed word's key row, and builds the
 * header whose columns match those rows. at() must be called before the words of a field, since
 * changedWord() uses the prefix it left until the next call.
 */
#include "core/dataset/datasetkey.h"

#include "core/engine/derivedseed.h"
#include "core/engine/recipefields.h"
#include "core/options/answerkey.h"

namespace quiffle::dataset {

void DatasetKeySink::at(std::uint64_t record, std::uint64_t variant, std::string_view field)
{
    prefix_ = std::to_string(record) + "," + std::to_string(variant) + ",";
    appendCsvField(prefix_, field);
    prefix_ += ',';
}

void DatasetKeySink::changedWord(const ChangedWord &word)
{
    // Emptied first, so that row_ holds just this word's row when it is appended behind the
    // prefix.
    row_.rows().clear();
    row_.changedWord(word);
    rows_ += prefix_;
    rows_ += row_.rows();
}

std::string datasetKeyHeader(std::string_view program, const engine::Recipe &recipe,
                             std::uint32_t seed, std::span<const DatasetSetting> settings)
{
    std::string header;
    std::string flags;
    // A setting without a value is a flag alone, "yes" in its comment line.
    for (const auto &[flag, value] : settings) {
        engine::appendKeyComment(header, flag, value.empty() ? "yes" : value);
        // Flags are joined by spaces: settings a (no value) and b give "--a --b=" followed by b's
        // quoted value.
        flags += (flags.empty() ? "--" : " --") + flag +
                 (value.empty() ? "" : "=" + engine::shellQuoted(value));
    }
    engine::appendKeyComment(header, "record seeds",
                             std::string(engine::derivedSeedAlgorithm) +
                                 " (the seed of record r and variant v from the seed above)");
    return engine::answerKeyComments(program, recipe, seed, flags) + header +
           "record,variant,field," + std::string(engine::answerKeyColumns());
}

} // namespace quiffle::dataset
