// The classes a descriptor may name, with their published properties, and the reader
// that applies property lines to them.
#include "componentreader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace quiffle {

namespace {

// Selects the branch of Reader::assign() that checks a value. Only the font kinds, Color, Charset
// and ComponentName leave something behind; a value of another kind is checked and then dropped.
enum class Kind {
    Integer,    // 32-bit, within the property's range
    Cursor,     // an integer or a cursor identifier
    Color,      // an integer or a colour identifier
    Charset,    // 0 to 255 or a character-set identifier
    FontHeight, // sets the font's height
    FontSize,   // sets the font's height from points
    FaceName,   // sets the font's face name
    Pitch,      // sets the font's pitch
    FontStyle,  // sets the font's style
    Text,       // any string
    ComponentName,
    Enumeration, // one of the property's names
    Boolean,
    Set,        // elements from the property's names
    Object,     // reached only through a path
    StringList, // a list of strings
};

struct ClassInfo;

// The position of an entry in names carries meaning: it becomes the enumeration's value or the bit
// number in a set. The range least to most is consulted for the integer-like kinds alone, and
// Charset replaces it with 0 to 255.
struct Property
{
    std::string_view name;
    Kind kind;
    std::span<const std::string_view> names{}; // for enumerations and sets
    const ClassInfo *object = nullptr;         // for object properties
    std::int64_t least = std::numeric_limits<std::int32_t>::min();
    std::int64_t most = std::numeric_limits<std::int32_t>::max();
};

// A name in published or morePublished may stand anywhere in a dotted path, while one in defined
// is accepted as the last segment only. Keeping morePublished apart lets two classes share
// controlProperties.
struct ClassInfo
{
    std::string_view name;
    std::span<const Property> published;
    // Properties the class streams itself rather than publishing them.
    std::span<const Property> defined;
    std::span<const Property> morePublished{};
};

// The index found here is cast straight to FontPitch, so the order must match that enumeration.
constexpr std::array<std::string_view, 3> pitchNames{"fpDefault", "fpVariable", "fpFixed"};
// The order fixes the bits of Font::Style: fsBold is 1, fsItalic 2, fsUnderline 4 and fsStrikeOut
// 8.
constexpr std::array<std::string_view, 4> styleNames{"fsBold", "fsItalic", "fsUnderline",
                                                     "fsStrikeOut"};
constexpr std::array<std::string_view, 2> helpTypes{"htKeyword", "htContext"};
constexpr std::array<std::string_view, 7> alignNames{"alNone",  "alTop",    "alBottom", "alLeft",
                                                     "alRight", "alClient", "alCustom"};
constexpr std::array<std::string_view, 3> alignmentNames{"taLeftJustify", "taRightJustify",
                                                         "taCenter"};
constexpr std::array<std::string_view, 4> anchorNames{"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::array<std::string_view, 2> borderNames{"bsNone", "bsSingle"};
constexpr std::array<std::string_view, 4> scrollBarNames{"ssNone", "ssHorizontal", "ssVertical",
                                                         "ssBoth"};

constexpr std::array<Property, 7> fontProperties{{
    {"Charset", Kind::Charset},
    {"Color", Kind::Color},
    {"Height", Kind::FontHeight},
    {"Name", Kind::FaceName},
    {"Pitch", Kind::Pitch, pitchNames},
    {"Size", Kind::FontSize},
    {"Style", Kind::FontStyle, styleNames},
}};
constexpr ClassInfo fontClass{"TFont", fontProperties, {}, {}};

// Publishes nothing and defines Strings, so a list is reached as the end of a path such as
// Lines.Strings.
constexpr std::array<Property, 1> stringListDefined{{{"Strings", Kind::StringList}}};
constexpr ClassInfo stringsClass{"TStrings", {}, stringListDefined, {}};

constexpr std::array<Property, 1> controlDefined{{{"IsControl", Kind::Boolean}}};

// Every control publishes these, in this order.
constexpr std::array<Property, 12> controlProperties{{
    {"Name", Kind::ComponentName},
    {"Tag", Kind::Integer},
    {"Left", Kind::Integer},
    {"Top", Kind::Integer},
    {"Width", Kind::Integer},
    {"Height", Kind::Integer},
    {"Cursor", Kind::Cursor, {}, nullptr, -32768, 32767},
    {"Hint", Kind::Text},
    {"HelpType", Kind::Enumeration, helpTypes},
    {"HelpKeyword", Kind::Text},
    {"HelpContext", Kind::Integer},
    {"Font", Kind::Object, {}, &fontClass},
}};

// The multi-line text control's own published properties.
constexpr std::array<Property, 24> memoProperties{{
    {"Align", Kind::Enumeration, alignNames},
    {"Alignment", Kind::Enumeration, alignmentNames},
    {"Anchors", Kind::Set, anchorNames},
    {"BorderStyle", Kind::Enumeration, borderNames},
    {"Color", Kind::Color},
    {"Ctl3D", Kind::Boolean},
    {"Enabled", Kind::Boolean},
    {"HideSelection", Kind::Boolean},
    {"Lines", Kind::Object, {}, &stringsClass},
    {"MaxLength", Kind::Integer},
    {"OEMConvert", Kind::Boolean},
    {"ParentColor", Kind::Boolean},
    {"ParentCtl3D", Kind::Boolean},
    {"ParentFont", Kind::Boolean},
    {"ParentShowHint", Kind::Boolean},
    {"ReadOnly", Kind::Boolean},
    {"ScrollBars", Kind::Enumeration, scrollBarNames},
    {"ShowHint", Kind::Boolean},
    {"TabOrder", Kind::Integer, {}, nullptr, -1, 32767},
    {"TabStop", Kind::Boolean},
    {"Visible", Kind::Boolean},
    {"WantReturns", Kind::Boolean},
    {"WantTabs", Kind::Boolean},
    {"WordWrap", Kind::Boolean},
}};

// Also describes the outermost object, even when the text gives that object another class name.
constexpr ClassInfo carrierClass{"TFontWrapper", controlProperties, controlDefined, {}};
constexpr ClassInfo printerMemoClass{"TPrinterMemo", controlProperties, controlDefined,
                                     memoProperties};

// The classes registered by name when the program starts.
constexpr std::array<const ClassInfo *, 2> registry{&carrierClass, &printerMemoClass};

struct NamedCursor
{
    std::string_view identifier;
    std::int32_t value;
};

// The values serve the range check in assignInteger(); a cursor is not stored anywhere.
constexpr std::array<NamedCursor, 22> cursors{{
    {"crDefault", 0},   {"crArrow", -2},      {"crCross", -3},      {"crIBeam", -4},
    {"crSizeNESW", -6}, {"crSizeNS", -7},     {"crSizeNWSE", -8},   {"crSizeWE", -9},
    {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12},      {"crNoDrop", -13},
    {"crHSplit", -14},  {"crVSplit", -15},    {"crMultiDrag", -16}, {"crSQLWait", -17},
    {"crNo", -18},      {"crAppStart", -19},  {"crHelp", -20},      {"crHandPoint", -21},
    {"crSizeAll", -22}, {"crNone", -1},
}};

const Property *findIn(std::span<const Property> table, std::string_view name)
{
    for (const Property &p : table)
        if (equalsIgnoringCase(p.name, name))
            return &p;
    return nullptr;
}

const Property *findPublished(const ClassInfo &cls, std::string_view name)
{
    if (const Property *p = findIn(cls.published, name))
        return p;
    return findIn(cls.morePublished, name);
}

const ClassInfo *registeredClass(std::string_view name)
{
    for (const ClassInfo *cls : registry)
        if (equalsIgnoringCase(cls->name, name))
            return cls;
    return nullptr;
}

// Accepts ASCII letters, digits and underscores with no digit in front: "Memo1" passes, while
// "1Memo" and the empty string fail.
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

// Changes A to Z and leaves other bytes alone, whatever the locale, so that keys of owned_ compare
// without regard to ASCII case.
std::string lowered(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An object whose end has not been read yet. Each one has a font of its own, so a nested
// component's font properties cannot alter the carrier's font.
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

const ValueError invalidValue{"Invalid property value"};

// Walks the items in order, keeping the open objects on a stack. Property lines apply to the
// innermost object, and any ValueError ends the whole reading.
class Reader
{
public:
    Reader(const Font &startFont, int ppi) : startFont_(startFont), ppi_(ppi) {}

    // std::visit picks the take() overload for each item. On an error the start font is returned
    // with the reason, so the properties applied before the failing line have no effect; otherwise
    // the result is the font saved when the outermost object ended.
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
        // The outermost object's name is not claimed, so a nested component may bear the same
        // name.
        if (stack_.empty()) {
            // The first object is the carrier, whatever class the text names.
            stack_.push_back({&carrierClass, start.name, startFont_});
            return;
        }
        // An inherited object reopens a component declared earlier, found by name, and takes its
        // class from there. Its name is already in owned_, so claiming it again would fail as a
        // duplicate. It starts from the start font, not from the font the component had before.
        if (start.inherited) {
            const auto found = owned_.find(lowered(start.name));
            if (found == owned_.end())
                throw ValueError{"Ancestor for '" + start.name + "' not found"};
            stack_.push_back({found->second, start.name, startFont_});
            return;
        }
        const ClassInfo *cls = registeredClass(start.className);
        if (!cls)
            throw ValueError{"Class " + start.className + " not found"};
        claimName(start.name, cls);
        stack_.push_back({cls, start.name, startFont_});
    }

    // Needs an open object, because pop_back() on an empty stack is undefined; the items must
    // therefore pair each end with a start.
    void take(const ObjectEnd &)
    {
        // Only the outermost font is the result, and it must be copied out before the pop destroys
        // it.
        if (stack_.size() == 1)
            rootFont_ = stack_.back().font;
        stack_.pop_back();
    }

    // Resolves the dotted path class by class, then assigns to the innermost open object. For
    // Font.Size the loop looks up Font, moves cls to fontClass and leaves Size for the final
    // lookup. The instance stays the same throughout, since its font is held directly in it.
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
                    throw ValueError{"Invalid property path"};
                cls = p->object;
                rest = rest.substr(dot + 1);
            }
            const Property *p = findPublished(*cls, rest);
            // Defined names are tried last and only for the final segment, which is how IsControl
            // and Lines.Strings are found.
            if (!p)
                p = findIn(cls->defined, rest);
            if (!p)
                throw missing(rest);
            assign(instance, *p, assignment.value);
        } catch (const ValueError &e) {
            // Adds the place to the bare reason, as in "Error reading Memo1.Font.Foo: Property Foo
            // does not exist". An unnamed object is shown by its class name, and a rename that
            // failed still shows the old name.
            const std::string shown =
                instance.name.empty() ? std::string(instance.cls->name) : instance.name;
            throw ValueError{"Error reading " + shown + "." + assignment.path + ": " + e.reason};
        }
    }

    static ValueError missing(std::string_view name)
    {
        return ValueError{"Property " + std::string(name) + " does not exist"};
    }

    // Any number of components may be unnamed. Otherwise names must be unique without regard to
    // case: after Memo1, MEMO1 is refused.
    void claimName(const std::string &name, const ClassInfo *cls)
    {
        if (name.empty())
            return;
        if (!owned_.emplace(lowered(name), cls).second)
            throw ValueError{"A component named " + name + " already exists"};
    }

    // Checks the value against the property's kind and stores it if it belongs to the font or is
    // the component's name. A bad value throws even where a good one would be ignored.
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
        // Called for its check alone; the string is not kept.
        case Kind::Text:
            text(v);
            return;
        case Kind::ComponentName:
            return rename(instance, text(v));
        case Kind::Pitch:
            instance.font.Pitch = static_cast<FontPitch>(enumeration(p, v));
            return;
        case Kind::Enumeration:
            enumeration(p, v);
            return;
        case Kind::Boolean:
            if (v.kind != ValueKind::Identifier ||
                !(equalsIgnoringCase(v.text, "True") || equalsIgnoringCase(v.text, "False")))
                throw invalidValue;
            return;
        case Kind::Set:
        case Kind::FontStyle:
            return assignSet(instance.font, p, v);
        // An object has no value of its own, so a path ending at Font or Lines is refused.
        case Kind::Object:
            throw invalidValue;
        case Kind::StringList:
            if (v.kind != ValueKind::List || !v.listHoldsOnlyStrings)
                throw invalidValue;
            return;
        }
    }

    static const std::string &text(const PropertyValue &v)
    {
        if (v.kind != ValueKind::String)
            throw invalidValue;
        return v.text;
    }

    // Returns the position of the name, so fpFixed gives 2. Numbers are refused even when they
    // would be a valid position.
    static std::size_t enumeration(const Property &p, const PropertyValue &v)
    {
        if (v.kind == ValueKind::Identifier)
            for (std::size_t i = 0; i < p.names.size(); ++i)
                if (equalsIgnoringCase(p.names[i], v.text))
                    return i;
        throw invalidValue;
    }

    // Gives no value for plain integers, font heights and font sizes, which makes assignInteger()
    // refuse any identifier for them.
    static std::optional<std::int32_t> identifierValue(const Property &p, std::string_view id)
    {
        if (p.kind == Kind::Color)
            return colorFromIdentifier(id);
        if (p.kind == Kind::Charset)
            return charsetFromIdentifier(id);
        if (p.kind == Kind::Cursor)
            for (const NamedCursor &c : cursors)
                if (equalsIgnoringCase(c.identifier, id))
                    return c.value;
        return std::nullopt;
    }

    // Handles every integer-like kind. Plain integers and cursors pass the range check and then
    // match none of the branches below, so nothing is stored for them.
    void assignInteger(Font &font, const Property &p, const PropertyValue &v) const
    {
        std::optional<std::int64_t> value;
        if (v.kind == ValueKind::Identifier)
            value = identifierValue(p, v.text);
        else if (v.kind == ValueKind::Integer && v.integerFits)
            value = v.integer;
        const std::int64_t least = p.kind == Kind::Charset ? 0 : p.least;
        const std::int64_t most = p.kind == Kind::Charset ? 255 : p.most;
        // The check comes before the narrowing: value is 64-bit, and every range lies within 32
        // bits, so the cast below loses nothing. A TabOrder of -2 or a Charset of 256 stops here.
        if (!value || *value < least || *value > most)
            throw invalidValue;
        const auto n = static_cast<std::int32_t>(*value);
        if (p.kind == Kind::FontHeight) {
            font.Height = n;
        } else if (p.kind == Kind::FontSize) {
            // The conversion depends on the resolution given to the reader and may yield no
            // height, which counts as an invalid value.
            const auto height = heightFromSize(n, ppi_);
            if (!height)
                throw invalidValue;
            font.Height = *height;
        } else if (p.kind == Kind::Color) {
            // The Color of a TPrinterMemo itself also arrives here, but it changes only that
            // nested instance's font, which is discarded when the object ends.
            font.Color = n;
        } else if (p.kind == Kind::Charset) {
            font.Charset = static_cast<std::uint8_t>(n);
        }
    }

    // Builds a mask from the positions of the names: fsBold with fsUnderline gives 1 | 4 = 5. A
    // repeated element sets the same bit again, and an empty set gives 0, which clears the style.
    // Anchors are checked the same way but not stored.
    static void assignSet(Font &font, const Property &p, const PropertyValue &v)
    {
        if (v.kind != ValueKind::Set)
            throw invalidValue;
        unsigned bits = 0;
        for (const std::string &element : v.set) {
            const auto at = std::find_if(p.names.begin(), p.names.end(), [&](std::string_view n) {
                return equalsIgnoringCase(n, element);
            });
            if (at == p.names.end())
                throw invalidValue;
            bits |= 1u << (at - p.names.begin());
        }
        if (p.kind == Kind::FontStyle)
            font.Style = bits;
    }

    void rename(Instance &instance, const std::string &name)
    {
        if (!name.empty() && !isValidIdentifier(name))
            throw ValueError{"'" + name + "' is not a valid component name"};
        // The outermost object is not in owned_, so only nested ones are checked for duplicates. A
        // change of case alone keeps the same key and must skip the claim, or the component would
        // clash with itself.
        if (stack_.size() > 1 && !equalsIgnoringCase(name, instance.name)) {
            claimName(name, instance.cls);
            // Erased only after the new name is claimed; the old name then becomes free for a
            // later component.
            owned_.erase(lowered(instance.name));
        }
        instance.name = name;
    }

    // What each object's font begins as, and the font handed back when reading fails.
    Font startFont_;
    Font rootFont_;
    int ppi_;
    // The outermost object is at the front, and the one whose properties are being read is at the
    // back.
    std::vector<Instance> stack_;
    // Entries stay after their object has ended, so that a later inherited object can find them
    // and a duplicate is still noticed.
    std::map<std::string, const ClassInfo *> owned_; // nested components by lower-case name
};

} // namespace

// Each call uses a new Reader, so component names and fonts do not carry over between descriptors.
CarrierReading readCarrier(const std::vector<ObjectTextItem> &items, const Font &startFont,
                           int pixelsPerInch)
{
    return Reader(startFont, pixelsPerInch).run(items);
}

} // namespace quiffle
