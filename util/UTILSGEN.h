// The program's version text and the hand-over of addresses to the desktop.
#pragma once

#include <QString>

namespace quiffle {

class DesktopOpener;

// The four numbers of the running program's file version, read from its own file.
// All four are 0 and the result false when the file holds no version record.
bool GetVersionNumbers(int &Major, int &Minor, int &Release, int &Build);

// "Version 1.0 Release 1.1", or "Version number not available.".
QString VersionText();

// Hands a web address or a "mailto:" text to the desktop's own handler (never a
// command shell). What the desktop makes of it is not looked at: always true.
bool ShellOpen(DesktopOpener &opener, const QString &Address);

} // namespace quiffle
