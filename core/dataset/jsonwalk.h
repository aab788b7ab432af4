// The walk over one parsed JSON record: every value is read, so a record that is
// not valid JSON is found wherever its fault stands, and the strings at the paths
// asked for are listed with their bytes in the line and their decoded text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "core/dataset/fieldpath.h"
#include "core/dataset/recordformat.h"

namespace quiffle::dataset {

class JsonWalk
{
public:
    // `paths` outlive the walk.
    explicit JsonWalk(const std::vector<FieldPath> &paths) : paths_(paths) {}

    // The targets of the record's object; `line` is the record's first byte, where
    // the spans count from. Top-level members named in `refused` are a fault.
    simdjson::error_code targets(simdjson::ondemand::object object, const char *line,
                                 RecordTargets &targets);
    // The top-level member whose name was refused, after targets() failed on it.
    const std::string &refusedName() const { return refusedName_; }
    void refuse(std::vector<std::string> names) { refused_ = std::move(names); }

private:
    struct Match
    {
        const FieldPath *path;
        std::size_t step;
    };

    simdjson::error_code value(simdjson::ondemand::value value, const std::vector<Match> &matches);
    simdjson::error_code members(simdjson::ondemand::object object,
                                 const std::vector<Match> &matches);
    simdjson::error_code elements(simdjson::ondemand::array array,
                                  const std::vector<Match> &matches);
    simdjson::error_code target(simdjson::ondemand::value value);

    const std::vector<FieldPath> &paths_;
    std::vector<std::string> refused_;
    std::string refusedName_;
    RecordTargets *targets_ = nullptr;
    const char *line_ = nullptr;
    std::string name_; // the path of the value being read, with its array indexes
    bool top_ = false;
};

// Reads a value whole, for its faults only.
simdjson::error_code checkValue(simdjson::ondemand::value value);

// The generalised paths of the strings under `value` ("[]" for arrays), added to
// `paths` when new.
simdjson::error_code collectStringPaths(simdjson::ondemand::value value, std::string &name,
                                        std::vector<std::string> &paths);
simdjson::error_code collectMemberPaths(simdjson::ondemand::object object, std::string &name,
                                        std::vector<std::string> &paths);

} // namespace quiffle::dataset
