// The extension module quiffle._quiffle: the engine's door for Python. The package
// quiffle around it gives it its documented face.
#include <chrono>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include "core/engine/derivedseed.h"
#include "options.h"
#include "result.h"
#include "scrambler.h"

namespace py = pybind11;

PYBIND11_MODULE(_quiffle, module)
{
    using namespace quiffle::python;
    module.doc() = "The scrambling engine of quiffle; import quiffle, not this module.";
    module.attr("VERSION") = QUIFFLE_VERSION_TEXT;
    module.attr("ICU_VERSION") = quiffle::icuVersionText();
    module.attr("DERIVED_SEED_ALGORITHM") = quiffle::engine::derivedSeedAlgorithm;
    module.attr("KEY_PROGRAM") = keyProgram;
    module.def("arguments", [] {
        py::list made;
        for (const Argument &argument : arguments())
            made.append(
                py::make_tuple(argument.name, argument.kind, argument.defaultText, argument.help));
        return made;
    });
    module.def("processors", &availableProcessors);
    // For bench/python_bench.py: what the engine alone takes for one call on
    // `text`, on this thread, so that a call's own cost can be told from it.
    module.def("_engine_seconds", [](const py::bytes &text, std::uint64_t calls) {
        const std::string bytes = text;
        const quiffle::engine::Recipe recipe;
        Options options{recipe, {}, py::dict()};
        const py::gil_scoped_release unlocked;
        const auto start = std::chrono::steady_clock::now();
        std::size_t kept = 0;
        for (std::uint64_t i = 0; i < calls; ++i)
            kept += scrambleOnce(options, bytes, static_cast<std::uint32_t>(i)).size();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return kept == bytes.size() * calls ? took.count() / static_cast<double>(calls) : -1.0;
    });
    bindResult(module);
    bindScrambler(module);
}
