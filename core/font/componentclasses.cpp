// The published properties of the font carrier, the font, the string list and the
// print layout control.
#include "core/font/componentclasses.h"

#include <array>

#include "core/font/font.h"
#include "core/text/asciicase.h"

namespace quiffle {

namespace {

constexpr std::array<std::string_view, 3> pitchNames{"fpDefault", "fpVariable", "fpFixed"};
constexpr std::array<std::string_view, 4> styleNames{"fsBold", "fsItalic", "fsUnderline",
                                                     "fsStrikeOut"};
constexpr std::array<std::string_view, 2> helpTypes{"htKeyword", "htContext"};
constexpr std::array<std::string_view, 7> alignNames{"alNone",  "alTop",    "alBottom", "alLeft",
                                                     "alRight", "alClient", "alCustom"};
// The VCL's own order, in which taCenter comes last, not between the other two.
constexpr std::array<std::string_view, 3> alignmentNames{"taLeftJustify", "taRightJustify",
                                                         "taCenter"};
constexpr std::array<std::string_view, 4> anchorNames{"akLeft", "akTop", "akRight", "akBottom"};
constexpr std::array<std::string_view, 2> borderNames{"bsNone", "bsSingle"};
constexpr std::array<std::string_view, 4> scrollBarNames{"ssNone", "ssHorizontal", "ssVertical",
                                                         "ssBoth"};

// The count must match the rows: too small does not compile, too large leaves blank entries at the
// end that the searches would walk through.
constexpr std::array<Property, 7> fontProperties{{
    {"Charset", Kind::Charset},
    {"Color", Kind::Color},
    {"Height", Kind::FontHeight},
    {"Name", Kind::FaceName},
    {"Pitch", Kind::Pitch, pitchNames},
    {"Size", Kind::FontSize},
    {"Style", Kind::FontStyle, styleNames},
}};
// Not in the registry: it is reached through the pointer in a control's Font entry, so it has to
// be declared before that table.
constexpr ClassInfo fontClass{"TFont", fontProperties, {}, {}};

constexpr std::array<Property, 1> stringListDefined{{{"Strings", Kind::StringList}}};
// Nothing here is published, so findPublished() answers null for every name; "Strings" is found
// through findDefined() alone.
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

constexpr ClassInfo carrierClassInfo{"TFontWrapper", controlProperties, controlDefined, {}};
// Shares its first table with the carrier and adds the memo's own as a second one. "WordWrap" is
// therefore found for this class and not for TFontWrapper.
constexpr ClassInfo printerMemoClass{"TPrinterMemo", controlProperties, controlDefined,
                                     memoProperties};

// The classes registered by name when the program starts.
constexpr std::array<const ClassInfo *, 2> registry{&carrierClassInfo, &printerMemoClass};

struct NamedCursor
{
    std::string_view identifier;
    std::int32_t value;
};

// The value is stored beside each name because it cannot be worked out from the position: the
// numbers skip -5, and crNone (-1) stands last.
constexpr std::array<NamedCursor, 22> cursors{{
    {"crDefault", 0},   {"crArrow", -2},      {"crCross", -3},      {"crIBeam", -4},
    {"crSizeNESW", -6}, {"crSizeNS", -7},     {"crSizeNWSE", -8},   {"crSizeWE", -9},
    {"crUpArrow", -10}, {"crHourGlass", -11}, {"crDrag", -12},      {"crNoDrop", -13},
    {"crHSplit", -14},  {"crVSplit", -15},    {"crMultiDrag", -16}, {"crSQLWait", -17},
    {"crNo", -18},      {"crAppStart", -19},  {"crHelp", -20},      {"crHandPoint", -21},
    {"crSizeAll", -22}, {"crNone", -1},
}};

// A linear search in which the first match wins. The result points into the table itself, so it
// stays valid as long as the table does; the tables above last as long as the program.
const Property *findIn(std::span<const Property> table, std::string_view name)
{
    for (const Property &p : table)
        if (equalsIgnoringCase(p.name, name))
            return &p;
    return nullptr;
}

} // namespace

// A copy, so its address differs from that of the registry's entry:
// registeredClass("TFontWrapper") returns a pointer to carrierClassInfo, never to this object.
// Tell classes apart by name, not by comparing pointers.
const ClassInfo carrierClass = carrierClassInfo;

// The shared table is searched before the class's own. For TPrinterMemo, "Lines" misses the 12
// shared entries and is found among the 24 that follow. No name is in both tables today; one added
// to both would resolve to the shared entry.
const Property *findPublished(const ClassInfo &cls, std::string_view name)
{
    if (const Property *p = findIn(cls.published, name))
        return p;
    return findIn(cls.morePublished, name);
}

// Kept apart from findPublished() so that a name such as "IsControl" is not taken for a published
// property: that search misses it, this one finds it.
const Property *findDefined(const ClassInfo &cls, std::string_view name)
{
    return findIn(cls.defined, name);
}

// Null for any class outside the registry, which includes "TFont" and "TStrings" although both are
// described above.
const ClassInfo *registeredClass(std::string_view name)
{
    for (const ClassInfo *cls : registry)
        if (equalsIgnoringCase(cls->name, name))
            return cls;
    return nullptr;
}

// Empty, not 0, for an unknown name, since 0 is the value of crDefault. "crhandpoint" gives -21
// whatever its case; a number written as text, such as "-21", matches no name and gives nothing.
std::optional<std::int32_t> cursorFromIdentifier(std::string_view identifier)
{
    for (const NamedCursor &c : cursors)
        if (equalsIgnoringCase(c.identifier, identifier))
            return c.value;
    return std::nullopt;
}

} // namespace quiffle
