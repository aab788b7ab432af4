// The Reopen submenu: the recent source files, newest first.
#include "Main.h"

#include <QAction>
#include <QMenu>

#include "core/settings/recentfiles.h"
#include "platform/accesskeys.h"

namespace quiffle {

void TFormMain::RemoveFromReopenList(const QString &Path)
{
    removeRecentFile(ReopenList, Path.toStdString());
    RebuildReopenMenu();
}

void TFormMain::AddToReopenList(const QString &Path)
{
    if (Path.isEmpty())
        return;
    addRecentFile(ReopenList, Path.toStdString(), static_cast<std::size_t>(ReopenMax));
    RebuildReopenMenu();
}

void TFormMain::RebuildReopenMenu()
{
    // An item may be rebuilt away inside its own click (the prompt's save, the
    // open): it leaves the menu now and is destroyed once the event is over.
    for (QAction *item : Reopen1->actions()) {
        Reopen1->removeAction(item);
        item->deleteLater();
    }
    for (const std::string &entry : ReopenList) {
        const QString path = QString::fromStdString(entry);
        auto *item = new QAction(Reopen1);
        setPlainCaption(item, path);
        // The item keeps its path: a caption holding "&" does not give it back.
        item->setData(path);
        connect(item, &QAction::triggered, this,
                [this, item] { guarded([this, item] { ReopenItemClick(item); }); });
        Reopen1->addAction(item);
    }
    applyAccessKeys(Reopen1);
}

void TFormMain::ReopenItemClick(QObject *Sender)
{
    auto *item = qobject_cast<QAction *>(Sender);
    if (!item)
        return;
    OpenFile(item->data().toString());
}

} // namespace quiffle
