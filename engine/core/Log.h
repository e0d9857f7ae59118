#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/Event.h"

enum class LogLevel { Info, Warning, Error };

/// The engine's log. Main thread only. Lines go to the listeners, or to standard error while there are none.
namespace Log {

inline Event<LogLevel, const std::string&> onLine;

void Write(LogLevel level, const std::string& text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
