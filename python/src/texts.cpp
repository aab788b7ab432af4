/*
 * Gives the engine a view of a Python text's bytes, and makes a Python text from the engine's
 * bytes. TextIn keeps a reference to the object, and its buffer where one was needed, so that the
 * view lasts as long as the TextIn; isStr() then tells textOut() which kind to make. Construction,
 * destruction and textOut() all need the interpreter lock.
 */
#include "texts.h"

#include <string>
#include <utility>

namespace py = pybind11;

namespace quiffle::python {

TextIn::TextIn(py::handle text, const char *what)
    : object_(py::reinterpret_borrow<py::object>(text))
{
    PyObject *object = text.ptr();
    if (PyUnicode_Check(object)) {
        Py_ssize_t size = 0;
        // Kept by the str itself: no copy for ASCII text, none for the next call.
        const char *data = PyUnicode_AsUTF8AndSize(object, &size);
        if (data == nullptr)
            throw py::error_already_set();
        bytes_ = std::string_view(data, static_cast<std::size_t>(size));
        isStr_ = true;
        return;
    }
    // Tested before the buffer case: bytes cannot change, so the reference alone keeps the view
    // valid.
    if (PyBytes_Check(object)) {
        bytes_ = std::string_view(PyBytes_AS_STRING(object),
                                  static_cast<std::size_t>(PyBytes_GET_SIZE(object)));
        return;
    }
    // A bytearray cannot be resized while its buffer is held, so the view stays
    // valid while the lock is released.
    if (PyObject_CheckBuffer(object) != 0) {
        if (PyObject_GetBuffer(object, &buffer_, PyBUF_SIMPLE) != 0)
            throw py::error_already_set();
        // Set only once the buffer is held, as the destructor releases it on this flag.
        holdsBuffer_ = true;
        bytes_ = std::string_view(static_cast<const char *>(buffer_.buf),
                                  static_cast<std::size_t>(buffer_.len));
        return;
    }
    throw py::type_error(std::string(what) + " must be str or bytes, not " +
                         Py_TYPE(object)->tp_name);
}

// The view points into the Python object's memory, not into the TextIn, so it survives the move.
// Clearing the other's flag leaves one owner to release the buffer.
TextIn::TextIn(TextIn &&other) noexcept
    : object_(std::move(other.object_)), bytes_(other.bytes_), isStr_(other.isStr_),
      holdsBuffer_(std::exchange(other.holdsBuffer_, false)), buffer_(other.buffer_)
{
}

TextIn::~TextIn()
{
    if (holdsBuffer_)
        PyBuffer_Release(&buffer_);
}

py::object textOut(std::string_view bytes, bool asStr)
{
    PyObject *made =
        asStr ? PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "strict")
              : PyBytes_FromStringAndSize(bytes.data(), static_cast<Py_ssize_t>(bytes.size()));
    if (made == nullptr)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(made);
}

} // namespace quiffle::python
