/*
 * Filters the window's events and turns an activation into one queued call of the callback.
 */
#include "activationwatch.h"

#include <utility>

#include <QEvent>
#include <QWidget>

namespace quiffle {

ActivationWatch::ActivationWatch(QWidget *window, std::function<void()> onActivated)
    : QObject(window), onActivated_(std::move(onActivated))
{
    window->installEventFilter(this);
}

bool ActivationWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched == parent() && !pending_) {
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the callback, so that an activation during it, as when a question
                // closes, queues another call.
                pending_ = false;
                onActivated_();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quiffle
