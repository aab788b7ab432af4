// A stand-in for the desktop's opener: records every address handed to it.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/services.h"
#include "tests/support/recordingprinter.h"

namespace quiffle::testing {

class RecordingOpener : public DesktopOpener
{
public:
    bool openAddress(const QString &address) override
    {
        opened.push_back(address);
        return handled;
    }

    QStringList opened;
    bool handled = true;
};

} // namespace quiffle::testing

namespace quiffle::testing {

// The services of a test that scripts only the dialogs: addresses go to a
// recorder and jobs to a stand-in printer that no test reads.
inline Services servicesWith(Dialogs &dialogs)
{
    static RecordingOpener opener;
    static RecordingPrinter printer;
    return Services{dialogs, opener, printer};
}

} // namespace quiffle::testing
