/*
 * Turns the text of an input into the items a list is made from, either a word a line or the rows
 * of a CSV. readItems first checks the whole text's encoding, then hands it to plainItems or
 * csvItems, and refuses a result without items. In a CSV the word column is taken out and the
 * others are carried, names and fields in the same order, so that they can be paired by index
 * later.
 */
#include "core/stimuli/items.h"

#include <algorithm>

#include "core/stimuli/csvtable.h"
#include "core/text/englishtexts.h"
#include "core/text/utf8.h"

namespace quiffle::stimuli {

namespace {

using ItemsResult = engine::Result<ItemTable>;

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

ItemsResult plainItems(std::string_view text)
{
    ItemTable table;
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // CR LF counts as two breaks: for cat CR LF dog the first pass cuts at 3, and the second finds
    // an empty line before the LF and skips it.
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view word = trimmed(text.substr(0, end));
        if (!word.empty())
            table.items.push_back({std::string(word), {}});
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return table;
}

ItemsResult csvItems(std::string_view text, std::string_view shownName)
{
    engine::Result<std::vector<CsvRow>> rows = parseCsv(text);
    if (!rows)
        return ItemsResult::failed(
            texts::withParts(texts::cannotReadInput, {shownName, rows.message()}));
    if (rows->empty())
        return ItemTable{};
    const CsvRow &header = rows->front();
    // The name must match exactly, and a second column called word is carried like the rest.
    const auto word = std::find(header.begin(), header.end(), "word");
    if (word == header.end())
        return ItemsResult::failed(texts::withParts(texts::inputHasNoColumn, {shownName, "word"}));
    const auto wordAt = static_cast<std::size_t>(word - header.begin());
    ItemTable table;
    for (std::size_t c = 0; c < header.size(); ++c)
        if (c != wordAt)
            table.columns.push_back(header[c]);
    for (std::size_t r = 1; r < rows->size(); ++r) {
        CsvRow &row = (*rows)[r];
        // Checked before row[wordAt] is read, which a short row might not have. The header counts
        // as row 1 in the message.
        if (row.size() != header.size())
            return ItemsResult::failed(
                texts::withParts(texts::inputFieldCount,
                                 {shownName, std::to_string(r + 1), std::to_string(row.size()),
                                  std::to_string(header.size())}));
        Item item{std::string(trimmed(row[wordAt])), {}};
        // A row without a word is dropped together with its other fields.
        if (item.word.empty())
            continue;
        for (std::size_t c = 0; c < row.size(); ++c)
            if (c != wordAt)
                item.carried.push_back(std::move(row[c]));
        table.items.push_back(std::move(item));
    }
    return table;
}

} // namespace

bool isCsvName(std::string_view path)
{
    if (path.size() < 4)
        return false;
    std::string tail(path.substr(path.size() - 4));
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; });
    return tail == ".csv";
}

engine::Result<ItemTable> readItems(std::string_view text, bool csv, std::string_view shownName)
{
    // NUL is valid UTF-8, so it needs its own test; UTF-16 text often shows itself by it.
    if (text.find('\0') != std::string_view::npos || !isValidUtf8(text))
        return ItemsResult::failed(texts::withParts(texts::inputNotUtf8, {shownName}));
    ItemsResult table = csv ? csvItems(text, shownName) : plainItems(text);
    if (table && table->items.empty())
        return ItemsResult::failed(texts::withParts(texts::inputHoldsNoWords, {shownName}));
    return table;
}

} // namespace quiffle::stimuli
