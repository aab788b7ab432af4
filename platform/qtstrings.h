// Our texts are UTF-8 in std::string_view; Qt wants QString. One conversion for all,
// and the form a path takes in a message.
#pragma once

#include <string_view>

#include <QString>

namespace quiffle {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A path as a message shows it: its control characters (a file name may hold line
// breaks and terminal escapes) written as \xNN, as core and quiffle-cli write them.
inline QString shownPath(const QString &path)
{
    QString shown;
    shown.reserve(path.size());
    for (const QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x") +
                     QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

} // namespace quiffle
