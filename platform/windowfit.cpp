#include "windowfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "core/windows/screenfit.h"

namespace quiffle {

namespace {

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget *window)
{
    // The window handle asks the window system; the widget's own frame geometry
    // may still hold what was known before the window was mapped.
    if (const QWindow *handle = window->windowHandle())
        return handle->frameMargins();
    return {};
}

// A window manager puts its frame around a window only once it is mapped, after
// the first fit. The first time the window is on screen, with its frame known,
// the fit is checked again.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window) : QObject(window->windowHandle()), window_(window)
    {
        window->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && window_->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            deleteLater();
            if (!fitsOnScreen(window_))
                fitToScreen(window_);
        }
        return false;
    }

private:
    QWidget *window_;
};

} // namespace

void fitToScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect client = window->geometry();
    const QMargins m = frameOf(window);
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    const ScreenRect placed =
        fitAndCentre({client.width(), client.height()}, {minimum.width(), minimum.height()},
                     {m.left(), m.top(), m.right(), m.bottom()},
                     {area.left(), area.top(), area.width(), area.height()});
    window->resize(placed.width, placed.height);
    // move() places the frame's corner.
    window->move(placed.left - m.left(), placed.top - m.top());
    const QWindow *handle = window->windowHandle();
    if (handle && !handle->isExposed() && !handle->findChild<FrameWatch *>())
        new FrameWatch(window);
}

bool fitsOnScreen(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    return !screen ||
           screen->availableGeometry().contains(window->geometry().marginsAdded(frameOf(window)));
}

} // namespace quiffle
