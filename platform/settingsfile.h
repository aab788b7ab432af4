// The settings file (beside the executable, or in the user's configuration folder
// for an installed copy), as the windows use it: values as
// QStrings, and a write that cannot be done reported as a failure.
#pragma once

#include <cstddef>
#include <optional>

#include <QString>
#include <QStringList>

#include "core/settings/profilefile.h"
#include "core/settings/recentfiles.h"
#include "core/settings/settingskeys.h"

namespace quiffle {

class SettingsFile
{
public:
    // The settings file of the executable at executablePath (settingsLocationFor).
    explicit SettingsFile(const QString &executablePath);

    QString path() const { return path_; }
    QString read(const SettingKey &key) const;
    // Throws Failure("Unable to write to <path>", with the system's reason) when the
    // value cannot be written, unless failures are being deferred. A value the file
    // cannot hold (a file name with a line break) is left out without a failure.
    void write(const SettingKey &key, const QString &value);
    // The stored list, no longer than capacity.
    RecentFiles readReopenList(std::size_t capacity) const;
    void writeReopenList(const RecentFiles &entries);

    // While deferring, a failed write is kept (the first one) instead of thrown, so
    // that a sequence that must go on can report it once at its end.
    void deferFailures(bool defer) { deferring_ = defer; }
    bool deferringFailures() const { return deferring_; }
    std::optional<QString> takeDeferredFailure();

private:
    void check(const FileError &error);

    QString executablePath_;
    QString path_;
    ProfileFile file_;
    bool deferring_ = false;
    std::optional<QString> deferred_;
};

} // namespace quiffle
