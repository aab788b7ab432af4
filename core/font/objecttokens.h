// The tokens of a streamed component's text form: identifiers, numbers, strings
// with "#" codes, and single characters, with the line count for messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiffle {

class Utf16Text;

enum class Tok { End, Symbol, String, Integer, Float, Char };

// A complaint of the text reader, reported as "<complaint> on line <line>".
struct ParseError
{
    std::string complaint;
    int line;
};

class Tokenizer
{
public:
    // A NUL byte ends the text.
    explicit Tokenizer(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    void next();
    Tok kind() const { return tok_; }
    std::string_view tokenText() const { return text_.substr(start_, pos_ - start_); }
    bool isChar(char c) const { return tok_ == Tok::Char && text_[start_] == c; }
    bool symbolIs(std::string_view s) const;

    [[noreturn]] void fail(std::string complaint) const;
    void check(Tok kind) const;
    void checkChar(char c) const;
    void checkSymbol(std::string_view s) const;

    // The current string token's characters.
    void decodeString(Utf16Text &out) const;
    // The current integer token; false when it is no number or does not fit 64 bits.
    bool integer(std::int64_t &value) const;
    // The current identifier with the ".Name" parts written straight after it, as an
    // identifier value may name a component's property: "Form1.Font".
    std::string_view componentIdentifier();
    // Steps over pairs of hexadecimal digits up to and including "}"; blanks may
    // stand between pairs.
    void skipBinary();

private:
    void skipBlanks();
    void checkLineLength();
    void scanNumber();
    void scanString();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t start_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t checkedUpTo_ = 0;
    int line_ = 1;
    Tok tok_ = Tok::End;
};

} // namespace quiffle
