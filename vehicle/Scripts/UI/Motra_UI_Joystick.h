#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/Widget.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// A knob that follows a finger within its base, and springs back.
class Motra_UI_Joystick : public Motra_UIComponent, public PressListener, public DragListener {
    COMPONENT(Motra_UI_Joystick, Motra_UIComponent)
public:
    Ref<Widget> backgroundSprite;  ///< half its width is the travel
    Ref<Widget> handleSprite;
    Vec2 inputVector;  ///< at most a unit long

    float inputHorizontal() const { return inputVector.x; }
    float inputVertical() const { return inputVector.y; }

    FIELDS(backgroundSprite, handleSprite, inputVector)

private:
    void OnEnable() override { Push({}); }
    void OnDisable() override { Push({}); }
    void OnPointerUp(const PointerEvent&) override { Push({}); }
    void OnDrag(const PointerEvent& event) override;

    void Push(Vec2 value);
};
