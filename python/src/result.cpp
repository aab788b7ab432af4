#include "result.h"

#include <stdexcept>

#include "core/engine/csvkey.h"
#include "texts.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace quiffle::python {

namespace {

const std::string &keyRows(Result &result)
{
    if (!result.rows) {
        const std::shared_ptr<const Options> &options = optionsOf(result.scrambler);
        const TextIn source(result.source, "text");
        engine::CsvKeySink sink;
        const TextIn made(result.text, "text");
        std::string again;
        {
            const py::gil_scoped_release unlocked;
            again = scrambleOnce(*options, source.bytes(), result.seed, &sink);
        }
        // The key is the run's: the same seed gives the same text, with a sink or without.
        if (again != made.bytes())
            throw std::logic_error("the answer key's run did not repeat the text");
        result.rows = std::move(sink.rows());
    }
    return *result.rows;
}

std::string header(const Result &result)
{
    return engine::answerKeyHeader(keyProgram, optionsOf(result.scrambler)->recipe, result.seed);
}

// The key's text, as the input's kind: a word list's path may hold any bytes.
py::object keyText(std::string_view text, bool asStr)
{
    if (!asStr)
        return py::bytes(text.data(), text.size());
    PyObject *made =
        PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()), "surrogateescape");
    if (made == nullptr)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(made);
}

py::object changesOf(Result &result)
{
    if (result.changes)
        return result.changes;
    const std::string &rows = keyRows(result);
    const std::string top = header(result);
    // The header's last line names the columns.
    const std::size_t end = top.size() - 2;
    const std::size_t start = top.rfind('\n', end - 1) + 1;
    const std::string columns = top.substr(start, end - start);
    result.changes =
        py::module_::import("quiffle._key")
            .attr("changes")(columns, py::bytes(rows), !PyBytes_Check(result.text.ptr()));
    return result.changes;
}

std::string shown(py::handle object, std::size_t most)
{
    std::string text = py::repr(object).cast<std::string>();
    if (text.size() > most)
        text = text.substr(0, most) + "...";
    return text;
}

} // namespace

void bindResult(py::module_ &module)
{
    py::class_<Result>(module, "Result", R"(One scrambled text.

text     -- the scrambled text: str for a str, bytes for bytes
seed     -- the seed it was scrambled from: scramble(source, seed=seed) with the
            same options, or quiffle-cli --seed=SEED on the same bytes, repeats it
variant  -- the number of the variant (0-based)
record   -- the number of the text in the iterable given to map() (0-based)
changes  -- the words that changed, a list of Change (worked out when first asked for)
key_csv() -- the answer key as quiffle-cli --key writes it)")
        .def_readonly("text", &Result::text)
        .def_readonly("seed", &Result::seed)
        .def_readonly("variant", &Result::variant)
        .def_readonly("record", &Result::record)
        .def_property_readonly(
            "changes", [](Result &result) { return py::list(changesOf(result)); },
            "The words that changed, in the order of the text: a list of Change, whose "
            "attributes are the answer key's columns (line, column, original, scrambled, ...).")
        .def(
            "key_csv",
            [](Result &result) {
                const std::string text = header(result) + keyRows(result);
                return keyText(text, !PyBytes_Check(result.text.ptr()));
            },
            "The answer key, as quiffle-cli --key writes it: comment lines that say how to "
            "repeat the run, the header line, then a row for each changed word (CSV, CR LF). "
            "str for a str, bytes for bytes.")
        .def("__eq__",
             [](const Result &a, const py::object &other) -> py::object {
                 if (!py::isinstance<Result>(other))
                     return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                 const Result &b = other.cast<const Result &>();
                 return py::bool_(a.seed == b.seed && a.variant == b.variant &&
                                  a.record == b.record && a.text.equal(b.text));
             })
        .def("__hash__",
             [](const Result &result) {
                 return py::hash(
                     py::make_tuple(result.text, result.seed, result.variant, result.record));
             })
        .def("__repr__",
             [](const Result &result) {
                 return "Result(text=" + shown(result.text, 60) +
                        ", seed=" + std::to_string(result.seed) +
                        ", variant=" + std::to_string(result.variant) +
                        ", record=" + std::to_string(result.record) + ")";
             })
        .def(py::pickle(
            [](const Result &result) {
                return py::make_tuple(result.text, result.seed, result.variant, result.record,
                                      result.source, result.scrambler);
            },
            [](const py::tuple &state) {
                Result result;
                result.text = state[0];
                result.seed = state[1].cast<std::uint32_t>();
                result.variant = state[2].cast<std::uint64_t>();
                result.record = state[3].cast<std::uint64_t>();
                result.source = state[4];
                result.scrambler = state[5];
                return result;
            }));
}

} // namespace quiffle::python
