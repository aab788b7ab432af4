// The words a list is made from: a word a line, or a CSV with a `word` column whose
// other columns go into the output as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine/result.h"

namespace quiffle::stimuli {

struct Item
{
    std::string word;
    std::vector<std::string> carried; // the other columns' fields, in their order
};

struct ItemTable
{
    std::vector<std::string> columns; // the carried columns' names
    std::vector<Item> items;
};

// `csv`: the text is a CSV with a header line. Lines are cut at LF, CR LF or CR;
// spaces around a plain line's word and empty lines go. `shownName` names the input
// in the messages.
engine::Result<ItemTable> readItems(std::string_view text, bool csv, std::string_view shownName);

// A name that ends in .csv, in any case.
bool isCsvName(std::string_view path);

} // namespace quiffle::stimuli
