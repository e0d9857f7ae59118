/*
 * Turns the counts of hovering and pressing pointers into a fading highlight on `face`, and passes
 * clicks on to `OnUsed` only while the control and the groups above it allow it.
 */
#include "engine/ui/Interactive.h"

#include "engine/ui/WidgetGroup.h"

namespace {
constexpr float kFadeSeconds = 0.1f;
}

bool Interactive::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const auto* group = object->Get<WidgetGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return interactable;
}

void Interactive::OnFrame() {
    if (!face || (!IsHovered() && !IsPressed() && hoverShown_ + pressShown_ == 0)) return;
    const bool live = IsInteractable();
    const float step = Clock::RealFrameTime() / kFadeSeconds;
    hoverShown_ = Approach(hoverShown_, live && IsHovered(), step);
    // A press shows at once; only its release fades.
    pressShown_ = live && IsPressed() ? 1 : Approach(pressShown_, 0, step);
    face->highlight = Lerp(hoverHighlight.WithAlpha(hoverHighlight.a * hoverShown_), pressHighlight, pressShown_);
}

void Interactive::OnDisable() {
    // An exit or release that arrives after this is harmless, as the counts stop at 0.
    hovers_ = presses_ = 0;
    hoverShown_ = pressShown_ = 0;
    if (face) face->highlight = Colors::clear;
}

void Interactive::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) OnUsed(event);
}
