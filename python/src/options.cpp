#include "options.h"

#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/engine/recipefields.h"

namespace py = pybind11;

namespace quiffle::python {

namespace {

// How a field's value is given in Python, read off the field itself: a path, a
// switch (it reads "yes" and "no" and nothing else), a number (it reads "0" or "1"
// but no word), or a name.
enum class Kind { number, name, path, switch_ };

struct Field
{
    const engine::RecipeField *row;
    std::string name;
    Kind kind;
};

Kind kindOf(const engine::RecipeField &row)
{
    if (row.isPath)
        return Kind::path;
    const auto reads = [&row](std::string_view text) {
        engine::Recipe scratch;
        return row.parse(text, scratch);
    };
    if (reads("x"))
        return Kind::name;
    if (reads("yes") && reads("no"))
        return Kind::switch_;
    if (reads("0") || reads("1"))
        return Kind::number;
    return Kind::name;
}

const std::vector<Field> &fields()
{
    static const std::vector<Field> all = [] {
        std::vector<Field> made;
        for (const engine::RecipeField &row : engine::recipeFields()) {
            std::string name(row.flag);
            for (char &c : name)
                c = c == '-' ? '_' : c;
            made.push_back({&row, std::move(name), kindOf(row)});
        }
        return made;
    }();
    return all;
}

const Field *fieldNamed(std::string_view name)
{
    for (const Field &field : fields())
        if (field.name == name)
            return &field;
    return nullptr;
}

std::string typeName(py::handle value)
{
    return Py_TYPE(value.ptr())->tp_name;
}

std::string utf8Of(py::handle text)
{
    Py_ssize_t size = 0;
    const char *data = PyUnicode_AsUTF8AndSize(text.ptr(), &size);
    if (data == nullptr)
        throw py::error_already_set();
    return {data, static_cast<std::size_t>(size)};
}

// The value as the flag's text on quiffle-cli's command line.
std::string flagText(const Field &field, py::handle value)
{
    switch (field.kind) {
    case Kind::number:
        if (PyBool_Check(value.ptr()) || !PyLong_Check(value.ptr()))
            throw py::type_error(field.name + " must be int, not " + typeName(value));
        return utf8Of(py::str(value));
    case Kind::name:
        if (!PyUnicode_Check(value.ptr()))
            throw py::type_error(field.name + " must be str, not " + typeName(value));
        return utf8Of(value);
    case Kind::path:
        // A file name is bytes to the system; os.fsencode() takes str, bytes and
        // path objects and refuses anything else with a TypeError.
        return py::module_::import("os").attr("fsencode")(value).cast<std::string>();
    case Kind::switch_:
        if (!PyBool_Check(value.ptr()))
            throw py::type_error(field.name + " must be bool, not " + typeName(value));
        return value.ptr() == Py_True ? "yes" : "no";
    }
    return {};
}

// Opens the file as the engine will, so that its failure is the system's own
// exception (FileNotFoundError, PermissionError, IsADirectoryError); without
// blocking on a pipe.
void checkOpens(const std::string &path, py::handle given)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status
    {
    };
    bool folder = false;
    if (fd >= 0) {
        folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
        ::close(fd);
    }
    if (fd >= 0 && !folder)
        return;
    if (folder)
        errno = EISDIR;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, given.ptr());
    throw py::error_already_set();
}

void apply(const Field &field, py::handle value, engine::Recipe &recipe)
{
    const std::string text = flagText(field, value);
    if (field.kind == Kind::path) {
        if (text.empty())
            throw py::value_error("option '" + field.name + "' needs a file name");
        // As open() refuses it: the system would read the name only up to the byte.
        if (text.find('\0') != std::string::npos)
            throw py::value_error(field.name + ": embedded null byte");
        checkOpens(text, value);
    }
    if (!field.row->parse(text, recipe))
        throw py::value_error(engine::invalidValueMessage(*field.row, text));
}

} // namespace

std::shared_ptr<const Options> readOptions(const py::dict &arguments, const char *caller)
{
    auto options = std::make_shared<Options>();
    options->given = py::dict(arguments);
    engine::Recipe &recipe = options->recipe;
    bool gapGiven = false;
    for (const auto &[key, value] : arguments) {
        const std::string name = utf8Of(key);
        const Field *field = fieldNamed(name);
        if (field == nullptr)
            throw py::type_error(std::string(caller) + "() got an unexpected keyword argument '" +
                                 name + "'");
        if (value.is_none())
            continue;
        // A list gives the flag once for each of its items, as a flag repeated on
        // the command line.
        const bool list = PyList_Check(value.ptr()) || PyTuple_Check(value.ptr());
        const py::object items =
            list ? py::reinterpret_borrow<py::object>(value) : py::make_tuple(value);
        for (const py::handle item : items)
            apply(*field, item, recipe);
        gapGiven = gapGiven || field->row->flag == "gap";
    }
    if (gapGiven && !recipe.options.usesGap())
        throw py::value_error("gap applies to mode='swap' and mode='substitute' only");
    if (!recipe.options.wordList.empty()) {
        engine::Result<std::shared_ptr<const WordList>> list = [&] {
            const py::gil_scoped_release unlocked;
            return engine::loadWordList(recipe);
        }();
        if (!list)
            throw py::value_error(list.message());
        options->prepared.wordList = std::move(*list);
    }
    // The words to keep are read, and the kept spans compiled, once for every run.
    engine::Recipe rest = recipe;
    rest.options.wordList.clear();
    engine::Result<engine::Prepared> prepared = [&] {
        const py::gil_scoped_release unlocked;
        return engine::prepare(rest);
    }();
    if (!prepared)
        throw py::value_error(prepared.message());
    options->prepared.keepWords = prepared->keepWords;
    options->prepared.keepRules = prepared->keepRules;
    return options;
}

std::uint32_t seedFrom(py::handle seed, std::optional<std::uint32_t> fallback)
{
    if (seed.is_none()) {
        if (fallback)
            return *fallback;
        thread_local std::random_device source;
        return source();
    }
    static const Field &field = *fieldNamed("seed");
    engine::Recipe recipe;
    apply(field, seed, recipe);
    return recipe.seed.value_or(0);
}

std::vector<Argument> arguments()
{
    static const char *const kinds[] = {"int", "str", "path", "bool"};
    const engine::Recipe defaults;
    std::vector<Argument> made;
    for (const Field &field : fields())
        made.push_back({field.name, kinds[static_cast<int>(field.kind)],
                        field.row->format(defaults), std::string(field.row->help)});
    return made;
}

} // namespace quiffle::python
