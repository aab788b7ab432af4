// Reading the text form of a streamed component without recursion: nested objects,
// lists and collections are tracked on an explicit stack.
#include "objecttext.h"

#include <cstring>
#include <limits>
#include <optional>

#include "core/font.h"
#include "core/utf16text.h"

namespace quiffle {

namespace {

// A line the platform's parser could not hold in its buffer at once.
constexpr std::size_t maxLineLength = 4095;
constexpr std::uint32_t maxCharacterCode = 0xFFFF;

enum class Tok { End, Symbol, String, Integer, Float, Char };

// Thrown by fail() and caught in readObjectText, so no reading method has to hand an error back.
struct ParseError
{
    std::string complaint;
    int line;
};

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

// Expects a character that isHexDigit accepts. Lower-case letters come after upper-case ones in
// ASCII, so one comparison picks the base: 'F' gives 5 + 10 = 15.
int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

bool isFloatPart(char c)
{
    return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

bool isFloatSuffix(char c)
{
    return std::strchr("cCdDsS", c) != nullptr && c != '\0';
}

// Where a value read inside a property goes: nowhere, the property itself, or the
// strings of the property's own list.
struct Sink
{
    enum Kind { None, Property, ListOf } kind = None;
    // Index in items_ of the PropertyAssignment being filled; without meaning when kind is None.
    std::size_t item = 0;
};

// Tells step() what may come next: Properties takes assignments until the first nested object,
// Children takes nested objects alone, and Item takes the assignments of one collection item.
enum class Frame { Properties, Children, List, Collection, Item };

struct StackEntry
{
    Frame frame;
    Sink sink; // for a list: where its elements go
    // Further lists opened directly inside this one whose values are not kept: one
    // entry counts them all, so a run of "(" costs no memory per bracket.
    std::size_t innerLists = 0;
};

// Works in two layers. The token methods keep one token of lookahead in tok_, start_ and pos_; the
// methods for objects and values test it and call next() to move on. step() picks the method by
// the innermost stack entry, so nesting grows stack_ and not the call stack. An instance reads one
// text, because run() gives items_ away.
class Parser
{
public:
    explicit Parser(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    std::vector<ObjectTextItem> run()
    {
        next();
        beginObject();
        // Ends on any input, since each step uses up a token or fails. At the end of the text it
        // fails in every frame: "Identifier expected" in Properties and Item, "OBJECT expected" in
        // Children, "Invalid property value" in a list and "item expected" in a collection.
        while (!stack_.empty())
            step();
        return std::move(items_);
    }

private:
    // Tokens.
    void skipBlanks()
    {
        while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= 0x20) {
            if (text_[pos_] == '\n') {
                ++line_;
                lineStart_ = pos_ + 1;
            }
            ++pos_;
        }
        if (pos_ < text_.size() && pos_ >= checkedUpTo_)
            checkLineLength();
    }

    void checkLineLength()
    {
        const std::size_t feed = text_.find('\n', pos_);
        checkedUpTo_ = feed == std::string_view::npos ? text_.size() : feed;
        // Counts from the line's start, leading blanks and a carriage return included: 4095 bytes
        // pass, 4096 fail.
        if (checkedUpTo_ - lineStart_ > maxLineLength)
            fail("Line too long");
    }

    void next()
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
            tok_ = Tok::Integer;
        } else if (c == '-' || isDigit(c)) {
            scanNumber();
        } else {
            ++pos_;
            tok_ = Tok::Char;
        }
    }

    void scanNumber()
    {
        ++pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            ++pos_;
        tok_ = Tok::Integer;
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
    void scanString()
    {
        // Parts written with nothing between them, such as 'a'#13'b', make one token; a blank ends
        // it. A "#" without digits is accepted as code 0.
        while (pos_ < text_.size()) {
            if (text_[pos_] == '#') {
                ++pos_;
                std::uint32_t code = 0;
                while (pos_ < text_.size() && isDigit(text_[pos_])) {
                    code = code * 10 + static_cast<std::uint32_t>(text_[pos_] - '0');
                    if (code > maxCharacterCode)
                        fail("Invalid string constant");
                    ++pos_;
                }
            } else if (text_[pos_] == '\'') {
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                        fail("Invalid string constant");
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

    void decodeString(Utf16Text &out) const
    {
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
                    if (p >= pos_ || text_[p] != '\'')
                        break;
                }
                out.appendByte(text_[p++]);
            }
        }
    }

    std::string_view tokenText() const { return text_.substr(start_, pos_ - start_); }
    bool isChar(char c) const { return tok_ == Tok::Char && text_[start_] == c; }
    bool symbolIs(std::string_view s) const
    {
        return tok_ == Tok::Symbol && equalsIgnoringCase(tokenText(), s);
    }

    [[noreturn]] void fail(std::string complaint) const
    {
        // Quoted parts may not hold a line break, so after next() line_ is the line of the current
        // token.
        throw ParseError{std::move(complaint), line_};
    }

    void check(Tok kind) const
    {
        if (tok_ == kind)
            return;
        switch (kind) {
        case Tok::Symbol:
            fail("Identifier expected");
        case Tok::String:
            fail("String expected");
        default:
            fail("Number expected");
        }
    }

    void checkChar(char c) const
    {
        if (!isChar(c))
            fail(std::string("'") + c + "' expected");
    }

    void checkSymbol(std::string_view s) const
    {
        if (!symbolIs(s))
            fail(std::string(s) + " expected");
    }

    // Objects, properties and values.
    void beginObject()
    {
        ObjectStart start;
        // INLINE is read just as OBJECT is; only INHERITED leaves a mark in the item.
        start.inherited = symbolIs("INHERITED");
        if (!start.inherited && !symbolIs("INLINE"))
            checkSymbol("OBJECT");
        next();
        check(Tok::Symbol);
        start.className = tokenText();
        next();
        // The class comes last, so the first identifier is held as className until a ":" shows
        // that it was the name. "Label1: TLabel" gives name Label1 and class TLabel, while
        // "TLabel" alone leaves name empty.
        if (isChar(':')) {
            next();
            check(Tok::Symbol);
            start.name = std::move(start.className);
            start.className = tokenText();
            next();
        }
        skipOrder();
        items_.emplace_back(std::move(start));
        stack_.push_back({Frame::Properties, {}});
    }

    void skipOrder()
    {
        if (!isChar('['))
            return;
        next();
        // The number is checked for its kind and dropped; items_ keeps the order of the text.
        check(Tok::Integer);
        next();
        checkChar(']');
        next();
    }

    bool startsObject() const
    {
        return symbolIs("OBJECT") || symbolIs("INHERITED") || symbolIs("INLINE");
    }

    void step()
    {
        StackEntry &top = stack_.back();
        switch (top.frame) {
        case Frame::Properties:
            // The keywords are tested before property(), so none of them can begin a property's
            // path here.
            if (symbolIs("END"))
                return endObject();
            if (startsObject()) {
                // Set before beginObject(), whose push_back may move the stack's storage and leave
                // top dangling. From now on an assignment directly in this object fails with
                // "OBJECT expected".
                top.frame = Frame::Children;
                return beginObject();
            }
            return property(true);
        case Frame::Children:
            if (symbolIs("END"))
                return endObject();
            return beginObject();
        case Frame::List:
            if (isChar(')'))
                return endValue();
            // value() takes its own copy of the sink, because nestedValue() may push onto stack_
            // and so move the entry that top refers to.
            return value(top.sink);
        case Frame::Collection:
            if (isChar('>'))
                return endValue();
            checkSymbol("item");
            next();
            skipOrder();
            stack_.push_back({Frame::Item, {}});
            return;
        case Frame::Item:
            if (symbolIs("end"))
                return endValue();
            // Nothing is kept, so a collection's properties leave no items behind; the outer
            // property records only that it holds a collection.
            return property(false);
        }
    }

    void endObject()
    {
        items_.emplace_back(ObjectEnd{});
        stack_.pop_back();
        // Reads one token past "end" even after the outermost object, so a malformed token there
        // still fails the whole read.
        next();
    }

    void endValue()
    {
        // For the property value (((1))) the first "(" pushes an entry whose strings are kept, the
        // second pushes one that keeps nothing, and the third only raises innerLists to 1. The
        // three ")" then lower the count, pop the inner entry and pop the outer one.
        if (stack_.back().innerLists > 0)
            --stack_.back().innerLists;
        else
            stack_.pop_back();
        next();
    }

    void property(bool kept)
    {
        check(Tok::Symbol);
        std::string path(tokenText());
        next();
        while (isChar('.')) {
            next();
            check(Tok::Symbol);
            path += '.';
            path += tokenText();
            next();
        }
        checkChar('=');
        next();
        Sink sink;
        if (kept) {
            // Added before the value is read, so that the value methods can fill it in place
            // through the sink.
            items_.emplace_back(PropertyAssignment{std::move(path), {}});
            sink = {Sink::Property, items_.size() - 1};
        }
        value(sink);
    }

    // The pointer holds until items_ grows. Reading a value adds no item, so value() and its
    // helpers may keep it throughout.
    PropertyValue *target(const Sink &sink)
    {
        if (sink.kind != Sink::Property)
            return nullptr;
        return &std::get<PropertyAssignment>(items_[sink.item]).value;
    }

    // A value inside a list that is kept: only strings can be kept there.
    void notAString(const Sink &sink)
    {
        if (sink.kind == Sink::ListOf)
            std::get<PropertyAssignment>(items_[sink.item]).value.listHoldsOnlyStrings = false;
    }

    // Starts on the value's first token and ends on the token after it. A "(" or "<" is the
    // exception: it returns on the first token inside, and step() reads the rest.
    void value(Sink sink)
    {
        PropertyValue *v = target(sink);
        if (tok_ == Tok::String)
            return stringValue(sink);
        if (tok_ == Tok::Symbol) {
            const std::size_t start = start_;
            componentIdentifier();
            if (v)
                v->text = std::string(text_.substr(start, pos_ - start));
            notAString(sink);
        } else if (tok_ == Tok::Integer || tok_ == Tok::Float) {
            if (v) {
                // A Float leaves only its kind; integer and integerFits are filled in for an
                // Integer token alone.
                v->kind = tok_ == Tok::Integer ? ValueKind::Integer : ValueKind::Float;
                if (tok_ == Tok::Integer)
                    numberValue(*v);
            }
            notAString(sink);
        } else if (isChar('[')) {
            setValue(v);
            notAString(sink);
        } else if (isChar('(') || isChar('<')) {
            return nestedValue(sink);
        } else if (isChar('{')) {
            binaryValue();
            if (v)
                v->kind = ValueKind::Binary;
            notAString(sink);
        } else {
            fail("Invalid property value");
        }
        // An identifier, number, set or binary value is still on its last token here, or has moved
        // only pos_. Strings and nested values have already moved on and return above.
        next();
    }

    // An identifier value may name a component's property: "Form1.Font".
    void componentIdentifier()
    {
        while (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            if (pos_ >= text_.size() || !isLetter(text_[pos_]))
                fail("Identifier expected");
            while (pos_ < text_.size() && (isLetter(text_[pos_]) || isDigit(text_[pos_])))
                ++pos_;
        }
    }

    void stringValue(const Sink &sink)
    {
        Utf16Text text;
        decodeString(text);
        // A "+" can be seen only once the next token is read, so the token after the value is
        // current when this returns. 'ab' + 'cd' becomes the single string abcd.
        next();
        while (isChar('+')) {
            next();
            check(Tok::String);
            decodeString(text);
            next();
        }
        if (PropertyValue *v = target(sink)) {
            v->kind = ValueKind::String;
            v->text = text.utf8();
        } else if (sink.kind == Sink::ListOf) {
            std::get<PropertyAssignment>(items_[sink.item])
                .value.listStrings.push_back(text.utf8());
        }
    }

    void numberValue(PropertyValue &v) const
    {
        const std::string_view digits = tokenText();
        const bool hex = digits.front() == '$';
        const bool negative = digits.front() == '-';
        const std::size_t first = (hex || negative) ? 1 : 0;
        // A lone "$" or "-" has no digits and is marked as not fitting, without an error.
        v.integerFits = digits.size() > first;
        std::uint64_t magnitude = 0;
        const std::uint64_t base = hex ? 16 : 10;
        const std::uint64_t limit =
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) +
            (negative ? 1 : 0);
        for (std::size_t i = first; i < digits.size() && v.integerFits; ++i) {
            const std::uint64_t d = static_cast<std::uint64_t>(hexValue(digits[i]));
            // Compares by division so that nothing wraps before the test. For -9223372036854775808
            // the last digit gives (9223372036854775808 - 8) / 10 = 922337203685477580, equal to
            // the magnitude, so the smallest 64-bit value still fits.
            if (magnitude > (limit - d) / base)
                v.integerFits = false;
            magnitude = magnitude * base + d;
        }
        if (v.integerFits)
            v.integer = negative ? static_cast<std::int64_t>(0 - magnitude)
                                 : static_cast<std::int64_t>(magnitude);
    }

    void setValue(PropertyValue *v)
    {
        if (v)
            v->kind = ValueKind::Set;
        next();
        if (isChar(']'))
            return;
        for (;;) {
            std::string element;
            if (tok_ == Tok::Integer) {
                element = tokenText();
            } else if (tok_ == Tok::String) {
                Utf16Text text;
                decodeString(text);
                const std::string bytes = text.utf8();
                // A quoted character is stored as a code: 'A' becomes "#65".
                element =
                    "#" + std::to_string(bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]));
            } else {
                // Also turns down a "]" after a comma: [a,] fails with "Identifier expected".
                check(Tok::Symbol);
                element = tokenText();
            }
            if (v)
                v->set.push_back(std::move(element));
            next();
            if (isChar(']'))
                return;
            checkChar(',');
            next();
        }
    }

    void nestedValue(const Sink &sink)
    {
        const bool list = isChar('(');
        PropertyValue *v = target(sink);
        Sink inner;
        if (v) {
            v->kind = list ? ValueKind::List : ValueKind::Collection;
            if (list)
                inner = {Sink::ListOf, sink.item};
        }
        notAString(sink);
        next();
        StackEntry &top = stack_.back();
        // Only a list that keeps nothing, directly inside another such list, is merely counted.
        // Others need an entry of their own, because step() goes by the top entry's frame and
        // sink.
        if (list && inner.kind == Sink::None && top.frame == Frame::List &&
            top.sink.kind == Sink::None)
            ++top.innerLists;
        else
            stack_.push_back({list ? Frame::List : Frame::Collection, inner});
    }

    // Pairs of hexadecimal digits up to "}"; blanks may stand between pairs.
    void binaryValue()
    {
        for (;;) {
            // Called directly instead of next(), which would split the digits into numbers and
            // identifiers. It still counts lines and checks their length.
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return;
            }
            std::size_t pairs = 0;
            while (pos_ + 1 < text_.size() && isHexDigit(text_[pos_]) &&
                   isHexDigit(text_[pos_ + 1])) {
                pos_ += 2;
                ++pairs;
            }
            if (pairs == 0)
                fail("Invalid binary value");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t start_ = 0;
    std::size_t lineStart_ = 0;
    // Offset of the line feed, or of the text's end, that closes the last line checked; starting
    // at 0 makes the first line count as unchecked.
    std::size_t checkedUpTo_ = 0;
    int line_ = 1;
    Tok tok_ = Tok::End;
    std::vector<StackEntry> stack_;
    std::vector<ObjectTextItem> items_;
};

} // namespace

ObjectTextResult readObjectText(std::string_view text)
{
    try {
        return {Parser(text).run(), {}};
    } catch (const ParseError &e) {
        return {{}, e.complaint + " on line " + std::to_string(e.line)};
    }
}

} // namespace quiffle
