/*
 * Sets the flare's intensity from the camera's angle and distance, times the light's own
 * intensity. Derived classes change the result by overriding `BrightnessFrom`, while the floor at
 * zero stays in `OnFrame`.
 */
#include "game/Scripts/Misc/VFX/Ostrel_PipelineLensFlare.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

namespace {

constexpr float kDarkAngle = 100;     // degrees off the light's axis
constexpr float kDarkDistance = 600;  // m

}  // namespace

Light* Ostrel_PipelineLensFlare::LightSource() const {
    return Cached(lightSource_, [this] { return Object().Get<Light>(); });
}

void Ostrel_PipelineLensFlare::OnCreate() { flare_ = Object().Get<LensFlare>(); }

void Ostrel_PipelineLensFlare::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!flare_ || !camera || !LightSource()) return;
    // Past `kDarkAngle` the angle's factor is negative, hence the floor.
    finalFlareBrightness = std::max(BrightnessFrom(camera->Object().Position()), 0.f);
    flare_->intensity = finalFlareBrightness * LightSource()->intensity;
}

float Ostrel_PipelineLensFlare::BrightnessFrom(Vec3 eye) const {
    const Vec3 toEye = eye - Object().Position();
    const float angle = Angle(Object().Forward(), toEye);
    if (angle == 0) return flareBrightness;
    // With the default brightness, 50 degrees off the axis and 300 m away give 0.5 * 0.5 * 1.5 / 3
    // = 0.125.
    return (1 - angle / kDarkAngle) * InverseLerp(kDarkDistance, 0, Length(toEye)) * flareBrightness / 3;
}
