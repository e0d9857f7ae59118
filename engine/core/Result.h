#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

/// Why something could not be done, in words for a person.
struct Failure {
    std::string message;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

/// Success (`return {};`) or a failure.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Failure failure) : failure_(std::move(failure)) {}

    explicit operator bool() const { return !failure_; }
    std::string Error() const { return failure_ ? failure_->message : ""; }

private:
    std::optional<Failure> failure_;
};

/// A value or a failure.
template <class T>
class [[nodiscard]] Result : public Status {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : Status(std::move(failure)) {}

    T& operator*() { return value_.value(); }
    const T& operator*() const { return value_.value(); }
    T* operator->() { return &value_.value(); }
    const T* operator->() const { return &value_.value(); }

private:
    std::optional<T> value_;
};
