#include "core/dataset/datasetkey.h"

#include "core/engine/derivedseed.h"
#include "core/engine/recipefields.h"
#include "core/scramble/answerkey.h"

namespace quiffle::dataset {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::string_view repeatLine = "# repeat with: ";

// A comment stays one line, whatever a path holds.
std::string oneLine(std::string text)
{
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

} // namespace

void DatasetKeySink::at(std::uint64_t record, std::uint64_t variant, std::string_view field)
{
    prefix_ = std::to_string(record) + "," + std::to_string(variant) + ",";
    appendCsvField(prefix_, field);
    prefix_ += ',';
}

void DatasetKeySink::changedWord(const ChangedWord &word)
{
    row_.rows().clear();
    row_.changedWord(word);
    rows_ += prefix_;
    rows_ += row_.rows();
}

std::string datasetKeyHeader(std::string_view program, const engine::Recipe &recipe,
                             std::uint32_t seed, std::span<const DatasetSetting> settings)
{
    const std::string run = engine::answerKeyHeader(program, recipe, seed);
    // The run's header ends with its column line; the comments come before it.
    const std::size_t columns = run.rfind(lineEnd, run.size() - lineEnd.size() - 1) + 2;
    std::string header;
    std::string flags;
    // A setting without a value is a flag alone.
    for (const auto &[flag, value] : settings) {
        header += "# " + flag + (value.empty() ? "" : ": " + oneLine(value)) + std::string(lineEnd);
        flags += " --" + flag + (value.empty() ? "" : "=" + engine::shellQuoted(value));
    }
    header += "# record seeds: " + std::string(engine::derivedSeedAlgorithm) +
              " (the seed of record r, variant v from the seed above)" + std::string(lineEnd);
    std::string comments = run.substr(0, columns);
    const std::size_t repeat = comments.find(repeatLine);
    if (repeat != std::string::npos)
        comments.insert(comments.find(lineEnd, repeat), oneLine(flags));
    return comments + header + "record,variant,field," + run.substr(columns);
}

} // namespace quiffle::dataset
