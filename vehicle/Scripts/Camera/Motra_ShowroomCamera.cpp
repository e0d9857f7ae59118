/*
 * Drags and the automatic turning add to one yaw and pitch, from which the late frame builds a
 * pose around the target.
 */
#include "vehicle/Scripts/Camera/Motra_ShowroomCamera.h"

#include "engine/core/Log.h"

void Motra_ShowroomCamera::OnDrag(Vec2 delta) {
    orbitX += delta.x * dragSpeed * 0.02f;
    orbitY -= delta.y * dragSpeed * 0.02f;
}

float Motra_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    // Takes off a single turn before clamping: 370 becomes 10, and -370 becomes -10.
    return Clamp(std::abs(angle) > 360 ? angle - 360 * Sign(angle) : angle, min, max);
}

void Motra_ShowroomCamera::OnLateFrame() {
    if (!target) {
        Log::Warning("Camera target not found!");
        // Switching itself off keeps the warning from being repeated every frame.
        return SetEnabled(false);
    }
    if (orbitingNow) orbitX += Clock::FrameTime() * orbitSpeed;
    orbitY = ClampAngle(orbitY, minY, maxY);

    const Quat rotation = FromEuler(orbitY, orbitX, 0);
    const Vec3 position = target->Position() - rotation * kForward * distance;
    // Real time lets the view still follow drags when game time stands still; the automatic
    // turning uses game time.
    const float blend = smooth ? Clock::RealFrameTime() * 10 : 1;
    Object().SetPose({Lerp(Object().Position(), position, blend), Slerp(Object().Rotation(), rotation, blend)});
}
