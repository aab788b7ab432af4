/*
 * Carries a QString message through std::runtime_error as UTF-8, and shows failures in an error
 * box.
 */
#include "failure.h"

#include "core/windows/messages.h"
#include "platform/coretexts.h"

namespace quiffle {

Failure::Failure(const QString &message) : std::runtime_error(message.toStdString()) {}

QString Failure::message() const
{
    return QString::fromStdString(what());
}

QString withReason(const QString &message, const std::string &reason)
{
    if (reason.empty())
        return message;
    // The stop is added here: "Cannot save" with a reason becomes "Cannot save.", a carriage
    // return, then the reason's text.
    return message + QStringLiteral(".\r") + coreText(reason);
}

void reportFailure(Dialogs &dialogs, const QString &message)
{
    MessageRequest request;
    request.kind = MessageKind::Error;
    request.title = coreText(ApplicationTitle);
    request.text = QString::fromStdString(withFinalStop(message.toStdString()));
    request.buttons = Ok;
    dialogs.message(request);
}

} // namespace quiffle
