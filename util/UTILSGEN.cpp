/*
 * Reads the program's own version record as four numbers, builds the version caption from them,
 * and passes addresses on to the desktop opener.
 */
#include "UTILSGEN.h"

#include "core/windows/aboutrules.h"
#include "platform/coretexts.h"
#include "platform/services.h"
#include "platform/versionrecord.h"

namespace quiffle {

bool GetVersionNumbers(int &Major, int &Minor, int &Release, int &Build)
{
    // Cleared before the lookup, so the early return leaves zeros, not the caller's old values.
    Major = Minor = Release = Build = 0;
    const std::optional<VersionNumbers> record = runningVersionRecord();
    if (!record)
        return false;
    // The record is written as major, minor, patch, tweak.
    Major = (*record)[0];
    Minor = (*record)[1];
    Release = (*record)[2];
    Build = (*record)[3];
    return true;
}

QString VersionText()
{
    int major = 0, minor = 0, release = 0, build = 0;
    // Stays empty without a record, which keeps that case distinct from a real 0.0.0.0.
    std::optional<std::array<int, 4>> numbers;
    if (GetVersionNumbers(major, minor, release, build))
        numbers = std::array<int, 4>{major, minor, release, build};
    return coreText(versionCaption(numbers));
}

bool ShellOpen(DesktopOpener &opener, const QString &Address)
{
    opener.openAddress(Address);
    return true;
}

} // namespace quiffle
