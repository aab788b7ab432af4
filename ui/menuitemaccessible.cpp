/*
 * Gives checkable menu items an accessible object with the role of a check box, whose tick a
 * screen reader can read and toggle. A factory, installed once, is offered objects by Qt and
 * answers for a checkable action outside any group that sits in a menu; for others it returns
 * null, which leaves them to other factories. The interface reads its answers live from the action
 * and the menu.
 */
#include "menuitemaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace quiffle {

namespace {

QMenu *menuOf(const QAction *action)
{
    // An action can sit in toolbars and several menus at once; the first menu found is the one
    // used as its parent and for its place on screen.
    for (QObject *o : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(o))
            return menu;
    return nullptr;
}

QString withoutAccessKeys(QString text)
{
    // The doubled ampersand is parked as a control character while single ones are removed, so
    // "Save && E&xit" becomes "Save & Exit". Removing first would lose the literal one.
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

class CheckableMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CheckableMenuItemAccessible(QAction *action, QMenu *menu) : action_(action), menu_(menu) {}

    // The guarded pointers turn null when the action or menu is deleted. Methods such as text(),
    // rect() and state() use them untested, so this must hold before they are called.
    bool isValid() const override { return action_ && menu_; }
    QObject *object() const override { return action_; }
    QWindow *window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutAccessKeys(action_->text());
        case QAccessible::Description:
            return action_->statusTip();
        case QAccessible::Accelerator:
            return action_->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        // The geometry is in the menu's own coordinates, while accessibility expects screen
        // coordinates.
        const QRect area = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !menu_->isVisible() || !action_->isVisible();
        s.focused = menu_->activeAction() == action_;
        s.disabled = !action_->isEnabled();
        s.checkable = true;
        s.checked = action_->isChecked();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString &name) override
    {
        // Triggers the action instead of setting its tick, so the handlers of a click run too. A
        // disabled action ignores the request.
        if ((name == toggleAction() || name == pressAction()) && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

QAccessibleInterface *checkableMenuItem(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action || !action->isCheckable() || action->actionGroup())
        return nullptr;
    QMenu *menu = menuOf(action);
    if (!menu)
        return nullptr;
    // The reader hears the tick change as it happens, not only when it looks again.
    QObject::connect(action, &QAction::toggled, action, [action](bool) {
        QAccessible::State changed;
        // In this event a set flag means that the checked state changed, not that it is now on;
        // the new value comes from state().
        changed.checked = true;
        QAccessibleStateChangeEvent event(action, changed);
        QAccessible::updateAccessibility(&event);
    });
    return new CheckableMenuItemAccessible(action, menu);
}

} // namespace

void installCheckableMenuItemAccessibility()
{
    // The static's initialiser runs a single time, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(checkableMenuItem);
        return true;
    }();
    (void)installed;
}

} // namespace quiffle
