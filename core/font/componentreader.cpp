// Applying a descriptor's property lines to the carrier and its nested objects.
#include "core/font/componentreader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "core/font/componentclasses.h"
#include "core/text/asciicase.h"
#include "core/text/englishtexts.h"

namespace quiffle {

namespace {

// Replays the parsed descriptor items against a stack of open objects, whose innermost entry
// receives each property assignment. An object start pushes an entry, an object end pops it, and
// the font of the outermost entry becomes the result as it closes. Names of nested components are
// kept in lower case in a map, which refuses duplicates and lets inherited objects find their
// class. Failures are thrown as ValueError and become an error string in run(). Starts and ends
// must balance, because assignments and ends use the top of the stack without testing for an empty
// one.
bool isValidIdentifier(std::string_view s)
{
    const auto letter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    };
    if (s.empty() || !letter(s.front()))
        return false;
    return std::all_of(s.begin(), s.end(),
                       [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

// Folds ASCII letters only, leaving other bytes as they are; the result is the key form used in
// owned_.
std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An object that is still open. Nested objects get a font of their own too, but it is dropped when
// they close; only the outermost one's font is kept.
struct Instance
{
    const ClassInfo *cls;
    std::string name;
    Font font;
};

// A property value the property cannot take; the message is the reason alone.
struct ValueError
{
    std::string reason;
};

ValueError invalidValue()
{
    return ValueError{texts::invalidPropertyValue};
}

class Reader
{
public:
    Reader(const Font &startFont, int ppi) : startFont_(startFont), ppi_(ppi) {}

    // The first failure ends the reading: properties applied so far are dropped and the caller
    // gets the starting font with the reason. An empty error string means success.
    CarrierReading run(const std::vector<ObjectTextItem> &items)
    {
        try {
            for (const ObjectTextItem &item : items)
                std::visit([this](const auto &i) { take(i); }, item);
        } catch (const ValueError &e) {
            return {startFont_, e.reason};
        }
        return {rootFont_, {}};
    }

private:
    void take(const ObjectStart &start)
    {
        if (stack_.empty()) {
            // The first object is the carrier, whatever class the text names.
            stack_.push_back({&carrierClass, start.name, startFont_});
            return;
        }
        if (start.inherited) {
            const auto found = owned_.find(lowered(start.name));
            if (found == owned_.end())
                throw ValueError{texts::withParts(texts::ancestorNotFound, {start.name})};
            stack_.push_back({found->second, start.name, startFont_});
            return;
        }
        const ClassInfo *cls = registeredClass(start.className);
        if (!cls)
            throw ValueError{texts::withParts(texts::classNotFound, {start.className})};
        claimName(start.name, cls);
        stack_.push_back({cls, start.name, startFont_});
    }

    void take(const ObjectEnd &)
    {
        // A single entry means the carrier itself is closing, so its font must be copied out
        // before the pop destroys it.
        if (stack_.size() == 1)
            rootFont_ = stack_.back().font;
        stack_.pop_back();
    }

    void take(const PropertyAssignment &assignment)
    {
        Instance &instance = stack_.back();
        const ClassInfo *cls = instance.cls;
        std::string_view rest = assignment.path;
        try {
            for (std::size_t dot; (dot = rest.find('.')) != std::string_view::npos;) {
                const std::string_view segment = rest.substr(0, dot);
                const Property *p = findPublished(*cls, segment);
                if (!p)
                    throw missing(segment);
                if (p->kind != Kind::Object)
                    throw ValueError{texts::invalidPropertyPath};
                cls = p->object;
                rest = rest.substr(dot + 1);
            }
            const Property *p = findPublished(*cls, rest);
            if (!p)
                p = findDefined(*cls, rest);
            if (!p)
                throw missing(rest);
            assign(instance, *p, assignment.value);
        } catch (const ValueError &e) {
            const std::string shown =
                instance.name.empty() ? std::string(instance.cls->name) : instance.name;
            throw ValueError{
                texts::withParts(texts::errorReading, {shown + "." + assignment.path, e.reason})};
        }
    }

    static ValueError missing(std::string_view name)
    {
        return ValueError{texts::withParts(texts::propertyMissing, {name})};
    }

    void claimName(const std::string &name, const ClassInfo *cls)
    {
        if (name.empty())
            return;
        if (!owned_.emplace(lowered(name), cls).second)
            throw ValueError{texts::withParts(texts::componentExists, {name})};
    }

    // Kinds with no counterpart in Font are only checked: a malformed value still fails the
    // reading, while a good one changes nothing.
    void assign(Instance &instance, const Property &p, const PropertyValue &v)
    {
        switch (p.kind) {
        case Kind::Integer:
        case Kind::FontHeight:
        case Kind::FontSize:
        case Kind::Cursor:
        case Kind::Color:
        case Kind::Charset:
            return assignInteger(instance.font, p, v);
        case Kind::FaceName:
            return setFaceName(instance.font, text(v));
        case Kind::Text:
            text(v);
            return;
        case Kind::ComponentName:
            return rename(instance, text(v));
        case Kind::Pitch:
            // The position in the property's names becomes the enumerator, so those names must
            // stand in the order of FontPitch: Default, Variable, Fixed.
            instance.font.Pitch = static_cast<FontPitch>(enumeration(p, v));
            return;
        case Kind::Enumeration:
            enumeration(p, v);
            return;
        case Kind::Boolean:
            if (v.kind != ValueKind::Identifier ||
                !(equalsIgnoringCase(v.text, "True") || equalsIgnoringCase(v.text, "False")))
                throw invalidValue();
            return;
        case Kind::Set:
        case Kind::FontStyle:
            return assignSet(instance.font, p, v);
        case Kind::Object:
            throw invalidValue();
        case Kind::StringList:
            if (v.kind != ValueKind::List || !v.listHoldsOnlyStrings)
                throw invalidValue();
            return;
        }
    }

    static const std::string &text(const PropertyValue &v)
    {
        if (v.kind != ValueKind::String)
            throw invalidValue();
        return v.text;
    }

    static std::size_t enumeration(const Property &p, const PropertyValue &v)
    {
        if (v.kind == ValueKind::Identifier)
            for (std::size_t i = 0; i < p.names.size(); ++i)
                if (equalsIgnoringCase(p.names[i], v.text))
                    return i;
        throw invalidValue();
    }

    // Kinds without identifiers give nullopt, which makes a plain integer or a height reject any
    // identifier.
    static std::optional<std::int32_t> identifierValue(const Property &p, std::string_view id)
    {
        if (p.kind == Kind::Color)
            return colorFromIdentifier(id);
        if (p.kind == Kind::Charset)
            return charsetFromIdentifier(id);
        if (p.kind == Kind::Cursor)
            return cursorFromIdentifier(id);
        return std::nullopt;
    }

    void assignInteger(Font &font, const Property &p, const PropertyValue &v) const
    {
        // Stays empty for an unknown identifier, an integer that does not fit and any other kind
        // of value; all of them fail the range test below.
        std::optional<std::int64_t> value;
        if (v.kind == ValueKind::Identifier)
            value = identifierValue(p, v.text);
        else if (v.kind == ValueKind::Integer && v.integerFits)
            value = v.integer;
        // Character sets use 0 to 255 whatever limits the table gives, so the later narrowing to 8
        // bits loses nothing.
        const std::int64_t least = p.kind == Kind::Charset ? 0 : p.least;
        const std::int64_t most = p.kind == Kind::Charset ? 255 : p.most;
        if (!value || *value < least || *value > most)
            throw invalidValue();
        const auto n = static_cast<std::int32_t>(*value);
        if (p.kind == Kind::FontHeight) {
            font.Height = n;
        } else if (p.kind == Kind::FontSize) {
            // A size of 8 at 96 pixels per inch is stored as height -11.
            const auto height = heightFromSize(n, ppi_);
            if (!height)
                throw invalidValue();
            font.Height = *height;
        } else if (p.kind == Kind::Color) {
            font.Color = n;
        } else if (p.kind == Kind::Charset) {
            font.Charset = static_cast<std::uint8_t>(n);
        }
    }

    static void assignSet(Font &font, const Property &p, const PropertyValue &v)
    {
        if (v.kind != ValueKind::Set)
            throw invalidValue();
        unsigned bits = 0;
        for (const std::string &element : v.set) {
            const auto at = std::find_if(p.names.begin(), p.names.end(), [&](std::string_view n) {
                return equalsIgnoringCase(n, element);
            });
            if (at == p.names.end())
                throw invalidValue();
            // An element's position is its bit, so the style names must follow FontStyleBit: the
            // first and third give 1 | 4 = 5. Repeated elements change nothing, and an empty set
            // clears the style.
            bits |= 1u << (at - p.names.begin());
        }
        if (p.kind == Kind::FontStyle)
            font.Style = bits;
    }

    void rename(Instance &instance, const std::string &name)
    {
        if (!name.empty() && !isValidIdentifier(name))
            throw ValueError{texts::withParts(texts::invalidComponentName, {name})};
        if (stack_.size() > 1 && !equalsIgnoringCase(name, instance.name)) {
            claimName(name, instance.cls);
            owned_.erase(lowered(instance.name));
        }
        instance.name = name;
    }

    Font startFont_;
    Font rootFont_;
    int ppi_;
    std::vector<Instance> stack_;
    std::map<std::string, const ClassInfo *> owned_; // nested components by lower-case name
};

} // namespace

// Each call builds its own Reader, so no component names or open objects carry over between
// descriptors.
CarrierReading readCarrier(const std::vector<ObjectTextItem> &items, const Font &startFont,
                           int pixelsPerInch)
{
    return Reader(startFont, pixelsPerInch).run(items);
}

} // namespace quiffle