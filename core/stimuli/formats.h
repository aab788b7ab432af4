// The files a stimulus list is written as: one table of cells for each layout, and
// that table as CSV, JSON or XLSX.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/result.h"
#include "core/stimuli/stimulusset.h"

namespace quiffle::stimuli {

enum class Format { long_, wide, psychopy, jspsych, pcibex, gorilla };

std::optional<Format> formatNamed(std::string_view name);
std::string_view formatName(Format format);

struct Cell
{
    std::string text;
    bool number = false; // a number in JSON and XLSX; empty: no value
};

struct Table
{
    std::vector<std::string> header;
    std::vector<std::vector<Cell>> rows;
};

// long: a row per trial (item, word, condition, list, stimulus, the measures, the
// input's own columns, problem); wide: a row per item with a column per condition;
// psychopy: long with names a Python variable can take; pcibex: Group and Item
// first; gorilla: its display column first. jspsych is long.
Table tableFor(const StimulusSet &set, Format format);

// A format that needs what the request lacks: each face says it in its own words.
enum class FormatFault : std::uint8_t {
    none,
    groupsNeedLists, // PCIbex's Group column is the list
    wideWithLists,   // the wide layout has no room for lists
};
FormatFault formatFault(const Request &request, Format format);
// The fault as the command says it; empty when the format can be written.
std::string formatProblem(const Request &request, Format format);

std::string csvText(const Table &table);
// A JSON array of objects, one a row; `script` wraps it in a .js file that defines
// the variable timeline_variables.
std::string jsonText(const Table &table, bool script);
// The workbook's bytes, the same for the same table.
engine::Result<std::string> xlsxBytes(const Table &table);

// The bytes of the file `path` takes in `format`: XLSX for a psychopy file ending in
// .xlsx, a script for a jspsych file ending in .js.
engine::Result<std::string> fileBytes(const StimulusSet &set, Format format, std::string_view path);

} // namespace quiffle::stimuli
