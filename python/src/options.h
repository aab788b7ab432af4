// The keyword arguments of quiffle.scramble() and quiffle.Scrambler(): one for each
// field of the engine's recipe table, named as its flag with "_" for "-", its value
// read by the field's own parser. A field added to the table is an argument here.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/pybind11.h>

#include "core/engine/recipe.h"
#include "core/engine/scramblerun.h"

namespace quiffle::python {

// A checked recipe with its lists read and its kept spans compiled: shared by a
// Scrambler, its runs and its results, on any thread.
struct Options
{
    engine::Recipe recipe;
    engine::Prepared prepared;
    // The arguments as given, for repr() and pickling.
    pybind11::dict given;
};

// Reads `arguments` (TypeError for an unknown one or a wrong type, ValueError with
// quiffle-cli's message for a value it refuses, FileNotFoundError and its kin for a
// file that cannot be opened). `caller` names the function in messages.
std::shared_ptr<const Options> readOptions(const pybind11::dict &arguments, const char *caller);

// A seed argument: None is `fallback`, or a new seed from the system's random source.
std::uint32_t seedFrom(pybind11::handle seed, std::optional<std::uint32_t> fallback);

// The arguments, in the table's order: name, kind ("int", "str" or "path"),
// the default as the flag writes it, and the flag's help.
struct Argument
{
    std::string name;
    std::string kind;
    std::string defaultText;
    std::string help;
};
std::vector<Argument> arguments();

} // namespace quiffle::python
