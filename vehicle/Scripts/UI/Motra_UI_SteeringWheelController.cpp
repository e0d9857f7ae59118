/*
 * Adds up the small turns of one finger about the wheel's middle into an angle, kept within the
 * maximum either way. Each frame lets a released wheel run back to 0, turns the widget, and
 * derives the input from the angle.
 */
#include "vehicle/Scripts/UI/Motra_UI_SteeringWheelController.h"

namespace {

float ClockwiseAngle(Vec2 from, Vec2 to) {
    // With y upwards, from (0, 1) to (1, 0) gives atan2(1, 0), which is 90 degrees clockwise.
    return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)) * kRadToDeg;
}

}  // namespace

void Motra_UI_SteeringWheelController::OnCreate() {
    if (!steeringWheelRect) steeringWheelRect = &Object().GetOrAdd<Widget>();
}

void Motra_UI_SteeringWheelController::OnPointerDown(const PointerEvent& event) {
    steeringWheelPressed = true;
    finger_ = event.id;
    grip_ = FromCenter(event.position);
}

void Motra_UI_SteeringWheelController::OnPointerUp(const PointerEvent& event) {
    if (event.id == finger_) steeringWheelPressed = false;
}

void Motra_UI_SteeringWheelController::OnDrag(const PointerEvent& event) {
    if (!steeringWheelPressed || event.id != finger_) return;
    // The grip moves on even inside the dead zone, so the next turn is measured from the finger's
    // latest place.
    const Vec2 before = std::exchange(grip_, FromCenter(event.position));
    if (Length(grip_) <= steeringWheelCenterDeadZoneRadius) return;
    steeringWheelAngle = Clamp(steeringWheelAngle + ClockwiseAngle(before, grip_), -steeringWheelMaximumsteerAngle,
                               steeringWheelMaximumsteerAngle);
}

void Motra_UI_SteeringWheelController::OnFrame() {
    if (!steeringWheelPressed) {
        const float step = steeringWheelResetPosSpeed * 100 * Clock::FrameTime();
        const bool nearlyCentered = std::abs(steeringWheelAngle) < steeringWheelResetPosSpeed;
        steeringWheelAngle = nearlyCentered ? 0 : Approach(steeringWheelAngle, 0, step);
    }
    steeringWheelRect->Object().SetLocalEuler({0, 0, -steeringWheelAngle});
    // An angle of 100 out of 270 gives 0.37. The lower bound of 1 keeps the divisor from being
    // zero.
    input = std::nearbyint(steeringWheelAngle / std::max(steeringWheelMaximumsteerAngle, 1.f) * 100) / 100;
}

void Motra_UI_SteeringWheelController::Rest() {
    steeringWheelPressed = false;
    input = steeringWheelAngle = 0;
}
