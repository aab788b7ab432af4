// Our texts are UTF-8 in std::string_view; Qt wants QString. One conversion for all.
#pragma once

#include <string_view>

#include <QString>

namespace quiffle {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace quiffle
