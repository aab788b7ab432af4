// The settings file's place on this machine: the location rule fed with what the
// file system and the environment say.
#pragma once

#include <QString>

namespace quiffle {

// Beside the executable when its folder can be written, otherwise in
// $XDG_CONFIG_HOME/quiffle/ (default ~/.config/quiffle/).
QString settingsLocationFor(const QString &executablePath);

// Creates the folder that holds settingsPath when it is missing, readable by the
// user alone. A folder that cannot be created shows up as the write's failure.
void ensureSettingsFolder(const QString &settingsPath);

} // namespace quiffle
