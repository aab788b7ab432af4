// The paragraph for a Methods section: how the list was made, stating only what was
// done, so that a reader could make the same list again.
#pragma once

#include <string>
#include <string_view>

#include "core/stimuli/stimulusset.h"

namespace quiffle::stimuli {

// `program` names the program and its version ("quiffle-stimuli 1.0.0.1").
std::string methodsParagraph(const StimulusSet &set, std::string_view program);

} // namespace quiffle::stimuli
