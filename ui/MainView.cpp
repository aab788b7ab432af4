// The View menu: the changed words of the last run marked in the processed pane.
#include "Main.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>

#include "platform/accesskeys.h"
#include "platform/settingsfile.h"
#include "ui/busystatus.h"
#include "ui/changedwordmarks.h"
#include "ui/panels.h"

namespace quiffle {

// Has to run before readHighlightSetting and HighlightChangedWords1Click, since both use the menu
// item and the marks object made here.
void TFormMain::createViewMenu()
{
    View1 = new QMenu(this);
    setPlainCaption(View1->menuAction(), tr("View"));
    HighlightChangedWords1 =
        addItem(View1, tr("Highlight Changed Words"), &TFormMain::HighlightChangedWords1Click);
    HighlightChangedWords1->setCheckable(true);
    const QString tip = tr("Mark in the processed text the words that the last run changed");
    HighlightChangedWords1->setStatusTip(tip);
    HighlightChangedWords1->setToolTip(tip);
    // A QMenu keeps its items' tooltips hidden unless asked, so without this the tip would show
    // only as a status tip.
    View1->setToolTipsVisible(true);
    changedWordMarks = new ChangedWordMarks(MemoOut);
}

void TFormMain::readHighlightSetting()
{
    // Whatever is not exactly "1" once trimmed counts as off: " 1 " turns the marks on, "true"
    // does not.
    const bool on = Settings->read(highlightChangedWordsKey).trimmed() == QStringLiteral("1");
    HighlightChangedWords1->setChecked(on);
    // The item and the marks are set together, so that the tick tells what the pane shows.
    changedWordMarks->setShown(on);
}

void TFormMain::HighlightChangedWords1Click()
{
    const bool on = HighlightChangedWords1->isChecked();
    {
        // Finding a long text's words again takes a moment: say so meanwhile.
        const BusyStatus busy(StatusText, tr("Marking the changed words..."),
                              static_cast<std::size_t>(MemoOut->document()->characterCount()));
        changedWordMarks->setShown(on);
    }
    // Stored in the form readHighlightSetting compares with, "1" for on.
    writeSettings({{&highlightChangedWordsKey, on ? QStringLiteral("1") : QStringLiteral("0")}});
}

} // namespace quiffle
