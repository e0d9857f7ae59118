#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Circles an object by itself and by drags, also while the game is paused. Angles are in degrees.
class Motra_ShowroomCamera : public Motra_GenericComponent {
    COMPONENT(Motra_ShowroomCamera, Motra_GenericComponent)
public:
    Ref<SceneObject> target;
    float distance = 8;  ///< m
    bool orbitingNow = true;
    float orbitSpeed = 5;  ///< in a second
    bool smooth = true;
    float minY = 5, maxY = 35;
    float dragSpeed = 10;
    float orbitX = 0, orbitY = 0;  ///< yaw and pitch

    /// In pixels.
    void OnDrag(Vec2 delta);
    void ToggleAutoRotation(bool state) { orbitingNow = state; }
    static float ClampAngle(float angle, float min, float max);

    FIELDS(target, distance, orbitingNow, orbitSpeed, smooth, minY, maxY, dragSpeed, orbitX, orbitY)

private:
    void OnLateFrame() override;
};
