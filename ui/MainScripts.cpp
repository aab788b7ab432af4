// The panes' letters against the installed fonts: the status line names a script
// that no font has, which the panes would show as empty boxes.
#include "Main.h"

#include <QPlainTextEdit>

#include "ui/panels.h"
#include "ui/scriptwatch.h"

namespace quiffle {

void TFormMain::createScriptWatches()
{
    const auto tell = [this](const QStringList &scripts) {
        StatusText->setText(tr("No installed font has %1 letters: the panes show them as "
                               "empty boxes.")
                                .arg(scripts.join(QStringLiteral(", "))));
    };
    scriptWatchIn = new ScriptWatch(MemoIn, tell);
    scriptWatchOut = new ScriptWatch(MemoOut, tell);
    for (ScriptWatch *watch : {scriptWatchIn, scriptWatchOut})
        watch->ignoring = [this] { return Processing; };
}

} // namespace quiffle
