#include "document.h"

#include <utility>

#include "core/settings/settingslocation.h"

namespace quiffle {

void TextDocument::setCurrentFile(const QString &path, FileForm form, QString changedByPane)
{
    // A close keeps the folder of the file it closes: the next dialog opens there.
    const QString &inFolder = path.isEmpty() ? path_ : path;
    folder_ = QString::fromStdString(folderOf(inFolder.toStdString()));
    path_ = path;
    form_ = form;
    modified_ = false;
    changedByPane_ = std::move(changedByPane);
}

} // namespace quiffle
