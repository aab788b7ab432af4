// The feedback of an operation that holds the window without running the event
// loop: the busy pointer, and a status text that says what the window is doing.
#pragma once

#include <cstddef>

#include <QString>

#include "platform/busycursor.h"

namespace quiffle {

class StatusLine;

class BusyStatus
{
public:
    // The text is shown only for a text of `bytes` big enough to keep the window busy
    // for a moment the user notices; a smaller one is over before it could be read.
    BusyStatus(StatusLine *line, const QString &text, std::size_t bytes);
    // The line shows again what it showed before, unless the operation set a text
    // of its own.
    ~BusyStatus();
    BusyStatus(const BusyStatus &) = delete;
    BusyStatus &operator=(const BusyStatus &) = delete;

    // Below this, an open, a save or the filling of a pane is over before a slow
    // machine has shown a frame or two.
    static constexpr std::size_t noticeableBytes = std::size_t{2} << 20;

private:
    BusyCursor pointer_;
    StatusLine *line_ = nullptr;
    QString shown_;
    QString before_;
};

} // namespace quiffle
