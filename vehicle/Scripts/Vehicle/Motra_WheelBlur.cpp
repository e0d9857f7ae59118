/*
 * Gives each wheel of the car a copy of the blur disc, then turns, fades and places it after the
 * frame's other updates. CreateRenderers fills wheelBlurRenderers and blurIntensity, which run in
 * parallel by index, and DestroyRenderers empties both. Spin works out the fade and hands over to
 * Place only for discs that can be seen.
 */
#include "vehicle/Scripts/Vehicle/Motra_WheelBlur.h"

#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Others/Motra_Math.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kRpmOfFullBlur = 2000;
// A wheel at 60 rpm adds 72 a second to wheelRPM, and with a rotationSpeed of 0.25 the disc turns
// 18 degrees. The real 360 would only flicker.
constexpr float kSpinPerRpm = 6.f / 5;
constexpr float kFaintestBlur = 0.08f, kOpaqueBlur = 0.45f;

// Spin and Place follow these references without checking, so each caller asks here first.
bool IsWhole(const Motra_WheelBlur::Wheel& wheel) {
    const Motra_WheelCollider* module = wheel.wheelCollider;
    return wheel.blurredWheel && module && module->wheelModel && module->WheelCollider();
}

/// A disc that is too faint to see is not drawn.
void Show(MeshRenderer& disc, float blur) {
    // The disc begins to show at a blur of 0.08, or 160 rpm, is half opaque at 0.265 and opaque
    // from 0.45, or 900 rpm.
    const float opacity = InverseLerp(kFaintestBlur, kOpaqueBlur, blur);
    // A disc that is hidden and stays hidden needs no work on its material.
    if (opacity == 0 && !disc.IsEnabled()) return;
    if (const Shared<Material> material = disc.OwnMaterial()) material->color.a = opacity;
    disc.SetEnabled(opacity > 0);
}

}  // namespace

void Motra_WheelBlur::CreateRenderers() {
    // Clears the old discs, so a repeated call does not lay a second set over the first.
    DestroyRenderers();
    const Shared<Template>& prefab = MotraSettings().wheelBlur;
    if (!prefab) return;
    for (Motra_WheelCollider* wheel : Car().Object().GetAllInChildren<Motra_WheelCollider>()) {
        SceneObject& copy = prefab->Instantiate({.parent = &Object(), .pose = Object().WorldPose()});
        auto* disc = copy.GetInChildren<MeshRenderer>();
        if (disc && targetMaterial) disc->materials = {targetMaterial};
        // A copy without a renderer is listed too. IsWhole passes over it.
        wheelBlurRenderers.push_back({disc, wheel});
    }
    blurIntensity.resize(wheelBlurRenderers.size());
    Reload();
}

void Motra_WheelBlur::DestroyRenderers() {
    // Every child of this object goes, so nothing but discs should be put under it.
    for (SceneObject* child : Object().Children()) Destroy(child);
    wheelBlurRenderers.clear();
    blurIntensity.clear();
}

void Motra_WheelBlur::Reload() {
    for (Wheel& wheel : wheelBlurRenderers) {
        if (!IsWhole(wheel)) continue;
        wheel.wheelRPM = 0;
        Show(*wheel.blurredWheel, 0);
        Place(wheel, wheel.wheelCollider->wheelModel->Position());
    }
}

void Motra_WheelBlur::Toggle() {
    for (const Wheel& wheel : wheelBlurRenderers)
        if (IsWhole(wheel)) Place(wheel, Motra_GetBounds::GetBoundsCenter(*wheel.wheelCollider->wheelModel));
}

void Motra_WheelBlur::OnLateFrame() {
    // Both lists are stored fields and may differ in length, so the shorter one sets the end.
    for (size_t i = 0; i < std::min(wheelBlurRenderers.size(), blurIntensity.size()); ++i)
        if (IsWhole(wheelBlurRenderers[i])) Spin(wheelBlurRenderers[i], blurIntensity[i]);
}

void Motra_WheelBlur::Spin(Wheel& wheel, float& blur) {
    const Motra_WheelCollider& module = *wheel.wheelCollider;
    // A wheel that has come off counts as standing still, so its disc fades out instead of
    // vanishing.
    const float rpm = module.IsAttached() ? module.WheelCollider()->Rpm() : 0;
    wheel.wheelRPM += Clock::FrameTime() * rpm * kSpinPerRpm;
    EaseTo(blur, std::abs(rpm) / kRpmOfFullBlur, smoothness);
    Show(*wheel.blurredWheel, blur);
    if (wheel.blurredWheel->IsEnabled()) Place(wheel, module.wheelModel->Position());
}

void Motra_WheelBlur::Place(const Wheel& wheel, Vec3 hub) {
    SceneObject& disc = wheel.blurredWheel->Object();
    const Motra_WheelCollider& module = *wheel.wheelCollider;
    // The hub's side of this object, 1 for right and -1 for left, mirrors the camber and the
    // offset.
    const float side = Object().ToLocal(hub).x > 0 ? 1 : -1;
    const Quat stance = Car().Object().Rotation() * AroundAxis(kForward, side * module.camber) *
                        AroundAxis(kUp, module.WheelCollider()->steerAngle);
    // The offset turns with the steering, or the disc would cut through a steered tyre.
    disc.Parent()->SetPose({hub + stance * offset * side, stance * AroundAxis(kRight, wheel.wheelRPM * rotationSpeed)});
    // The quarter turn about z lays the disc's y along the axle. The half turn about y makes a
    // disc on the right face outwards as well.
    disc.SetLocalEuler({0, side > 0 ? 180 : 0, 90});
    disc.SetLocalScale(Vec3(scale));
}
