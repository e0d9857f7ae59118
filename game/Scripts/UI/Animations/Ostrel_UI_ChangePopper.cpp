/*
 * Compares label texts with those of the last frame and starts one pop for a run of changes. Each
 * change refills timer, and interacting stays set until it runs out, which holds back further
 * pops.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_ChangePopper.h"

#include "engine/ui/Label.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_Pop.h"

namespace {

constexpr float kTimerRate = 3, kSwell = 1.2f, kSeconds = 1;

}  // namespace

void Ostrel_UI_ChangePopper::Calm() {
    timer = 0;
    interacting = false;
}

bool Ostrel_UI_ChangePopper::Watch(std::span<const Ref<Label>> texts, SceneObject& popped) {
    // Taken once, before the first pop can alter the scale.
    if (!defaultScale_) defaultScale_ = popped.LocalScale();
    oldText_.resize(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i] || texts[i]->GetText() == oldText_[i]) continue;
        oldText_[i] = texts[i]->GetText();
        timer = 1;
    }

    if (timer <= 0) {
        Calm();
        if (popped.LocalScale() != *defaultScale_) Ostrel_UI_Pop::Settle(popped, *defaultScale_);
        return false;
    }
    timer -= kTimerRate * Clock::RealFrameTime();
    // Only the first frame of a run gets past this; changes less than a third of a second apart
    // extend the run.
    if (std::exchange(interacting, true)) return false;
    Start(Ostrel_UI_Pop::Play(&popped, *defaultScale_, kSwell, kSeconds));
    return true;
}
