// Texts between Python and the engine: a str is scrambled as its UTF-8 bytes and
// comes back a str; bytes (or any other buffer) are scrambled as they are and come
// back bytes, as quiffle-cli reads and writes them.
#pragma once

#include <string_view>

#include <pybind11/pybind11.h>

namespace quiffle::python {

class TextIn
{
public:
    // Throws TypeError for what is not a text, UnicodeEncodeError (with its
    // position) for a str that is not Unicode, lone surrogates and all. `what`
    // names the argument in the message.
    TextIn(pybind11::handle text, const char *what);
    ~TextIn();
    TextIn(const TextIn &) = delete;
    TextIn &operator=(const TextIn &) = delete;
    TextIn(TextIn &&other) noexcept;
    TextIn &operator=(TextIn &&) = delete;

    // Valid while this lives, with or without the interpreter lock.
    std::string_view bytes() const { return bytes_; }
    bool isStr() const { return isStr_; }
    const pybind11::object &object() const { return object_; }

private:
    pybind11::object object_;
    std::string_view bytes_;
    bool isStr_ = false;
    bool holdsBuffer_ = false;
    Py_buffer buffer_{};
};

// The engine's output as the input's kind: str or bytes.
pybind11::object textOut(std::string_view bytes, bool asStr);

} // namespace quiffle::python
