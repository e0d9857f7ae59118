/*
 * Switches on_ at once and lets the picture follow: OnFrame moves shown_ towards it in real time,
 * and Show eases that share for mark and knob.
 */
#include "engine/ui/Toggle.h"

namespace {
constexpr float kSlideSeconds = 0.14f;
}

void Toggle::SetOn(bool on) {
    if (std::exchange(on_, on) != on) onChanged(on);
}

void Toggle::OnFrame() {
    Interactive::OnFrame();
    if (shown_ != on_) Show(Approach(shown_, on_, Clock::RealFrameTime() / kSlideSeconds));
}

void Toggle::Show(float share) {
    shown_ = share;
    const float eased = Ease(share);
    if (mark) mark->color.a = eased;
    if (knob) knob->SetAnchors({eased, 0.5f}, {eased, 0.5f});
}
