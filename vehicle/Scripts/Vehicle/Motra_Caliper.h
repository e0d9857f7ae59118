#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

class Motra_WheelCollider;

/// Keeps a brake caliper with its wheel: it rides and steers along, but does not spin.
class Motra_Caliper : public Motra_GenericComponent {
    COMPONENT(Motra_Caliper, Motra_GenericComponent)
public:
    Ref<Motra_WheelCollider> wheelCollider;
    Ref<SceneObject> newPivot;
    Quat defLocalRotation;

    FIELDS(wheelCollider, newPivot, defLocalRotation)

private:
    void OnCreate() override;
    void OnLateFrame() override;
};
