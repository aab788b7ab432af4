// Comma text both ways.
#include "core/text/commatext.h"

namespace quiffle {

namespace {

constexpr char quote = '"';
constexpr char comma = ',';

// Bytes 0x01 to 0x20: control characters and the space. NUL never reaches the
// reader (it ends the text there), so it is not counted here.
bool isBlank(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x01 && u <= 0x20;
}

bool needsQuotes(std::string_view item)
{
    for (const char c : item)
        if (isBlank(c) || c == quote || c == comma)
            return true;
    return false;
}

void appendQuoted(std::string &out, std::string_view item)
{
    out += quote;
    for (const char c : item) {
        if (c == quote)
            out += quote;
        out += c;
    }
    out += quote;
}

std::size_t skipBlanks(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// pos is at the opening quote; returns the item and moves pos past the closing
// quote, or to the end of the text when there is none.
std::string readQuoted(std::string_view text, std::size_t &pos)
{
    std::string item;
    std::size_t i = pos + 1;
    while (i < text.size()) {
        if (text[i] != quote) {
            item += text[i++];
        } else if (i + 1 < text.size() && text[i + 1] == quote) {
            item += quote;
            i += 2;
        } else {
            pos = i + 1;
            return item;
        }
    }
    // Unterminated: the last character goes, as if it had been the closing quote.
    if (!item.empty())
        item.pop_back();
    pos = text.size();
    return item;
}

std::string readPlain(std::string_view text, std::size_t &pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) > 0x20 && text[pos] != comma)
        ++pos;
    return std::string(text.substr(start, pos - start));
}

} // namespace

std::string toCommaText(const std::vector<std::string> &items)
{
    if (items.size() == 1 && items.front().empty())
        return std::string(2, quote);
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += comma;
        if (needsQuotes(items[i]))
            appendQuoted(out, items[i]);
        else
            out += items[i];
    }
    return out;
}

std::vector<std::string> fromCommaText(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> items;
    std::size_t pos = skipBlanks(text, 0);
    while (pos < text.size()) {
        items.push_back(text[pos] == quote ? readQuoted(text, pos) : readPlain(text, pos));
        pos = skipBlanks(text, pos);
        if (pos < text.size() && text[pos] == comma) {
            if (pos + 1 == text.size())
                items.emplace_back();
            pos = skipBlanks(text, pos + 1);
        }
    }
    return items;
}

} // namespace quiffle
