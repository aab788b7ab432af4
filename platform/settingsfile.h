// The settings file (beside the executable, or in the user's configuration folder
// for an installed copy), as the windows use it: values as
// QStrings, and a write that cannot be done returned as a failure.
#pragma once

#include <cstddef>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/engine/presets.h"
#include "core/settings/profilefile.h"
#include "core/settings/recentfiles.h"
#include "core/settings/settingskeys.h"
#include "platform/failure.h"

namespace quiffle {

class SettingsFile
{
public:
    // The settings file of the executable at executablePath (settingsLocationFor).
    explicit SettingsFile(const QString &executablePath);

    QString path() const { return path_; }
    QString read(const SettingKey &key) const;
    // Failed with "Unable to write to <path>" and the system's reason when the value
    // cannot be written. A value the file cannot hold (a file name with a line break)
    // is left out without a failure.
    Result<> write(const SettingKey &key, const QString &value);
    // The stored list, no longer than capacity.
    RecentFiles readReopenList(std::size_t capacity) const;
    Result<> writeReopenList(const RecentFiles &entries);
    // The user's presets, in a section of their own.
    std::vector<engine::Preset> readPresets() const;
    Result<> writePresets(const std::vector<engine::Preset> &presets);

private:
    Result<> check(const FileError &error) const;

    QString executablePath_;
    QString path_;
    ProfileFile file_;
};

} // namespace quiffle
