/*
 * Swaps a status text in for the length of an operation, restoring the earlier one if the line
 * still shows it.
 */
#include "busystatus.h"

#include "ui/panels.h"

namespace quiffle {

BusyStatus::BusyStatus(StatusLine *line, const QString &text, std::size_t bytes)
{
    if (!line || bytes < noticeableBytes)
        return;
    line_ = line;
    shown_ = text;
    before_ = line->text();
    line->showNow(text);
}

BusyStatus::~BusyStatus()
{
    if (line_ && line_->text() == shown_)
        line_->setText(before_);
}

} // namespace quiffle
