#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Slowly circles the vehicle on offer. Angles are in degrees.
class Motra_CameraCarSelection : public Motra_GenericComponent {
    COMPONENT(Motra_CameraCarSelection, Motra_GenericComponent)
public:
    Ref<SceneObject> target;
    float distance = 5;  ///< m
    float speed = 25;    ///< it turns by half this in a second
    float angle = 10;    ///< of pitch
    float x = 0;         ///< its yaw now

    FIELDS(target, distance, speed, angle, x)

private:
    void OnEnable() override;
    void OnLateFrame() override;
};
