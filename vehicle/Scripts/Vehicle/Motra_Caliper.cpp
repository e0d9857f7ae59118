/*
 * Hangs the caliper on a pivot below the wheel collider's object and, late in each frame, poses
 * that pivot from the wheel model's position, the steering angle, caster and camber. The wheel's
 * spin is not read, so the caliper does not turn with it.
 */
#include "vehicle/Scripts/Vehicle/Motra_Caliper.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

void Motra_Caliper::OnCreate() {
    if (!wheelCollider) {
        Log::Error("WheelCollider is not selected for this caliper named {}", Object().name);
        return SetEnabled(false);
    }
    // The caliper becomes a child of the pivot, so moving the pivot is enough later on.
    newPivot = &wheelCollider->Object().AddChild("Pivot_" + Object().name);
    Object().SetParent(newPivot);
    defLocalRotation = newPivot->LocalRotation();
}

void Motra_Caliper::OnLateFrame() {
    // If one of these is missing, the pivot keeps its last pose.
    if (!wheelCollider || !newPivot || !wheelCollider->wheelModel || !wheelCollider->WheelCollider()) return;
    const Wheel& wheel = *wheelCollider->WheelCollider();
    const SceneObject& mount = wheel.Object();
    // Caster and camber are mirrored between the sides: a camber of 2 becomes -2 where the local x
    // is negative. Steering is the same on both.
    const float side = Sign(mount.LocalPosition().x);
    // The pivot was made at the top of the travel, which is half the travel above the resting hub.
    const Vec3 position = mount.ToLocal(wheelCollider->wheelModel->Position()) + kUp * (wheel.suspensionDistance / 2);
    const Quat stance = FromEuler(side * wheelCollider->caster, wheel.steerAngle, side * wheelCollider->camber);
    newPivot->SetLocalPose({position, defLocalRotation * stance});
}
