// The outcome of a call at the engine's door: its value, or an English message that
// the window's report, quiffle-cli's message and Python's exception take as it is.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quiffle::engine {

template <class T = void> class [[nodiscard]] Result
{
public:
    Result(T value) : value_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    static Result failed(std::string message)
    {
        Result result;
        result.message_ = std::move(message);
        return result;
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // Only after ok(), which is the check (no exception: the faces call it where
    // none may escape).
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    T &operator*() { return *value_; }
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const T &operator*() const { return *value_; }
    T *operator->() { return &**this; }
    const T *operator->() const { return &**this; }
    // Empty on success.
    const std::string &message() const { return message_; }

private:
    Result() = default;
    std::optional<T> value_;
    std::string message_;
};

template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    static Result failed(std::string message)
    {
        Result result;
        result.message_ = std::move(message);
        return result;
    }
    bool ok() const { return !message_.has_value(); }
    explicit operator bool() const { return ok(); }
    std::string message() const { return message_.value_or(std::string()); }

private:
    std::optional<std::string> message_;
};

} // namespace quiffle::engine
