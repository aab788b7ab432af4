// The table as JSON (RFC 8259): strings escaped, numbers bare, empty numbers null.
#include <cstdio>

#include "core/stimuli/formats.h"

namespace quiffle::stimuli {

namespace {

void appendString(std::string &out, std::string_view s)
{
    out += '"';
    for (const char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c; // UTF-8 passes whole
            }
        }
    }
    out += '"';
}

} // namespace

std::string jsonText(const Table &table, bool script)
{
    std::string out = script ? "var timeline_variables = [" : "[";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out += r == 0 ? "\n  {" : ",\n  {";
        const std::vector<Cell> &row = table.rows[r];
        for (std::size_t c = 0; c < row.size() && c < table.header.size(); ++c) {
            if (c > 0)
                out += ", ";
            appendString(out, table.header[c]);
            out += ": ";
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
