/*
 * Turns the fingers on a pedal into a value that moves towards 1 or 0 with time. The pedal where a
 * finger came down follows it until it lifts, but the one it slid to last counts it.
 */
#include "vehicle/Scripts/UI/Motra_UIController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Widgets.h"

void Motra_UIController::OnCreate() { button = Object().Get<Button>(); }

void Motra_UIController::OnFrame() {
    if (button && !button->interactable) return Rest();
    input = Clamp01(input + Clock::FrameTime() * (isPressing ? sensitivity : -gravity));
}

void Motra_UIController::OnDrag(const PointerEvent& event) {
    const SceneObject* under = Widgets::At(event.position);
    if (auto* pedal = under ? under->Get<Motra_UIController>() : nullptr; pedal && fingers_[event.id])
        MoveFinger(event.id, pedal);
}

void Motra_UIController::MoveFinger(int id, Motra_UIController* pedal) {
    if (Motra_UIController* left = std::exchange(fingers_[id], pedal)) left->CountFingers(-1);
    if (pedal) pedal->CountFingers(1);
}

void Motra_UIController::CountFingers(int change) {
    // A finger that slid here from another pedal may be taken off after `Rest` has already zeroed
    // the count, hence the floor.
    heldBy_ = std::max(heldBy_ + change, 0);
    isPressing = heldBy_ > 0;
}

void Motra_UIController::Rest() {
    for (const auto& finger : fingers_) MoveFinger(finger.first, nullptr);
    // What remains are fingers that came down on other pedals.
    CountFingers(-heldBy_);
    input = 0;
}
