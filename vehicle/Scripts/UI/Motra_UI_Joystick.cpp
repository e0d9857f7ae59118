/*
 * Turns a finger's position into a vector from the base's centre, and moves the knob to match.
 */
#include "vehicle/Scripts/UI/Motra_UI_Joystick.h"

void Motra_UI_Joystick::OnDrag(const PointerEvent& event) {
    if (!backgroundSprite) return;
    const Rect base = backgroundSprite->ScreenRect();
    const Vec2 offset = event.position - base.Center();
    // With a half width of 50, an offset of 30 gives 0.6, and one of 100 is divided by its own
    // length and gives 1. An empty base could mean dividing by zero.
    if (!base.IsEmpty()) Push(offset / std::max(Length(offset), base.Size().x / 2));
}

void Motra_UI_Joystick::Push(Vec2 value) {
    inputVector = value;
    if (handleSprite && backgroundSprite) handleSprite->SetPosition(value * backgroundSprite->Size().x / 2.f);
}
