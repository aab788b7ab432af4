// quiffle.Scrambler: options checked once, then texts scrambled one at a time, as
// seeded variants, or as a stream of records on every processor.
#pragma once

#include <pybind11/pybind11.h>

namespace quiffle::python {

void bindScrambler(pybind11::module_ &module);

// The processors this process may run on.
unsigned availableProcessors();

} // namespace quiffle::python
