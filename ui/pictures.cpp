#include "pictures.h"

#include <QtGlobal>

// Outside any namespace: the function it calls is declared at global scope.
static void registerPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace quiffle {

void loadPictures()
{
    static const bool loaded = [] {
        registerPictures();
        return true;
    }();
    (void)loaded;
}

QIcon programIcon()
{
    loadPictures();
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/quiffle-32.png"));
    icon.addFile(QStringLiteral(":/pictures/quiffle.png"));
    return icon;
}

} // namespace quiffle
