/*
 * Defines the Python type of a scrambled text and works out its answer key on demand. newResult()
 * fills an object with the text, its source, its Scrambler and its seed. The first request for the
 * changes or the key scrambles that source again from that seed, compares the outcome with the
 * stored text and keeps the rows for later requests. bindResult() must run before newResult(),
 * which allocates from the type it creates. Entry points that run pybind11 or engine code go
 * through guarded(), so that no C++ exception reaches the interpreter.
 */
#include "result.h"

#include <stdexcept>

#include <structmember.h>

#include "core/engine/csvkey.h"
#include "texts.h"

namespace py = pybind11;

namespace quiffle::python {

namespace {

// Holds only str, bytes, a Scrambler and Change objects: no cycle can go through
// it, so the collector need not know it.
struct ResultObject
{
    // The object header comes first, which is what lets fieldsOf() cast from PyObject.
    PyObject_HEAD PyObject *text;
    // The text as it was given, kept so that keyRows() can scramble it again.
    PyObject *source;
    PyObject *scrambler;
    PyObject *changes; // a tuple once asked for
    std::string *rows; // the answer key's rows once asked for
    std::uint64_t variant;
    std::uint64_t record;
    // An unsigned int to match both T_UINT in `members` and the "I" that make() parses.
    unsigned int seed;
};

PyTypeObject *resultType = nullptr;

// Does not check the type: `self` must be a Result.
ResultObject &fieldsOf(PyObject *self)
{
    return *reinterpret_cast<ResultObject *>(self);
}

void deallocate(PyObject *self)
{
    ResultObject &result = fieldsOf(self);
    // Fields that were never filled are null, which Py_XDECREF and delete both accept.
    Py_XDECREF(result.text);
    Py_XDECREF(result.source);
    Py_XDECREF(result.scrambler);
    Py_XDECREF(result.changes);
    delete result.rows;
    // Read before tp_free, after which `self` is gone. An instance of a heap type owns a reference
    // to its type, and this is dropped last.
    PyTypeObject *type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);
}

// The rows stay the property of the Result, so the reference is good only while that object lives.
const std::string &keyRows(ResultObject &result)
{
    if (result.rows == nullptr) {
        const std::shared_ptr<const Options> &options = optionsOf(result.scrambler);
        // These two hold their texts, so their views stay valid while the lock is released below.
        const TextIn source(result.source, "text");
        const TextIn made(result.text, "text");
        engine::CsvKeySink sink;
        std::string again;
        {
            const py::gil_scoped_release unlocked;
            again = scrambleOnce(*options, source.bytes(), result.seed, &sink);
        }
        // The key is the run's: the same seed gives the same text, with a sink or without.
        if (again != made.bytes())
            throw std::logic_error("the answer key's run did not repeat the text");
        // Stored only after the comparison, so a run that threw or differed leaves `rows` null and
        // the next request tries again.
        result.rows = new std::string(std::move(sink.rows()));
    }
    return *result.rows;
}

std::string header(const ResultObject &result)
{
    return engine::answerKeyHeader(keyProgram, optionsOf(result.scrambler)->recipe, result.seed);
}

bool isStr(const ResultObject &result)
{
    return PyUnicode_Check(result.text);
}

// Turns a C++ exception into the Python one, as pybind11 does for its functions.
template <class Call> PyObject *guarded(Call &&call)
{
    // The handlers go from the special to the general: the two pybind11 types are std::exceptions
    // as well, and the last handler would turn a TypeError or ValueError into a RuntimeError.
    try {
        return call().release().ptr();
    } catch (py::error_already_set &error) {
        error.restore();
    } catch (const py::builtin_exception &error) {
        error.set_error();
    } catch (const std::exception &error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
    }
    // Null tells the interpreter that an exception is set.
    return nullptr;
}

PyObject *changesOf(PyObject *self, void *)
{
    return guarded([self] {
        ResultObject &result = fieldsOf(self);
        if (result.changes == nullptr) {
            const std::string &rows = keyRows(result);
            const std::string top = header(result);
            // The header's last line names the columns.
            const std::size_t end = top.size() - 2;
            // For "# a\r\nline,column\r\n", 18 characters long, `end` is 16, the newline found
            // before it is at 4 and `start` is 5, which cuts out "line,column". With no earlier
            // newline, npos + 1 wraps to 0 and the whole line is taken.
            const std::size_t start = top.rfind('\n', end - 1) + 1;
            const py::object made = py::module_::import("quiffle._key")
                                        .attr("changes")(top.substr(start, end - start),
                                                         py::bytes(rows), isStr(result));
            // `made` drops its reference at the end of the block, so the field needs one of its
            // own.
            result.changes = made.inc_ref().ptr();
        }
        // A new list is built from the stored tuple each time, so a caller who alters the list
        // leaves the stored changes as they were.
        return py::list(py::reinterpret_borrow<py::object>(result.changes));
    });
}

// The key's text, as the input's kind: a word list's path may hold any bytes.
PyObject *keyCsv(PyObject *self, PyObject *)
{
    return guarded([self] {
        ResultObject &result = fieldsOf(self);
        const std::string text = header(result) + keyRows(result);
        if (!isStr(result))
            return py::object(py::bytes(text));
        // surrogateescape turns bytes that are not UTF-8 into lone surrogates instead of failing,
        // and encoding with the same handler gives the bytes back.
        PyObject *made = PyUnicode_DecodeUTF8(text.data(), static_cast<Py_ssize_t>(text.size()),
                                              "surrogateescape");
        if (made == nullptr)
            throw py::error_already_set();
        return py::reinterpret_steal<py::object>(made);
    });
}

// Pickled as the call that makes it again.
PyObject *reduce(PyObject *self, PyObject *)
{
    return guarded([self] {
        const ResultObject &result = fieldsOf(self);
        // The six values stand in the order make() parses them, so the two must change together.
        // The cached changes and rows are left out, as they can be worked out again.
        return py::object(py::make_tuple(
            py::handle(reinterpret_cast<PyObject *>(resultType)),
            py::make_tuple(py::handle(result.text), result.seed, result.variant, result.record,
                           py::handle(result.source), py::handle(result.scrambler))));
    });
}

PyObject *make(PyTypeObject *, PyObject *args, PyObject *keywords)
{
    PyObject *text = nullptr;
    unsigned int seed = 0;
    unsigned long long variant = 0;
    unsigned long long record = 0;
    PyObject *source = nullptr;
    PyObject *scrambler = nullptr;
    if ((keywords != nullptr && PyDict_Size(keywords) != 0) ||
        PyArg_ParseTuple(args, "OIKKOO", &text, &seed, &variant, &record, &source, &scrambler) ==
            0) {
        // Refused keywords have set no exception yet, while a failed parse has set its own, which
        // is kept.
        if (PyErr_Occurred() == nullptr)
            PyErr_SetString(PyExc_TypeError, "Result() takes its six fields by position");
        return nullptr;
    }
    // PyArg_ParseTuple gives borrowed pointers, so the Result is handed new references to own.
    return guarded([&] {
        return newResult(py::reinterpret_borrow<py::object>(text), seed, variant, record,
                         py::reinterpret_borrow<py::object>(source),
                         py::reinterpret_borrow<py::object>(scrambler));
    });
}

// The source and the Scrambler take no part. If comparing the texts raises, this returns false
// with the exception set, so the caller has to look for one.
bool same(const ResultObject &a, const ResultObject &b)
{
    if (a.seed != b.seed || a.variant != b.variant || a.record != b.record)
        return false;
    return PyObject_RichCompareBool(a.text, b.text, Py_EQ) == 1;
}

PyObject *compare(PyObject *self, PyObject *other, int op)
{
    // NotImplemented lets Python try the other operand, and makes an ordering such as < end in a
    // TypeError.
    if (Py_TYPE(other) != resultType || (op != Py_EQ && op != Py_NE))
        Py_RETURN_NOTIMPLEMENTED;
    const bool equal = same(fieldsOf(self), fieldsOf(other));
    if (PyErr_Occurred() != nullptr)
        return nullptr;
    // For != on equal Results, op == Py_EQ is false and `equal` is true, so the answer is False.
    return PyBool_FromLong((op == Py_EQ) == equal ? 1 : 0);
}

// Mixes just the fields that same() compares, so that equal Results have equal hashes.
Py_hash_t hash(PyObject *self)
{
    const ResultObject &result = fieldsOf(self);
    const Py_hash_t text = PyObject_Hash(result.text);
    if (text == -1)
        return -1;
    const auto mixed =
        static_cast<Py_hash_t>(static_cast<std::uint64_t>(text) * 1000003U ^ result.seed ^
                               (result.variant << 32U) ^ (result.record << 40U));
    // -1 is how a hash function reports an exception, so a genuine -1 becomes -2.
    return mixed == -1 ? -2 : mixed;
}

PyObject *represent(PyObject *self)
{
    return guarded([self] {
        const ResultObject &result = fieldsOf(self);
        std::string text = py::repr(result.text).cast<std::string>();
        if (text.size() > 60)
            text = text.substr(0, 60) + "...";
        return py::object(py::str("Result(text=" + text + ", seed=" + std::to_string(result.seed) +
                                  ", variant=" + std::to_string(result.variant) +
                                  ", record=" + std::to_string(result.record) + ")"));
    });
}

PyMemberDef members[] = {
    {"text", T_OBJECT_EX, offsetof(ResultObject, text), READONLY,
     "The scrambled text: str for a str, bytes for bytes."},
    {"seed", T_UINT, offsetof(ResultObject, seed), READONLY,
     "The seed it was scrambled from: scramble(source, seed=seed) with the same options, or "
     "quiffle-cli --seed=SEED on the same bytes, repeats it."},
    {"variant", T_ULONGLONG, offsetof(ResultObject, variant), READONLY,
     "The number of the variant (0-based)."},
    {"record", T_ULONGLONG, offsetof(ResultObject, record), READONLY,
     "The number of the text among those given to map() (0-based)."},
    {nullptr, 0, 0, 0, nullptr},
};

PyGetSetDef properties[] = {
    {"changes", changesOf, nullptr,
     "The words that changed, in the order of the text: a list of Change, whose attributes "
     "are the answer key's columns (line, column, original, scrambled, ...).",
     nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyMethodDef methods[] = {
    {"key_csv", keyCsv, METH_NOARGS,
     "The answer key, as quiffle-cli --key writes it: comment lines that say how to repeat the "
     "run, the header line, then a row for each changed word (CSV, CR LF). str for a str, "
     "bytes for bytes."},
    {"__reduce__", reduce, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

const char resultDoc[] =
    "One scrambled text.\n\n"
    "text      the scrambled text: str for a str, bytes for bytes\n"
    "seed      the seed it was scrambled from: the same options and seed repeat it, here\n"
    "          or in quiffle-cli --seed=SEED on the same bytes\n"
    "variant   the number of the variant (0-based)\n"
    "record    the number of the text among those given to map() (0-based)\n"
    "changes   the words that changed, a list of Change (worked out when first asked for)\n"
    "key_csv() the answer key as quiffle-cli --key writes it";

PyType_Slot slots[] = {
    {Py_tp_dealloc, reinterpret_cast<void *>(deallocate)},
    {Py_tp_new, reinterpret_cast<void *>(make)},
    {Py_tp_richcompare, reinterpret_cast<void *>(compare)},
    {Py_tp_hash, reinterpret_cast<void *>(hash)},
    {Py_tp_repr, reinterpret_cast<void *>(represent)},
    {Py_tp_members, members},
    {Py_tp_getset, properties},
    {Py_tp_methods, methods},
    {Py_tp_doc, const_cast<char *>(resultDoc)},
    {0, nullptr},
};

// Without Py_TPFLAGS_BASETYPE the type cannot be subclassed, so the exact type test in compare()
// misses no Result.
PyType_Spec resultTypeShape = {"quiffle.Result", sizeof(ResultObject), 0, Py_TPFLAGS_DEFAULT,
                               slots};

} // namespace

py::object newResult(py::object text, std::uint32_t seed, std::uint64_t variant,
                     std::uint64_t record, py::object source, py::object scrambler)
{
    // The allocation is zeroed, so `changes` and `rows` start null, which means not worked out
    // yet.
    PyObject *made = PyType_GenericAlloc(resultType, 0);
    if (made == nullptr)
        throw py::error_already_set();
    ResultObject &result = fieldsOf(made);
    // release() moves each reference into its field without touching the count; deallocate() drops
    // it.
    result.text = text.release().ptr();
    result.source = source.release().ptr();
    result.scrambler = scrambler.release().ptr();
    result.seed = seed;
    result.variant = variant;
    result.record = record;
    return py::reinterpret_steal<py::object>(made);
}

void bindResult(py::module_ &module)
{
    // add_object takes a reference of its own, so the one made here stays with resultType.
    resultType = reinterpret_cast<PyTypeObject *>(PyType_FromSpec(&resultTypeShape));
    if (resultType == nullptr)
        throw py::error_already_set();
    module.add_object("Result", py::handle(reinterpret_cast<PyObject *>(resultType)));
}

} // namespace quiffle::python
