/*
 * Lays a stimulus set out as a table of cells and turns that table into the bytes of a file. Two
 * layouts are built from the set, a row per trial or a row per item; the PsychoPy, PCIbex and
 * Gorilla tables are the trial table with columns renamed, moved or added. In fileBytes, tableFor
 * picks the layout, then format and path ending choose XLSX, JSON or CSV. Cells belong to header
 * names by position alone, so a new column needs its name and its cell at the same place.
 */
#include "core/stimuli/formats.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "core/stimuli/csvtable.h"

namespace quiffle::stimuli {

namespace {

constexpr std::array<std::pair<Format, std::string_view>, 6> formatNames{{
    {Format::long_, "long"},
    {Format::wide, "wide"},
    {Format::psychopy, "psychopy"},
    {Format::jspsych, "jspsych"},
    {Format::pcibex, "pcibex"},
    {Format::gorilla, "gorilla"},
}};

Cell number(long long value)
{
    return {std::to_string(value), true};
}

// Two decimals, whatever the locale.
Cell decimal(const std::optional<double> &value)
{
    // An absent value stays a number cell without text, which JSON writes as null; 1.5 becomes
    // 1.50.
    if (!value)
        return {"", true};
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                      std::chars_format::fixed, 2);
    return {std::string(buffer.data(), result.ptr), true};
}

Cell text(std::string value)
{
    return {std::move(value), false};
}

// The path's tail is lowered but `ending` is not, so it must be given in lower case. Bit 0x20
// parts ASCII capitals from small letters: X, 0x58, becomes x, 0x78.
bool endsWith(std::string_view path, std::string_view ending)
{
    if (path.size() < ending.size())
        return false;
    std::string tail(path.substr(path.size() - ending.size()));
    for (char &c : tail)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c;
    return tail == ending;
}

// These names and the cells of appendMeasures must keep the same order and the same lexicon test:
// four columns without a lexicon, seven with one.
std::vector<std::string> measureNames(const StimulusSet &set)
{
    std::vector<std::string> names{"length", "positions", "pattern", "distance"};
    if (set.lexicon)
        names.insert(names.end(), {"bigram_freq", "n", "old20"});
    return names;
}

// A stimulus that was not made leaves its length and distance empty, since a 0 would read as a
// measured value.
void appendMeasures(const StimulusSet &set, const Stimulus &s, std::vector<Cell> &row)
{
    const bool made = s.made;
    row.push_back(made ? number(s.length) : Cell{"", true});
    row.push_back(text(positionsText(s.positions)));
    row.push_back(text(s.pattern));
    row.push_back(made ? number(s.distance) : Cell{"", true});
    if (!set.lexicon)
        return;
    row.push_back(decimal(s.bigramFrequency));
    row.push_back(s.neighbours ? number(*s.neighbours) : Cell{"", true});
    row.push_back(decimal(s.old20));
}

Table longTable(const StimulusSet &set)
{
    Table table;
    const bool lists = set.request.lists != 0;
    table.header = {"item", "word", "condition"};
    if (lists)
        table.header.push_back("list");
    table.header.push_back("stimulus");
    for (std::string &name : measureNames(set))
        table.header.push_back(std::move(name));
    table.header.insert(table.header.end(), set.items.columns.begin(), set.items.columns.end());
    table.header.push_back("problem");
    // arrangeTrials sets the order of the rows. A trial holds indices from 0 into the items and
    // conditions, while the item column counts from 1.
    for (const Trial &trial : arrangeTrials(set)) {
        const Item &item = set.items.items[trial.item];
        const Stimulus &s = set.stimuli[trial.item][trial.condition];
        std::vector<Cell> row{number(static_cast<long long>(trial.item) + 1), text(item.word),
                              text(std::string(set.request.conditions[trial.condition].name()))};
        if (lists)
            row.push_back(number(trial.list));
        row.push_back(text(s.text));
        appendMeasures(set, s, row);
        // The fields line up with set.items.columns only when the item carries as many as there
        // are column names.
        for (const std::string &field : item.carried)
            row.push_back(text(field));
        row.push_back(text(s.problem));
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table wideTable(const StimulusSet &set)
{
    Table table;
    table.header = {"item", "word"};
    for (const Condition &c : set.request.conditions)
        table.header.emplace_back(c.name());
    table.header.insert(table.header.end(), set.items.columns.begin(), set.items.columns.end());
    table.header.push_back("problem");
    for (std::size_t i = 0; i < set.items.items.size(); ++i) {
        const Item &item = set.items.items[i];
        std::vector<Cell> row{number(static_cast<long long>(i) + 1), text(item.word)};
        std::string problems;
        // The stimuli are read by the index of the request's conditions, the order the header was
        // built in. Problems are joined under their condition's name, as in "TL: ...; SL: ...".
        for (std::size_t c = 0; c < set.request.conditions.size(); ++c) {
            const Stimulus &s = set.stimuli[i][c];
            row.push_back(text(s.text));
            if (!s.problem.empty())
                problems.append(problems.empty() ? "" : "; ")
                    .append(set.request.conditions[c].name())
                    .append(": ")
                    .append(s.problem);
        }
        for (const std::string &field : item.carried)
            row.push_back(text(field));
        row.push_back(text(problems));
        table.rows.push_back(std::move(row));
    }
    return table;
}

// PsychoPy takes each column's name as a Python variable.
std::string variableName(std::string_view name)
{
    // The test goes byte by byte, so a letter of two UTF-8 bytes becomes two underscores. A
    // variable may not start with a digit: 2nd-part becomes _2nd_part, and an empty name becomes a
    // lone underscore.
    std::string out;
    for (const char c : name) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        out += plain ? c : '_';
    }
    if (out.empty() || (out[0] >= '0' && out[0] <= '9'))
        out.insert(out.begin(), '_');
    return out;
}

// The long table with `name` as its first column, `value` in every row.
void prepend(Table &table, const std::string &name, const std::vector<Cell> &values)
{
    // `values` holds a cell for each row, in row order, and must be at least as long as the rows.
    table.header.insert(table.header.begin(), name);
    for (std::size_t r = 0; r < table.rows.size(); ++r)
        table.rows[r].insert(table.rows[r].begin(), values[r]);
}

// Gives the first match, so the table's own columns win over carried ones of the same name further
// right. Without a match it gives the header's size, which is no valid index.
std::size_t columnOf(const Table &table, std::string_view name)
{
    for (std::size_t c = 0; c < table.header.size(); ++c)
        if (table.header[c] == name)
            return c;
    return table.header.size();
}

Table pcibexTable(const StimulusSet &set)
{
    Table table = longTable(set);
    // The request must have lists, which formatFault checks for; otherwise longTable makes no list
    // column to move.
    const std::size_t list = columnOf(table, "list");
    const std::size_t item = columnOf(table, "item");
    std::vector<Cell> groups;
    std::vector<Cell> items;
    for (std::vector<Cell> &row : table.rows) {
        groups.push_back(row[list]);
        items.push_back(row[item]);
    }
    // The right-hand column goes first, so the left one keeps its index: with list at 3 and item
    // at 0, erasing 0 first would move list to 2. Item is then prepended before Group, which
    // leaves Group in front.
    for (const std::size_t c : {std::max(list, item), std::min(list, item)}) {
        table.header.erase(table.header.begin() + static_cast<std::ptrdiff_t>(c));
        for (std::vector<Cell> &row : table.rows)
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(c));
    }
    prepend(table, "Item", items);
    prepend(table, "Group", groups);
    return table;
}

} // namespace

std::optional<Format> formatNamed(std::string_view name)
{
    for (const auto &[format, n] : formatNames)
        if (n == name)
            return format;
    return std::nullopt;
}

std::string_view formatName(Format format)
{
    for (const auto &[f, n] : formatNames)
        if (f == format)
            return n;
    return "long";
}

FormatFault formatFault(const Request &request, Format format)
{
    if (format == Format::pcibex && request.lists == 0)
        return FormatFault::groupsNeedLists;
    if (format == Format::wide && request.lists != 0)
        return FormatFault::wideWithLists;
    return FormatFault::none;
}

std::string formatProblem(const Request &request, Format format)
{
    switch (formatFault(request, format)) {
    case FormatFault::none:
        break;
    case FormatFault::groupsNeedLists:
        return "--format=pcibex needs --lists: its Group column is the list";
    case FormatFault::wideWithLists:
        return "--format=wide has a row per item and no room for --lists";
    }
    return {};
}

Table tableFor(const StimulusSet &set, Format format)
{
    switch (format) {
    case Format::wide:
        return wideTable(set);
    case Format::pcibex:
        return pcibexTable(set);
    case Format::psychopy: {
        Table table = longTable(set);
        for (std::string &name : table.header)
            name = variableName(name);
        return table;
    }
    case Format::gorilla: {
        Table table = longTable(set);
        prepend(table, "display", std::vector<Cell>(table.rows.size(), text("trial")));
        return table;
    }
    case Format::long_:
    case Format::jspsych:
        break;
    }
    return longTable(set);
}

std::string csvText(const Table &table)
{
    std::string out;
    appendCsvRow(out, table.header);
    std::vector<std::string> fields;
    // The number flag has no say here: CSV carries the text of both kinds of cell alike.
    for (const std::vector<Cell> &row : table.rows) {
        fields.clear();
        for (const Cell &cell : row)
            fields.push_back(cell.text);
        appendCsvRow(out, fields);
    }
    return out;
}

engine::Result<std::string> fileBytes(const StimulusSet &set, Format format, std::string_view path)
{
    const Table table = tableFor(set, format);
    // Gorilla files take XLSX here as well as PsychoPy ones. The other formats ignore an .xlsx
    // ending and give JSON or CSV.
    if ((format == Format::psychopy || format == Format::gorilla) && endsWith(path, ".xlsx"))
        return xlsxBytes(table);
    if (format == Format::jspsych)
        return jsonText(table, endsWith(path, ".js"));
    return csvText(table);
}

} // namespace quiffle::stimuli
