/*
 * Gathers the executable's path, its folder's writability, the home folder and XDG_CONFIG_HOME for
 * the core rule that picks the settings path, and creates that path's folder before a write.
 */
#include "settingslocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/settings/settingskeys.h"
#include "core/settings/settingslocation.h"

namespace quiffle {

QString settingsLocationFor(const QString &executablePath)
{
    const std::string exe = QFile::encodeName(executablePath).toStdString();
    const bool writable = QFileInfo(QFileInfo(executablePath).absolutePath()).isWritable();
    const std::string home = QFile::encodeName(QDir::homePath()).toStdString();
    const std::string xdg = qgetenv("XDG_CONFIG_HOME").toStdString();
    return QFile::decodeName(
        QByteArray::fromStdString(settingsFileLocation(exe, writable, configHome(xdg, home))));
}

void ensureSettingsFolder(const QString &settingsPath)
{
    const QString folder = QFileInfo(settingsPath).absolutePath();
    if (QFileInfo::exists(folder))
        return;
    // Missing parents get default permissions; only the last folder is created with owner-only
    // ones, hence two calls.
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace quiffle
