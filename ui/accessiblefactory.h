// Our own accessible interfaces reach a screen reader through a factory that Qt
// asks for every object; each kind of control installs its factory once.
#pragma once

#include <QAccessible>

namespace quiffle {

// Installs, once per program, a factory that gives each `Control` an `Interface`.
template <class Control, class Interface> void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *control = dynamic_cast<Control *>(object))
                return new Interface(control);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace quiffle
