/*
 * Shows a message sent through the informer event or by a direct call to Display, then hides it
 * when its time runs out. A new message replaces the current one and starts the full time again.
 */
#include "vehicle/Scripts/UI/Motra_UI_Informer.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateAnimation.h"
#include "engine/ui/WidgetGroup.h"
#include "vehicle/Scripts/Event/Motra_Events.h"

Motra_UI_Informer* Motra_UI_Informer::Instance() {
    static Ref<Motra_UI_Informer> instance;
    return Cached(instance, [] { return Scenes::Find<Motra_UI_Informer>(); });
}

void Motra_UI_Informer::OnEnable() {
    Motra_Events::OnMotraUIInformer.Subscribe(this, [this](const std::string& text) { Display(text); });
}

void Motra_UI_Informer::OnDisable() { Motra_Events::OnMotraUIInformer.Unsubscribe(this); }

void Motra_UI_Informer::Display(std::string_view title, std::string_view description) {
    if (!informerText || !cGroup) return;
    time = timer;
    // The toast has to be a separate object: hiding this one would also end its subscription in
    // OnDisable, and later events would not arrive.
    cGroup->Object().SetActive(true);
    if (auto* animation = informerText->Object().Get<StateAnimation>()) animation->Restart();
    informerText->SetText(title);
    if (!informerDescriptionText) return;
    informerDescriptionText->SetText(description);
    // The event carries a title only, so its messages hide the description label.
    informerDescriptionText->Object().SetActive(!description.empty());
}

void Motra_UI_Informer::OnFrame() {
    time = Approach(time, 0, Clock::FrameTime());
    // The exact test relies on Approach stopping at its target.
    if (time == 0 && cGroup) cGroup->Object().SetActive(false);
}
