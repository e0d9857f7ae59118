/*
 * Shows the car's engine speed, road speed, steering angle and low beams on objects in the cabin,
 * once a frame. Needles and steering wheel are turned from a recorded rest rotation, so errors do
 * not add up. The dials record theirs in OnFirstFrame, which has to come before their first
 * Update.
 */
#include "vehicle/Scripts/Vehicle/Motra_Visual_Dashboard.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

namespace {

/// `axis` counts x, y, z.
Quat Clockwise(auto axis, float degrees) {
    // The enums passed in must keep the order x, y, z, because their value is the index here.
    constexpr std::array kAxes{kRight, kUp, kForward};
    return AroundAxis(kAxes.at(static_cast<size_t>(axis)), -degrees);
}

}  // namespace

void Motra_Visual_Dashboard::RPMDial::Init() {
    if (dial) dialOrgRotation = dial->LocalRotation();
}

void Motra_Visual_Dashboard::RPMDial::Update(float value) const {
    if (!dial) return;
    // With a multiplier of 0.05, a value of 3000 turns the needle 150 degrees from its rest.
    dial->SetLocalRotation(dialOrgRotation * Clockwise(rotateAround, multiplier * value));
    if (text) text->SetText(Text::Fixed(value, 0));
}

void Motra_Visual_Dashboard::InteriorLight::Init() const {
    if (lightSource) lightSource->importance = renderMode;
}

void Motra_Visual_Dashboard::InteriorLight::Update(bool state) const {
    if (!lightSource) return;
    // The light stays enabled and is switched through its intensity, 0 being off.
    lightSource->SetEnabled(true);
    lightSource->intensity = state ? intensity : 0;
}

void Motra_Visual_Dashboard::ApplyDefaults() {
    for (InteriorLight& light : interiorLights)
        if (light.intensity < 0.01f) light.intensity = 1;
}

void Motra_Visual_Dashboard::OnFirstFrame() {
    rPMDial.Init();
    speedDial.Init();
    for (const InteriorLight& light : interiorLights) light.Init();
}

void Motra_Visual_Dashboard::OnFrame() {
    if (steeringWheel) SteeringWheel();
    Dials();
    Lights();
}

void Motra_Visual_Dashboard::SteeringWheel() {
    const Quat now = steeringWheel->LocalRotation();
    // Taken the first time a steering wheel is there, before it has been turned.
    if (!orgSteeringWheelRot) orgSteeringWheelRot = now;
    const Quat target =
        *orgSteeringWheelRot * Clockwise(steeringWheelRotateAround, Car().steerAngle * steeringAngleMultiplier);
    // Covers a share of the remaining way: at a smoother of 5 and a frame of 0.02 s, 0.3 of it.
    steeringWheel->SetLocalRotation(Slerp(now, target, Clock::FrameTime() * steeringAngleSmoother * 3));
}

void Motra_Visual_Dashboard::Dials() {
    rPMDial.Update(Car().engineRPM);
    speedDial.Update(Car().absoluteSpeed());
}

void Motra_Visual_Dashboard::Lights() {
    // Without a lights module the interior lights keep the state they had.
    if (const Motra_Lights* switches = Car().Lights())
        for (const InteriorLight& light : interiorLights) light.Update(switches->lowBeamHeadlights);
}
