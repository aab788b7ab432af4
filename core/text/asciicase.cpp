/*
 * Compares two strings byte by byte, folding only A to Z whatever the locale; unequal lengths fail
 * first, so one index serves both.
 */
#include "core/text/asciicase.h"

namespace quiffle {

namespace {

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace quiffle
