// Tokens of the text form, read in one pass: each line's length is checked once,
// when the first token on it is read.
#include "core/font/objecttokens.h"

#include <cstring>
#include <limits>

#include "core/font/font.h"
#include "core/text/asciicase.h"
#include "core/text/englishtexts.h"
#include "core/text/utf16text.h"

namespace quiffle {

namespace {

// A line the platform's parser could not hold in its buffer at once.
constexpr std::size_t maxLineLength = 4095;
// The largest code that fits one UTF-16 unit, so the cast to char16_t in decodeString() loses
// nothing.
constexpr std::uint32_t maxCharacterCode = 0xFFFF;

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    // Only for characters that passed isHexDigit(). Capitals sort below 'a', which tells the two
    // cases apart: 'B' gives 1 + 10 = 11.
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

bool isFloatPart(char c)
{
    return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

bool isFloatSuffix(char c)
{
    // strchr() also finds the terminating NUL, hence the second test.
    return std::strchr("cCdDsS", c) != nullptr && c != '\0';
}

} // namespace

void Tokenizer::skipBlanks()
{
    // The cast keeps bytes from 0x80 up from comparing as negative and being skipped as blanks.
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= 0x20) {
        if (text_[pos_] == '\n') {
            ++line_;
            lineStart_ = pos_ + 1;
        }
        ++pos_;
    }
    // checkedUpTo_ is the feed that ends the last checked line, so only the first token past it
    // causes a new search. It starts at 0, which gets the first line checked too.
    if (pos_ < text_.size() && pos_ >= checkedUpTo_)
        checkLineLength();
}

void Tokenizer::checkLineLength()
{
    const std::size_t feed = text_.find('\n', pos_);
    checkedUpTo_ = feed == std::string_view::npos ? text_.size() : feed;
    // Counted from the line's start, with leading blanks and a carriage return included: 4095
    // bytes pass, 4096 fail.
    if (checkedUpTo_ - lineStart_ > maxLineLength)
        fail(texts::lineTooLong);
}

void Tokenizer::next()
{
    skipBlanks();
    start_ = pos_;
    if (pos_ >= text_.size()) {
        tok_ = Tok::End;
        return;
    }
    const char c = text_[pos_];
    if (isLetter(c)) {
        while (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_])))
            ++pos_;
        tok_ = Tok::Symbol;
    } else if (c == '#' || c == '\'') {
        scanString();
        tok_ = Tok::String;
    } else if (c == '$') {
        ++pos_;
        while (pos_ < text_.size() && isHexDigit(text_[pos_]))
            ++pos_;
        // A "$" without digits is still an Integer token; integer() returns false for it, as for a
        // lone "-".
        tok_ = Tok::Integer;
    } else if (c == '-' || isDigit(c)) {
        scanNumber();
    } else {
        ++pos_;
        tok_ = Tok::Char;
    }
}

void Tokenizer::scanNumber()
{
    ++pos_;
    while (pos_ < text_.size() && isDigit(text_[pos_]))
        ++pos_;
    tok_ = Tok::Integer;
    // Only the token's kind is settled here, not the order of its parts: "1.5e-3" is taken as one
    // run.
    while (pos_ < text_.size() && isFloatPart(text_[pos_])) {
        ++pos_;
        tok_ = Tok::Float;
    }
    if (pos_ < text_.size() && isFloatSuffix(text_[pos_])) {
        ++pos_;
        tok_ = Tok::Float;
    }
}

// Checks a string token's form; decodeString reads it again for its value.
void Tokenizer::scanString()
{
    // Pieces that touch form one token: 'It'#39's' is read in three turns of this loop.
    while (pos_ < text_.size()) {
        if (text_[pos_] == '#') {
            ++pos_;
            std::uint32_t code = 0;
            while (pos_ < text_.size() && isDigit(text_[pos_])) {
                code = code * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
                // Tested after each digit, so code stays below 655360 and cannot overflow, however
                // many digits follow.
                if (code > maxCharacterCode)
                    fail(texts::invalidStringConstant);
                ++pos_;
            }
        } else if (text_[pos_] == '\'') {
            ++pos_;
            for (;;) {
                // A quoted piece must close on its own line. That also leaves skipBlanks() as the
                // only place that has to count feeds.
                if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                    fail(texts::invalidStringConstant);
                if (text_[pos_] == '\'') {
                    ++pos_;
                    if (pos_ >= text_.size() || text_[pos_] != '\'')
                        break;
                }
                ++pos_;
            }
        } else {
            break;
        }
    }
}

void Tokenizer::decodeString(Utf16Text &out) const
{
    // Valid only while the current token is a String: scanString() has already checked codes and
    // closing apostrophes, so neither is checked again.
    std::size_t p = start_;
    while (p < pos_) {
        if (text_[p] == '#') {
            ++p;
            std::uint32_t code = 0;
            while (p < pos_ && isDigit(text_[p]))
                code = code * 10 + static_cast<std::uint32_t>(text_[p++] - '0');
            out.appendUnit(static_cast<char16_t>(code));
            continue;
        }
        ++p; // opening apostrophe
        for (;;) {
            if (text_[p] == '\'') {
                ++p;
                // A doubled apostrophe goes on to appendByte() once: 'a''b' gives a'b.
                if (p >= pos_ || text_[p] != '\'')
                    break;
            }
            out.appendByte(text_[p++]);
        }
    }
}

void Tokenizer::fail(std::string complaint) const
{
    throw ParseError{std::move(complaint), line_};
}

void Tokenizer::check(Tok kind) const
{
    if (tok_ == kind)
        return;
    // The cases need no break because fail() never returns.
    switch (kind) {
    case Tok::Symbol:
        fail(texts::identifierExpected);
    case Tok::String:
        fail(texts::stringExpected);
    default:
        fail(texts::numberExpected);
    }
}

void Tokenizer::checkChar(char c) const
{
    if (!isChar(c))
        fail(texts::withParts(texts::quotedExpected, {std::string_view(&c, 1)}));
}

void Tokenizer::checkSymbol(std::string_view s) const
{
    if (!symbolIs(s))
        fail(texts::withParts(texts::expected, {s}));
}

bool Tokenizer::symbolIs(std::string_view s) const
{
    return tok_ == Tok::Symbol && equalsIgnoringCase(tokenText(), s);
}

// An identifier value may name a component's property: "Form1.Font".
std::string_view Tokenizer::componentIdentifier()
{
    // Call it while the identifier is the current token. Moving pos_ lengthens that token in
    // place, and next() goes on after the last part.
    while (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        if (pos_ >= text_.size() || !isLetter(text_[pos_]))
            fail(texts::identifierExpected);
        while (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_])))
            ++pos_;
    }
    return tokenText();
}

bool Tokenizer::integer(std::int64_t &value) const
{
    // The token must not be empty, as front() needs a character. `value` is written only on
    // success.
    const std::string_view digits = tokenText();
    const bool hex = digits.front() == '$';
    const bool negative = digits.front() == '-';
    const std::size_t first = (hex || negative) ? 1 : 0;
    if (digits.size() == first)
        return false;
    std::uint64_t magnitude = 0;
    const std::uint64_t base = hex ? 16 : 10;
    // A negative number may reach 2^63, one more than a positive one, so the lowest 64-bit value
    // is accepted.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    for (std::size_t i = first; i < digits.size(); ++i) {
        const auto d = static_cast<std::uint64_t>(hexValue(digits[i]));
        // Tested before multiplying, so magnitude never passes limit. With 922337203685477580 read
        // so far, a positive number may still take a 7 but not an 8.
        if (magnitude > (limit - d) / base)
            return false;
        magnitude = magnitude * base + d;
    }
    // Negated as unsigned, since a magnitude of 2^63 has no positive signed counterpart.
    value =
        negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

// Reads on from pos_ and leaves tok_ and start_ alone, so next() must be called before the token
// is looked at again.
void Tokenizer::skipBinary()
{
    for (;;) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return;
        }
        std::size_t pairs = 0;
        while (pos_ + 1 < text_.size() && isHexDigit(text_[pos_]) && isHexDigit(text_[pos_ + 1])) {
            pos_ += 2;
            ++pairs;
        }
        // Reached with no pair at the end of the text, at a foreign character or at a single
        // digit: "4A4}" takes one pair, then fails at the last 4.
        if (pairs == 0)
            fail(texts::invalidBinaryValue);
    }
}

} // namespace quiffle
