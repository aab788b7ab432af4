// The services the windows take from the desktop, bundled so that a test can swap
// any of them: the modal dialogs, the desktop's opener for addresses and the printer.
#pragma once

#include <QString>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace quiffle {

// Hands a web address or a "mailto:" text to the desktop's default handler.
class DesktopOpener
{
public:
    virtual ~DesktopOpener() = default;
    // True when a handler took the address.
    virtual bool openAddress(const QString &address) = 0;
};

// The real opener: the desktop's own handler, never a command shell.
class QtDesktopOpener : public DesktopOpener
{
public:
    bool openAddress(const QString &address) override;
};

struct Services
{
    Dialogs &dialogs;
    DesktopOpener &opener;
    Printer &printer;
};

} // namespace quiffle
