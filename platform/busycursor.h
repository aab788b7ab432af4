// The busy pointer over the whole application while an operation holds the window
// without running the event loop.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace quiffle {

// Shown from construction to destruction, whichever way the scope is left, so a
// failure report that follows never appears under a busy pointer. Keep the scope
// to the blocking work: a question asked inside it would show the busy pointer.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace quiffle
