#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>

#include "platform/failure.h"
#include "platform/settingslocation.h"

namespace quiffle {

namespace {

std::string bytes(const QString &text)
{
    return text.toStdString();
}

QString text(const std::string &bytes)
{
    return QString::fromStdString(bytes);
}

} // namespace

SettingsFile::SettingsFile(const QString &executablePath)
    : executablePath_(executablePath), path_(settingsLocationFor(executablePath)),
      file_(QFile::encodeName(path_).toStdString())
{
}

QString SettingsFile::read(const SettingKey &key) const
{
    return text(readSetting(file_, key, bytes(executablePath_)));
}

void SettingsFile::write(const SettingKey &key, const QString &value)
{
    ensureSettingsFolder(path_);
    check(writeSetting(file_, key, bytes(value)));
}

RecentFiles SettingsFile::readReopenList(std::size_t capacity) const
{
    return quiffle::readReopenList(file_, capacity);
}

void SettingsFile::writeReopenList(const RecentFiles &entries)
{
    ensureSettingsFolder(path_);
    check(quiffle::writeReopenList(file_, entries));
}

std::optional<QString> SettingsFile::takeDeferredFailure()
{
    return std::exchange(deferred_, std::nullopt);
}

void SettingsFile::check(const FileError &error)
{
    if (error.ok())
        return;
    const QString message =
        withReason(QCoreApplication::translate("SettingsFile", "Unable to write to %1").arg(path_),
                   error.reason);
    if (!deferring_)
        throw Failure(message);
    if (!deferred_)
        deferred_ = message;
}

} // namespace quiffle
