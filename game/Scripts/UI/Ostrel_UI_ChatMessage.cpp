/*
 * Builds one chat line and runs its life: Initialize composes the text, resets the alpha and
 * starts FadeOut, which waits, fades and destroys the object.
 */
#include "game/Scripts/UI/Ostrel_UI_ChatMessage.h"

#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/Managers/Ostrel_ChatManager.h"

void Ostrel_UI_ChatMessage::Initialize(std::string_view playerName, std::string_view message, Color playerColor,
                                       float messageLifetime) {
    // Escaping keeps tags in a name from acting as markup, and alpha 1 keeps the name opaque
    // whatever colour came in.
    const std::string sender = Markup::Colored(Markup::Escape(playerName) + ":", playerColor.WithAlpha(1));
    const bool markup = Ostrel_ChatManager::IsGamesOwn(playerName, playerColor);
    if (messageText) messageText->SetText(sender + " " + (markup ? std::string(message) : Markup::Escape(message)));
    lifetime = messageLifetime;
    creationTime = static_cast<float>(Clock::GameTime());
    // FadeOut uses the group unchecked, so it has to exist before the routine starts.
    if (!canvasGroup) canvasGroup = &Object().GetOrAdd<WidgetGroup>();
    canvasGroup->alpha = 1;
    Start(FadeOut());
}

Routine Ostrel_UI_ChatMessage::FadeOut() {
    // A lifetime of 10 with a fade of 1 waits 9 s, so the line goes after about 10.
    co_await Seconds(lifetime - fadeDuration);
    for (float elapsed = 0; elapsed < fadeDuration;) {
        elapsed += Clock::FrameTime();
        canvasGroup->alpha = 1 - Clamp01(elapsed / fadeDuration);
        co_await NextFrame();
    }
    Destroy(&Object());
}
