/*
 * Sends lines to listeners whose owner still lives, else to standard error, prefixed by level.
 */
#include "engine/core/Log.h"

void Log::Write(LogLevel level, const std::string& text) {
    if (onLine.HasListeners()) return onLine(level, text);
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    fmt::print(stderr, "{}{}\n", prefix, text);
}
