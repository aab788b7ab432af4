// The table as JSON (RFC 8259): strings escaped, numbers bare, empty numbers null.
#include <cstdio>

#include "core/stimuli/formats.h"
#include "core/text/jsonstring.h"

namespace quiffle::stimuli {

namespace {

void appendString(std::string &out, std::string_view s)
{
    appendJsonString(out, s);
}

} // namespace

std::string jsonText(const Table &table, bool script)
{
    std::string out = script ? "var timeline_variables = [" : "[";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // The comma comes before a row and not after it, since JSON allows none behind the last.
        out += r == 0 ? "\n  {" : ",\n  {";
        const std::vector<Cell> &row = table.rows[r];
        // A row and header of different lengths give pairs only as far as both reach.
        for (std::size_t c = 0; c < row.size() && c < table.header.size(); ++c) {
            if (c > 0)
                out += ", ";
            appendString(out, table.header[c]);
            out += ": ";
            // A number cell's text goes out bare, so it has to be a valid JSON number already,
            // with a point as its decimal mark.
            if (!row[c].number)
                appendString(out, row[c].text);
            else
                out += row[c].text.empty() ? "null" : row[c].text;
        }
        out += '}';
    }
    out += table.rows.empty() ? "]" : "\n]";
    out += script ? ";\n" : "\n";
    return out;
}

} // namespace quiffle::stimuli
