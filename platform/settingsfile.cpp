/*
 * Keeps settings, the reopen list and presets in one file, whose location is worked out once from
 * the executable's path. Each write calls ensureSettingsFolder first and turns the outcome into a
 * Result through check; reads hand back their value with no error report.
 */
#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/failure.h"
#include "platform/qtstrings.h"
#include "platform/settingslocation.h"

namespace quiffle {

namespace {

// Values travel as UTF-8, unlike file_, which takes its encoding from QFile::encodeName.
std::string bytes(const QString &text)
{
    return text.toStdString();
}

QString text(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

} // namespace

// Members are initialised in declaration order, so path_ must stay declared before file_, which is
// built from it.
SettingsFile::SettingsFile(const QString &executablePath)
    : executablePath_(executablePath), path_(settingsLocationFor(executablePath)),
      file_(QFile::encodeName(path_).toStdString())
{
}

QString SettingsFile::read(const SettingKey &key) const
{
    return text(readSetting(file_, key, bytes(executablePath_)));
}

Result<> SettingsFile::write(const SettingKey &key, const QString &value)
{
    ensureSettingsFolder(path_);
    return check(writeSetting(file_, key, bytes(value)));
}

RecentFiles SettingsFile::readReopenList(std::size_t capacity) const
{
    // Unqualified, the name would find this member instead of the free function.
    return quiffle::readReopenList(file_, capacity);
}

Result<> SettingsFile::writeReopenList(const RecentFiles &entries)
{
    ensureSettingsFolder(path_);
    return check(quiffle::writeReopenList(file_, entries));
}

std::vector<engine::Preset> SettingsFile::readPresets() const
{
    return engine::readSavedPresets(file_);
}

Result<> SettingsFile::writePresets(const std::vector<engine::Preset> &presets)
{
    ensureSettingsFolder(path_);
    return check(engine::writeSavedPresets(file_, presets));
}

Result<> SettingsFile::check(const FileError &error) const
{
    if (error.ok())
        return {};
    // A line break in the path shows as \x0A here.
    return Result<>::failed(withReason(
        QCoreApplication::translate("SettingsFile", "Unable to write to %1").arg(shownPath(path_)),
        error.reason));
}

} // namespace quiffle
