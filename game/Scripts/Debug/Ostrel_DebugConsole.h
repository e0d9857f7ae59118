#pragma once

#include "engine/core/Log.h"
#include "game/Scripts/Base/Ostrel_Singleton.h"

class Button;
class Label;
class ScrollView;
class WidgetGroup;

/// A window with the latest lines of the game's log. It works with the debug panel off, too.
class Ostrel_DebugConsole : public Ostrel_Singleton<Ostrel_DebugConsole> {
    COMPONENT(Ostrel_DebugConsole, Ostrel_Singleton)
public:
    struct ConsoleMessage {
        std::string timestamp, message;
        LogLevel logType = LogLevel::Info;

        FIELDS(timestamp, message, logType)
    };

    bool isVisible = false;
    std::string toggleKey = "F11";
    Ref<WidgetGroup> canvasGroup;
    Ref<SceneObject> panelObject;          ///< active only while it is shown, so not this component's own
    std::vector<ConsoleMessage> messages;  ///< oldest first
    int maxMessages = 100;
    Ref<Label> consoleText;
    Ref<ScrollView> scrollRect;
    Ref<Button> clearButton, closeButton;
    bool autoScroll = true;

    void SetVisibility(bool visible);
    void ToggleVisibility() { SetVisibility(!isVisible); }
    void ClearConsole();
    void RefreshDisplay();
    static const char* GetColorForLogType(LogLevel level);

    FIELDS(isVisible, toggleKey, canvasGroup, panelObject, messages, maxMessages, consoleText, scrollRect, clearButton,
           closeButton, autoScroll, needsRefresh_)

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDebugLogReceived(const std::string& message, LogLevel logType);
    Routine ScrollToBottom();

    bool needsRefresh_ = false;
};
