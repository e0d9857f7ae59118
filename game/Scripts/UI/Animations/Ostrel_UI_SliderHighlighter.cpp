/*
 * Moves an image across its widget once per highlight. OnFrame starts Sweep when highlighting
 * holds and neither flag bars it. Sweep sets both flags, and a later frame without highlighting
 * re-arms it.
 */
#include "game/Scripts/UI/Animations/Ostrel_UI_SliderHighlighter.h"

#include "engine/ui/Image.h"
#include "game/Scripts/Ostrel.h"

namespace {

constexpr Vec2 kRunUp{-300, 0}, kVelocity{4500, 0};  // canvas units

}  // namespace

void Ostrel_UI_SliderHighlighter::OnCreate() {
    if (!slider) {
        Ostrel::DebugLogError("Image is not selected on this component named {}!", Object().name);
        return SetEnabled(false);
    }
    defaultPosition_ = slider->GetWidget().Position();
}

void Ostrel_UI_SliderHighlighter::Rest() {
    StopRoutines();
    // A stopped routine never reaches its own ending, so the flags are cleared and the image
    // hidden here.
    animating = animatedOnce = false;
    if (slider) slider->Object().SetActive(false);
}

void Ostrel_UI_SliderHighlighter::OnFrame() {
    if (!highlighting) animatedOnce = false;
    if (slider && highlighting && !animating && !animatedOnce) Start(Sweep());
}

Routine Ostrel_UI_SliderHighlighter::Sweep() {
    animating = animatedOnce = true;
    slider->Object().SetActive(true);
    // At 4500 units a second, one second takes the image from -300 to about 4200, measured from
    // its rest position.
    Vec2 position = defaultPosition_ + kRunUp;
    for (float left = 1; left > 0; left -= Clock::FrameTime()) {
        slider->GetWidget().SetPosition(position);
        co_await NextFrame();
        position += kVelocity * Clock::RealFrameTime();
    }
    slider->Object().SetActive(false);
    animating = false;
}
