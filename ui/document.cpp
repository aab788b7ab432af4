/*
 * Keeps a pane's path, folder, form, disk record and text origin in step as its file is opened,
 * saved, reloaded or closed.
 */
#include "document.h"

#include <utility>

#include <QFile>

#include "core/settings/settingslocation.h"

namespace quiffle {

void TextDocument::setCurrentFile(const QString &path, FileForm form, QString changedByPane,
                                  std::optional<FileStamp> stamp)
{
    // A close keeps the folder of the file it closes: the next dialog opens there.
    const QString &inFolder = path.isEmpty() ? path_ : path;
    folder_ = QString::fromStdString(folderOf(inFolder.toStdString()));
    path_ = path;
    form_ = form;
    modified_ = false;
    changedByPane_ = std::move(changedByPane);
    // Without a file there is nothing on disk to compare with, so any stamp passed in is dropped.
    disk_.record(path.isEmpty() ? std::nullopt : std::move(stamp));
    origin_.fileHolds(path.toStdString());
}

void TextDocument::reloaded(FileForm form, QString changedByPane, std::optional<FileStamp> stamp)
{
    origin_.reloaded();
    setCurrentFile(path_, form, std::move(changedByPane), std::move(stamp));
}

DiskChange TextDocument::checkDisk()
{
    return disk_.check(diskPath());
}

bool TextDocument::diskChangedSinceTold()
{
    return disk_.changedSinceTold(diskPath());
}

std::string TextDocument::diskPath() const
{
    // Uses Qt's encoding for file names, as the disk check works on a plain byte path.
    return QFile::encodeName(path_).toStdString();
}

} // namespace quiffle
