#include "services.h"

#include <QDesktopServices>
#include <QUrl>

namespace quiffle {

bool QtDesktopOpener::openAddress(const QString &address)
{
    // StrictMode: the address is taken as written, never guessed at or completed.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace quiffle
