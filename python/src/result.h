// One scrambled text, with the seed that repeats it; its answer key is worked out
// only when asked for, by running the same seed again with a key sink.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <pybind11/pybind11.h>

#include "options.h"

namespace quiffle::python {

struct Result
{
    pybind11::object text;
    std::uint32_t seed = 0;
    std::uint64_t variant = 0;
    std::uint64_t record = 0;
    // The text it was made from, and the Scrambler that made it.
    pybind11::object source;
    pybind11::object scrambler;

    // The rows of the answer key, and its header line's column names.
    std::optional<std::string> rows;
    pybind11::object changes;
};

// The program named in the answer key's header.
inline constexpr const char *keyProgram = "python3-quiffle " QUIFFLE_VERSION_TEXT;

// The options of a Scrambler object.
const std::shared_ptr<const Options> &optionsOf(pybind11::handle scrambler);

// One text scrambled from `seed`, with the key's rows to `sink` when one is given.
std::string scrambleOnce(const Options &options, std::string_view text, std::uint32_t seed,
                         KeySink *sink = nullptr);

void bindResult(pybind11::module_ &module);

} // namespace quiffle::python
