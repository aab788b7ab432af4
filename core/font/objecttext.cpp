// Reading the text form of a streamed component without recursion: nested objects,
// lists and collections are tracked on an explicit stack.
#include "core/font/objecttext.h"

#include "core/font/objecttokens.h"
#include "core/text/englishtexts.h"
#include "core/text/utf16text.h"

namespace quiffle {

namespace {

// Where a value read inside a property goes: nowhere, the property itself, or the
// strings of the property's own list.
struct Sink
{
    enum Kind { None, Property, ListOf } kind = None;
    // Position in items_ of the assignment being filled; it has no meaning when kind is None.
    std::size_t item = 0;
};

// What the innermost open construct is, which decides what step() accepts next.
enum class Frame { Properties, Children, List, Collection, Item };

struct StackEntry
{
    Frame frame;
    Sink sink; // for a list: where its elements go
    // Further lists opened directly inside this one whose values are not kept: one
    // entry counts them all, so a run of "(" costs no memory per bracket.
    std::size_t innerLists = 0;
};

class Parser
{
public:
    explicit Parser(std::string_view text) : lex_(text) {}

    // Loads the first token, which the handlers rely on, and works until the outermost object has
    // closed; text after that end is not parsed.
    std::vector<ObjectTextItem> run()
    {
        lex_.next();
        beginObject();
        while (!stack_.empty())
            step();
        return std::move(items_);
    }

private:
    // Objects, properties and values.
    void beginObject()
    {
        ObjectStart start;
        start.inherited = lex_.symbolIs("INHERITED");
        if (!start.inherited && !lex_.symbolIs("INLINE"))
            lex_.checkSymbol("OBJECT");
        lex_.next();
        lex_.check(Tok::Symbol);
        // The first symbol is taken as the class until a colon shows it was the name. "object A:
        // B" gives name A and class B, while "object TFontWrapper" leaves the name empty.
        start.className = lex_.tokenText();
        lex_.next();
        if (lex_.isChar(':')) {
            lex_.next();
            lex_.check(Tok::Symbol);
            start.name = std::move(start.className);
            start.className = lex_.tokenText();
            lex_.next();
        }
        skipOrder();
        items_.emplace_back(std::move(start));
        stack_.push_back({Frame::Properties, {}});
    }

    // An optional position such as [3] must be well formed but is not kept.
    void skipOrder()
    {
        if (!lex_.isChar('['))
            return;
        lex_.next();
        lex_.check(Tok::Integer);
        lex_.next();
        lex_.checkChar(']');
        lex_.next();
    }

    bool startsObject() const
    {
        return lex_.symbolIs("OBJECT") || lex_.symbolIs("INHERITED") || lex_.symbolIs("INLINE");
    }

    // Handles one piece of the innermost construct. Nesting adds entries to stack_ instead of
    // deeper calls, so the call depth stays the same however deep the text goes.
    void step()
    {
        StackEntry &top = stack_.back();
        switch (top.frame) {
        case Frame::Properties:
            if (lex_.symbolIs("END"))
                return endObject();
            if (startsObject()) {
                // From the first child on, this object accepts only further objects or its END, no
                // more properties. The frame must change before beginObject(), whose push may move
                // the entries and leave top dangling.
                top.frame = Frame::Children;
                return beginObject();
            }
            return property(true);
        case Frame::Children:
            if (lex_.symbolIs("END"))
                return endObject();
            return beginObject();
        case Frame::List:
            if (lex_.isChar(')'))
                return endValue();
            // The sink is passed by value because a nested value may push onto stack_ and move
            // this entry.
            return value(top.sink);
        case Frame::Collection:
            if (lex_.isChar('>'))
                return endValue();
            lex_.checkSymbol("item");
            lex_.next();
            skipOrder();
            // Items have a frame of their own, and their properties are parsed without being kept.
            stack_.push_back({Frame::Item, {}});
            return;
        case Frame::Item:
            if (lex_.symbolIs("end"))
                return endValue();
            return property(false);
        }
    }

    void endObject()
    {
        // Matches the ObjectStart added by beginObject(), so starts and ends balance in a finished
        // list.
        items_.emplace_back(ObjectEnd{});
        stack_.pop_back();
        lex_.next();
    }

    void endValue()
    {
        // Counted inner lists close first; the entry itself goes only when none is left.
        if (stack_.back().innerLists > 0)
            --stack_.back().innerLists;
        else
            stack_.pop_back();
        lex_.next();
    }

    void property(bool kept)
    {
        lex_.check(Tok::Symbol);
        std::string path(lex_.tokenText());
        lex_.next();
        while (lex_.isChar('.')) {
            lex_.next();
            lex_.check(Tok::Symbol);
            path += '.';
            path += lex_.tokenText();
            lex_.next();
        }
        lex_.checkChar('=');
        lex_.next();
        Sink sink;
        if (kept) {
            // The assignment is added before its value is read, so that the value can be written
            // into it through its index.
            items_.emplace_back(PropertyAssignment{std::move(path), {}});
            sink = {Sink::Property, items_.size() - 1};
        }
        value(sink);
    }

    // Gives nullptr both for values that are dropped and for list elements, so callers must test
    // the result. The pointer holds only until items_ grows.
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

    void value(Sink sink)
    {
        PropertyValue *v = target(sink);
        if (lex_.kind() == Tok::String)
            return stringValue(sink);
        if (lex_.kind() == Tok::Symbol) {
            const std::string_view identifier = lex_.componentIdentifier();
            if (v)
                v->text = std::string(identifier);
            notAString(sink);
        } else if (lex_.kind() == Tok::Integer || lex_.kind() == Tok::Float) {
            if (v) {
                v->kind = lex_.kind() == Tok::Integer ? ValueKind::Integer : ValueKind::Float;
                if (lex_.kind() == Tok::Integer)
                    v->integerFits = lex_.integer(v->integer);
            }
            notAString(sink);
        } else if (lex_.isChar('[')) {
            setValue(v);
            notAString(sink);
        } else if (lex_.isChar('(') || lex_.isChar('<')) {
            return nestedValue(sink);
        } else if (lex_.isChar('{')) {
            lex_.skipBinary();
            if (v)
                v->kind = ValueKind::Binary;
            notAString(sink);
        } else {
            lex_.fail(texts::invalidPropertyValue);
        }
        lex_.next();
    }

    void stringValue(const Sink &sink)
    {
        Utf16Text text;
        lex_.decodeString(text);
        lex_.next();
        // Parts joined by "+" are decoded into the same text and stored as one string; a "+" must
        // be followed by another string.
        while (lex_.isChar('+')) {
            lex_.next();
            lex_.check(Tok::String);
            lex_.decodeString(text);
            lex_.next();
        }
        if (PropertyValue *v = target(sink)) {
            v->kind = ValueKind::String;
            v->text = text.utf8();
        } else if (sink.kind == Sink::ListOf) {
            std::get<PropertyAssignment>(items_[sink.item])
                .value.listStrings.push_back(text.utf8());
        }
    }

    void setValue(PropertyValue *v)
    {
        if (v)
            v->kind = ValueKind::Set;
        // Returns with the lexer on the closing bracket, which value() then steps over. An empty
        // set is accepted, but a comma must be followed by another element.
        lex_.next();
        if (lex_.isChar(']'))
            return;
        for (;;) {
            std::string element;
            if (lex_.kind() == Tok::Integer) {
                element = lex_.tokenText();
            } else if (lex_.kind() == Tok::String) {
                Utf16Text text;
                lex_.decodeString(text);
                const std::string bytes = text.utf8();
                // A string element is kept as the number of its first UTF-8 byte, so 'A' becomes
                // #65 and an empty string #0.
                element =
                    "#" + std::to_string(bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]));
            } else {
                lex_.check(Tok::Symbol);
                element = lex_.tokenText();
            }
            if (v)
                v->set.push_back(std::move(element));
            lex_.next();
            if (lex_.isChar(']'))
                return;
            lex_.checkChar(',');
            lex_.next();
        }
    }

    void nestedValue(const Sink &sink)
    {
        // Must be read before the lexer moves past the bracket.
        const bool list = lex_.isChar('(');
        PropertyValue *v = target(sink);
        Sink inner;
        if (v) {
            v->kind = list ? ValueKind::List : ValueKind::Collection;
            if (list)
                inner = {Sink::ListOf, sink.item};
        }
        notAString(sink);
        lex_.next();
        StackEntry &top = stack_.back();
        // For a kept property holding ((())), the first bracket pushes a list that collects
        // strings, the second pushes one whose values are dropped, and the third only raises that
        // entry's count to 1. The closing brackets then lower the count, pop the second entry and
        // pop the first.
        if (list && inner.kind == Sink::None && top.frame == Frame::List &&
            top.sink.kind == Sink::None)
            ++top.innerLists;
        else
            stack_.push_back({list ? Frame::List : Frame::Collection, inner});
    }

    Tokenizer lex_;
    std::vector<StackEntry> stack_;
    std::vector<ObjectTextItem> items_;
};

} // namespace

ObjectTextResult readObjectText(std::string_view text)
{
    try {
        return {Parser(text).run(), {}};
    } catch (const ParseError &e) {
        return {{}, texts::withParts(texts::onLine, {e.complaint, std::to_string(e.line)})};
    }
}

} // namespace quiffle
