#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Button;
class Template;
class TextField;
class WidgetGroup;

enum class ChatVisibilityMode { AlwaysVisible, ShowOnNewMessages, Hidden };

/// The chat window: the latest lines, and a field to type in. Return starts typing, and sends.
class Ostrel_UI_ChatPanel : public Component {
    COMPONENT(Ostrel_UI_ChatPanel, Component)
public:
    Ref<SceneObject> messageContainer;
    Ref<TextField> inputField;
    Ref<Button> sendButton;
    Shared<Template> chatMessagePrefab;
    Ref<SceneObject> inputPanel;
    Ref<WidgetGroup> canvasGroup;

    int maxMessageLength = 100;      ///< characters, of what is typed here and of what others send
    bool showInputByDefault = true;  ///< otherwise only while typing
    ChatVisibilityMode visibilityMode = ChatVisibilityMode::AlwaysVisible;
    float autoHideDelay = 5;                                         ///< s after the last line, in `ShowOnNewMessages`
    std::string typeKey = "Return", keypadTypeKey = "Keypad Enter";  ///< either starts typing

    bool isChatVisible = true;
    bool isChatActive = false;                     ///< the player is typing
    std::vector<Ref<SceneObject>> activeMessages;  ///< oldest first

    void SendMessage();
    void OnInputSubmit(const std::string& /*text*/) { SendMessage(); }
    void ActivateChatInput();
    /// Drops what was typed.
    void DeactivateChatInput();
    void OnChatMessageReceived(const std::string& playerName, const std::string& message, Color playerColor);

    void SetVisibilityMode(ChatVisibilityMode mode);
    void UpdateVisibilityForMode();
    /// Applies `isChatVisible`.
    void UpdateChatVisibility();
    void ShowChatTemporarily();
    void ShowChat() { SetVisible(true); }
    void HideChat() { SetVisible(false); }
    void ToggleChatVisibility() { SetVisible(!isChatVisible); }

    FIELDS(messageContainer, inputField, sendButton, chatMessagePrefab, inputPanel, canvasGroup, maxMessageLength,
           showInputByDefault, visibilityMode, autoHideDelay, typeKey, keypadTypeKey, isChatVisible, isChatActive,
           activeMessages)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    static bool IsAvailable();
    void SetVisible(bool visible);
    void DropOldLines(int most);

    RoutineHandle autoHide_;
    int64_t sentInFrame_ = -1;
};
