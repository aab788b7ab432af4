#include "fonts.h"

#include <QFont>
#include <QStringList>

namespace quiffle {

void RegisterFontSubstitutes()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitutions(
        QStringLiteral("Courier New"),
        QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("Monospace")});
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

} // namespace quiffle
