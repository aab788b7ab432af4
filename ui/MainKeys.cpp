// The window's keys: the desktop's standard keys of the menu items, and the keys of
// the main action.
#include "Main.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>

namespace quiffle {

// The desktop's standard keys, shown beside the captions. A key does what choosing
// its item would: the File menu first decides which of its items apply, as when it
// opens, and no key works while the splash holds the menus. The items keep the keys
// to show them (and to answer them inside their open menu); the window's shortcut
// answers them elsewhere.
void TFormMain::createKeys()
{
    // A platform without the key (Qt's Windows scheme has no Quit and no Save As)
    // gets the one the Linux desktops use.
    const auto key = [this](QAction *item, QKeySequence::StandardKey standard, QMenu *menu,
                            const QKeySequence &otherwise = {}) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        if (keys.isEmpty() && !otherwise.isEmpty())
            keys << otherwise;
        item->setShortcuts(keys);
        item->setShortcutContext(Qt::WidgetShortcut);
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(keys);
        connect(shortcut, &QShortcut::activated, this, [this, item, menu] {
            if (!menu->menuAction()->isEnabled())
                return;
            if (menu == File1)
                File1Click();
            if (item->isEnabled())
                item->trigger();
        });
    };
    key(Open1, QKeySequence::Open, File1);
    key(SaveSourceFile1, QKeySequence::Save, File1);
    key(SaveSourceFileAs1, QKeySequence::SaveAs, File1,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    key(PrintSourceFile1, QKeySequence::Print, File1);
    key(Exit2, QKeySequence::Quit, File1, QKeySequence(Qt::CTRL | Qt::Key_Q));
    key(Instructions1, QKeySequence::HelpContents, Help1);
    createQuiffleKeys();
}

namespace {

// Keys the desktops' programs use to run or refresh what a window shows.
QList<QKeySequence> quiffleKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)};
}

} // namespace

// The main action answers its keys wherever the focus is in the window, and only
// when its button could be clicked: not during a run, nor while the splash is up.
void TFormMain::createQuiffleKeys()
{
    auto *shortcut = new QShortcut(this);
    shortcut->setKeys(quiffleKeys());
    connect(shortcut, &QShortcut::activated, ButtonQuiffle, &QPushButton::click);
    setQuiffleToolTip();
}

void TFormMain::setQuiffleToolTip(const QString &lastRun)
{
    QStringList keys;
    for (const QKeySequence &key : quiffleKeys())
        keys << key.toString(QKeySequence::NativeText);
    QString tip = tr("Shuffle the source text into the right pane (%1)")
                      .arg(keys.join(tr(" or ", "between two keys")));
    if (!lastRun.isEmpty())
        tip += QLatin1Char('\n') + lastRun;
    ButtonQuiffle->setToolTip(tip);
}

} // namespace quiffle
