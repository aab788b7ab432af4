// Tells when a window becomes the active window again, as text editors look at
// their files on disk each time the user comes back to them.
#pragma once

#include <functional>

#include <QObject>

class QWidget;

namespace quiffle {

class ActivationWatch : public QObject
{
public:
    // Lives as long as the window, and calls onActivated each time it is activated,
    // once the activation is over: a question asked there does not stand inside the
    // window system's activation.
    ActivationWatch(QWidget *window, std::function<void()> onActivated);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> onActivated_;
    bool pending_ = false;
};

} // namespace quiffle
