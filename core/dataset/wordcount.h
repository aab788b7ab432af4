// The words of a string for the run's summary, and how many of them a scramble
// changed: runs of letters under the run's rule, each compared where it stands.
#pragma once

#include <string_view>

#include "core/dataset/datasetrun.h"
#include "core/letters/letterrule.h"

namespace quiffle::dataset {

// `scrambled` has the bytes of `original` with letters moved, as a scramble leaves it.
void countWords(std::string_view original, std::string_view scrambled, LetterRule rule,
                DatasetCounts &counts);

} // namespace quiffle::dataset
