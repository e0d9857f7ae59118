/*
 * Collects log lines in a bounded list and renders them as one marked-up text. An arriving line
 * only raises needsRefresh_, and OnFrame rebuilds the label, so a burst of lines costs one rebuild
 * in a frame. Clearing redraws at once instead of waiting for the flag.
 */
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Markup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"

using namespace Ostrel_DebugControls;

void Ostrel_DebugConsole::OnCreate() {
    Ostrel_Events::OnDebugLog.Subscribe(this, &Self::OnDebugLogReceived);
    OnClick(clearButton, this, &Self::ClearConsole);
    OnClick(closeButton, this, [this] { SetVisibility(false); });
    SetVisibility(false);
    Ostrel::DebugLog("Debug Console initialized");
}

void Ostrel_DebugConsole::OnFrame() {
    if (Input::KeyPressed(toggleKey)) ToggleVisibility();
    // The flag is taken down only while the window is shown, because the test stops at isVisible.
    // Lines that come in behind a hidden window are therefore drawn in the first frame after it
    // opens.
    if (isVisible && std::exchange(needsRefresh_, false)) RefreshDisplay();
}

void Ostrel_DebugConsole::OnDebugLogReceived(const std::string& message, LogLevel logType) {
    // A line may quote what a player typed, in letters that the typeface lacks: it reads as the field drew them.
    messages.push_back({Text::LocalTime("%H:%M:%S"), TextField::Drawn(message), logType});
    // One line comes in for each call, so dropping one is enough: with a limit of 100, the 101st
    // pushes out the first.
    if (std::ssize(messages) > maxMessages) messages.erase(messages.begin());
    needsRefresh_ = true;
}

void Ostrel_DebugConsole::SetVisibility(bool visible) {
    isVisible = visible;
    if (canvasGroup) canvasGroup->SetShown(visible);
    if (panelObject) panelObject->SetActive(visible);
    Ostrel::DebugLog("Debug Console visibility: {}", Text::Of(visible));
}

void Ostrel_DebugConsole::ClearConsole() {
    messages.clear();
    RefreshDisplay();
    Ostrel::DebugLog("Console cleared");
}

void Ostrel_DebugConsole::RefreshDisplay() {
    if (!consoleText) return;
    std::string text;
    // Lines quote nicknames, room names and chat.
    for (const auto& [timestamp, message, logType] : messages)
        text += fmt::format("<color=grey>[{}]</color> <color={}>{}</color>\n", timestamp, GetColorForLogType(logType),
                            Markup::Escape(message));
    // The whole text is replaced, so an empty list blanks the label, which ClearConsole relies on.
    consoleText->SetText(text);
    if (autoScroll && scrollRect) Start(ScrollToBottom());
}

Routine Ostrel_DebugConsole::ScrollToBottom() {
    co_await EndOfFrame();  // the label has its new height by then
    // Tested again, since the view may have gone during the wait.
    if (scrollRect) scrollRect->ScrollToEnd();
}

const char* Ostrel_DebugConsole::GetColorForLogType(LogLevel level) {
    switch (level) {
        case LogLevel::Error: return "#E57373";
        case LogLevel::Warning: return "#D4A574";
        case LogLevel::Info: return "#6B9BD1";
    }
    // Catches a level without a case above, so the caller has a colour name to format.
    return "white";
}
