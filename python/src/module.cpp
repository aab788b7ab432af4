// The extension module quiffle._quiffle: the engine's door for Python.
#include <pybind11/pybind11.h>

#include "core/engine/recipe.h"

namespace py = pybind11;

PYBIND11_MODULE(_quiffle, module)
{
    module.doc() = "The scrambling engine of quiffle; import quiffle, not this module.";
    module.attr("VERSION") = QUIFFLE_VERSION_TEXT;
    module.attr("ICU_VERSION") = quiffle::icuVersionText();
}
