/*
 * Works out a flare's brightness from the main camera's place and eases intensities until they
 * arrive.
 */
#include "vehicle/Scripts/Others/Motra_Glare.h"

#include "engine/render/Camera.h"
#include "vehicle/Scripts/Others/Motra_Math.h"

float Motra_Glare::FlareBrightness(const SceneObject& lamp, float brightness) {
    constexpr float kFullWithin = 8.f / 3;  // m
    constexpr float kWidestAngle = 100;
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    const Vec3 toCamera = camera->Object().Position() - lamp.Position();
    const float angle = Angle(lamp.Forward(), toCamera);
    if (NearlyEqual(angle, 0)) return brightness;
    // At 16/3 m and 50° this is brightness × 0.5 × 0.5, a quarter. Past 100° the last factor turns
    // negative, hence the floor of 0.
    return std::max(0.f, brightness * kFullWithin / Length(toCamera) * (1 - angle / kWidestAngle));
}

void Motra_Glare::Fade(float& intensity, float target, float rate) {
    constexpr float kUnseen = 0.001f;
    EaseTo(intensity, target, rate);
    if (std::abs(intensity - target) < kUnseen) intensity = target;
}
