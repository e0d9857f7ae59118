#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Label;
class WidgetGroup;

/// One line of the chat. It fades out at the end of its life, and destroys its object.
class Ostrel_UI_ChatMessage : public Component {
    COMPONENT(Ostrel_UI_ChatMessage, Component)
public:
    Ref<Label> messageText;
    Ref<WidgetGroup> canvasGroup;
    float creationTime = 0;  ///< s of game time
    float lifetime = 0;      ///< s, the fade included
    float fadeDuration = 1;  ///< s

    /// Both texts are shown literally, but the text of the game's own lines (`Ostrel_ChatManager::IsGamesOwn`).
    void Initialize(std::string_view playerName, std::string_view message, Color playerColor, float messageLifetime);

    FIELDS(messageText, canvasGroup, creationTime, lifetime, fadeDuration)

private:
    Routine FadeOut();
};
