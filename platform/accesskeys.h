// Menus give their items access keys by themselves, as the Windows menus did.
#pragma once

class QMenu;
class QMenuBar;
class QAction;
#include <QString>

namespace quiffle {

// The caption an action shows before access keys are added (kept on the action).
void setPlainCaption(QAction *action, const QString &caption);
// The caption as it was set, without the access-key marks added since.
QString plainCaption(const QAction *action);

// Gives the items of one menu level access keys from their plain captions.
void applyAccessKeys(QMenu *menu);
void applyAccessKeys(QMenuBar *bar);

} // namespace quiffle
