#include "services.h"

#include <QDesktopServices>
#include <QUrl>

namespace quiffle {

bool QtDesktopOpener::openAddress(const QString &address)
{
    // The address is taken as written, never guessed at or completed; characters a
    // URL cannot carry as they stand (the spaces and angle brackets of a "mailto:"
    // text with a display name) are percent-encoded rather than refused.
    const QUrl url(address, QUrl::TolerantMode);
    return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

} // namespace quiffle
