// Failures of platform operations and the application's one place that reports them.
#pragma once

#include <exception>
#include <new>
#include <optional>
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

// The outcome of an operation that can fail: its value, or the message the user is
// shown (std::expected's shape; the program is C++20). Failures travel up as
// these values to the window that reports them.
template <class T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : value_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    static Result failed(QString message)
    {
        Result result;
        result.message_ = std::move(message);
        return result;
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only after ok(), which is the check: a failure holds no value (and throws
    // std::bad_optional_access here).
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    T &operator*() { return value_.value(); }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const T &operator*() const { return value_.value(); }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }
    // The failure's message; empty on success.
    const QString &message() const { return message_; }

private:
    Result() = default;
    std::optional<T> value_;
    QString message_;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    static Result failed(QString message)
    {
        Result result;
        result.message_ = std::move(message);
        return result;
    }
    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    QString message() const { return message_.value_or(QString()); }

private:
    std::optional<QString> message_;
};

// The message as the user has always seen it, then the system's reason on a line of
// its own, so that the user learns what to change.
QString withReason(const QString &message, const std::string &reason);

// The top-level error report: the message (with its final stop) in an error box
// titled with the application title.
void reportFailure(Dialogs &dialogs, const QString &message);

// Failures met by a command that goes on past them (a settings file that cannot be
// written never cuts an open, a save or the closing short): the first one is
// reported once, when the command is over.
class PendingFailure
{
public:
    void keep(const Result<> &result)
    {
        if (!result && !first_)
            first_ = result.message();
    }
    void reportTo(Dialogs &dialogs)
    {
        if (!first_)
            return;
        const QString message = first_.value_or(QString());
        first_.reset();
        reportFailure(dialogs, message);
    }

private:
    std::optional<QString> first_;
};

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
