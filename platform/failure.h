// Failures of platform operations and the application's one place that reports them.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QString>

#include "platform/dialogs.h"

namespace quiffle {

// A failure carries the message the user is shown.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &message);
    QString message() const;
};

// The message as the user has always seen it, then the system's reason on a line of
// its own, so that the user learns what to change.
QString withReason(const QString &message, const std::string &reason);

// The top-level error report: the message (with its final stop) in an error box
// titled with the application title.
void reportFailure(Dialogs &dialogs, const QString &message);

// Runs a handler and reports what it throws, so that no exception ever crosses
// the event loop.
template <class Handler> void runGuarded(Dialogs &dialogs, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Failure &failure) {
        reportFailure(dialogs, failure.message());
    } catch (const std::bad_alloc &) {
        reportFailure(dialogs, QCoreApplication::translate("Failure", "Out of memory"));
    } catch (const std::exception &e) {
        reportFailure(dialogs, QString::fromUtf8(e.what()));
    }
}

} // namespace quiffle
