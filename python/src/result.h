// One scrambled text, with the seed that repeats it; its answer key is worked out
// only when asked for, by running the same seed again with a key sink. A type of
// the C interface, not a pybind11 class: map() makes a million of them a second,
// and pybind11's bookkeeping of each instance would cost more than the scrambling.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pybind11/pybind11.h>

#include "options.h"

namespace quiffle::python {

// The program named in the answer key's header.
inline constexpr const char *keyProgram = "python3-quiffle " QUIFFLE_VERSION_TEXT;

// The options of a Scrambler object.
const std::shared_ptr<const Options> &optionsOf(pybind11::handle scrambler);

// One text scrambled from `seed`, with the key's rows to `sink` when one is given.
std::string scrambleOnce(const Options &options, std::string_view text, std::uint32_t seed,
                         KeySink *sink = nullptr);

// A new Result: the scrambled `text`, made from `source` by `scrambler`.
pybind11::object newResult(pybind11::object text, std::uint32_t seed, std::uint64_t variant,
                           std::uint64_t record, pybind11::object source,
                           pybind11::object scrambler);

void bindResult(pybind11::module_ &module);

} // namespace quiffle::python
