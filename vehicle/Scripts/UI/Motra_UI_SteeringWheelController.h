#pragma once

#include "engine/ui/PointerListeners.h"
#include "engine/ui/Widget.h"
#include "vehicle/Scripts/Base/Motra_UIComponent.h"

/// A steering wheel that a finger turns about its middle, and that centres itself. Angles are degrees clockwise.
class Motra_UI_SteeringWheelController : public Motra_UIComponent, public PressListener, public DragListener {
    COMPONENT(Motra_UI_SteeringWheelController, Motra_UIComponent)
public:
    static constexpr int kOrder = -2;

    float input = 0;  ///< -1..1, in hundredths
    float steeringWheelAngle = 0;
    float steeringWheelMaximumsteerAngle = 270;
    float steeringWheelResetPosSpeed = 20;        ///< degrees in a hundredth of a second
    float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels
    Ref<Widget> steeringWheelRect;                ///< what turns; by default this object's widget
    bool steeringWheelPressed = false;

    bool IsPressed() const { return steeringWheelPressed; }

    FIELDS(input, steeringWheelAngle, steeringWheelMaximumsteerAngle, steeringWheelResetPosSpeed,
           steeringWheelCenterDeadZoneRadius, steeringWheelRect, steeringWheelPressed)

private:
    void OnCreate() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Vec2 FromCenter(Vec2 pixel) const { return pixel - steeringWheelRect->ScreenRect().Center(); }
    void Rest();

    int finger_ = 0;
    Vec2 grip_;  ///< where the finger last was, in pixels from the middle
};
