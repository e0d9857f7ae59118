#include "game/Scripts/UI/Ostrel_UI_ChatMessage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/WidgetGroup.h"

void Ostrel_UI_ChatMessage::Initialize(std::string_view playerName, std::string_view message, Color playerColor,
                                       float messageLifetime) {
    const std::string sender = Markup::Colored(Markup::Escape(playerName) + ":", playerColor.WithAlpha(1));
    if (messageText) messageText->SetText(sender + " " + Markup::Escape(message));
    lifetime = messageLifetime;
    creationTime = static_cast<float>(Clock::GameTime());
    if (!canvasGroup) canvasGroup = &Object().GetOrAdd<WidgetGroup>();
    canvasGroup->alpha = 1;
    Start(FadeOut());
}

Routine Ostrel_UI_ChatMessage::FadeOut() {
    co_await Seconds(lifetime - fadeDuration);
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Clock::FrameTime();
        canvasGroup->alpha = 1 - Clamp01(elapsed / fadeDuration);
        co_await NextFrame();
    }
    Destroy(&Object());
}
