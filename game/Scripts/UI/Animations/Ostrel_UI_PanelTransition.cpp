/*
 * Plays a panel's entrance by fading, scaling or sliding it, in the mix that transitionType names,
 * and can fade it out again later. OnCreate stores the resting values, OnEnable starts the
 * entrance towards them, and OnDisable stops it and restores them.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_PanelTransition.h"

#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/Ostrel.h"

using enum Ostrel_UI_PanelTransition::TransitionType;

namespace {

constexpr float kPopScale = 1.2f;
// Indexed by slideDirection, so the entries must keep the order of that enum; at() throws for a
// value beyond the fourth.
constexpr std::array<Vec2, 4> kSlideFrom{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

}  // namespace

bool Ostrel_UI_PanelTransition::NeedsFade() const {
    return transitionType == Fade || transitionType == FadeScale || transitionType == FadeSlide ||
           transitionType == All;
}

bool Ostrel_UI_PanelTransition::NeedsScale() const {
    return transitionType == Scale || transitionType == FadeScale || transitionType == ScaleSlide ||
           transitionType == All;
}

bool Ostrel_UI_PanelTransition::NeedsSlide() const {
    return transitionType == Slide || transitionType == FadeSlide || transitionType == ScaleSlide ||
           transitionType == All;
}

void Ostrel_UI_PanelTransition::OnCreate() {
    originalScale_ = Object().LocalScale();
    // Adds the widget if it is missing, which ShowEntrance relies on when it slides.
    originalPosition_ = Object().GetOrAdd<Widget>().Position();
    if (!NeedsFade()) return;
    if (!Object().Get<WidgetGroup>()) Ostrel::DebugLog("CanvasGroup component added to {}", Object().name);
    // Stays null for types without a fade, and the code below uses that as its test for whether to
    // touch alpha.
    canvasGroup_ = &Object().GetOrAdd<WidgetGroup>();
    originalAlpha_ = canvasGroup_->alpha;
}

void Ostrel_UI_PanelTransition::OnEnable() {
    if (transitionType != None) Start(PlayTransition());
}

void Ostrel_UI_PanelTransition::OnDisable() {
    // Routines end first, or a running one could move the panel off its restored values.
    StopRoutines();
    ResetToOriginalValues();
}

void Ostrel_UI_PanelTransition::ResetToOriginalValues() {
    Object().SetLocalScale(originalScale_);
    if (Widget* widget = Object().Get<Widget>()) widget->SetPosition(originalPosition_);
    if (canvasGroup_) canvasGroup_->alpha = originalAlpha_;
}

Routine Ostrel_UI_PanelTransition::PlayTransition() {
    // A duration of 0 skips the loop, and with it the division, so the panel goes straight to its
    // end state.
    for (float elapsed = 0; elapsed < duration; elapsed += FrameTime()) {
        ShowEntrance(EaseOutCubic(elapsed / duration));
        co_await NextFrame();
    }
    // The loop stops short of full progress, so the exact end values are set here.
    ShowEntrance(1);
    if (autoFadeOutDelay > 0 && canvasGroup_) co_await AutoFadeOutRoutine();
}

void Ostrel_UI_PanelTransition::ShowEntrance(float progress) {
    if (canvasGroup_) canvasGroup_->alpha = originalAlpha_ * progress;
    if (NeedsScale()) {
        const bool custom = scaleMode == ScaleMode::Custom;
        // Pop shrinks from 1.2 to 1, and halfway through it stands at 1.1 times the original
        // scale. Other modes that are not Custom grow from 0.
        const float start = custom ? customStartScale : scaleMode == ScaleMode::Pop ? kPopScale : 0;
        Object().SetLocalScale(originalScale_ * Lerp(start, custom ? customTargetScale : 1, progress));
    }
    if (NeedsSlide()) {
        const Vec2 away = kSlideFrom.at(static_cast<size_t>(slideDirection)) * slideDistance;
        // The offset shrinks to nothing: at a distance of 100 and a progress of 0.75, 25 remain.
        Object().Get<Widget>()->SetPosition(originalPosition_ + away * (1 - progress));
    }
}

Routine Ostrel_UI_PanelTransition::AutoFadeOutRoutine() {
    const Wait delay = useUnscaledTime ? RealSeconds(autoFadeOutDelay) : Seconds(autoFadeOutDelay);
    co_await delay;
    co_await FadeOut();
    // Comes after the fade, so that the panel does not vanish while still visible.
    Object().SetActive(false);
}

Routine Ostrel_UI_PanelTransition::FadeOut() {
    if (!canvasGroup_) co_return;
    // Starts from the present alpha, so there is no jump: from 0.8, an eased progress of 0.5 gives
    // 0.4.
    const float start = canvasGroup_->alpha;
    for (float elapsed = 0; elapsed < duration; elapsed += FrameTime()) {
        canvasGroup_->alpha = start * (1 - EaseOutCubic(elapsed / duration));
        co_await NextFrame();
    }
    canvasGroup_->alpha = 0;
}
