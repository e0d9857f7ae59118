/*
 * Writes the game's messages to the engine log and passes them on as events. Info messages need
 * the debug switch in the settings, while warnings and errors are written regardless.
 */
#include "engine/core/Log.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"

namespace Ostrel {
namespace {

// The colour follows the level, and a context adds its path to the written line. The event gets
// the plain message without either.
void Write(LogLevel level, const std::string& message, const Tracked* context = nullptr) {
    const char* color = level == LogLevel::Error ? "red" : level == LogLevel::Warning ? "yellow" : "blue";
    const std::string place = context ? fmt::format(" (at {})", context->Path()) : "";
    Log::Write(level, fmt::format("<color={}>[Ostrel]</color> {}{}", color, message, place));
    Ostrel_Events::Event_OnDebugLog(message, level);
}

}  // namespace

bool AreDebugMessagesOn() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // Missing settings count as switched off, so info messages are then dropped and raise no
    // event.
    return settings && settings->enableDebugMessages;
}

void DebugLog(const std::string& message) {
    if (AreDebugMessagesOn()) Write(LogLevel::Info, message);
}

void DebugLogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void DebugLogWarning(const Tracked& context, const std::string& message) {
    Write(LogLevel::Warning, message, &context);
}
void DebugLogError(const std::string& message) { Write(LogLevel::Error, message); }
void DebugLogError(const Tracked& context, const std::string& message) { Write(LogLevel::Error, message, &context); }

}  // namespace Ostrel
