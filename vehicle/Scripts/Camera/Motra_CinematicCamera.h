#pragma once

#include "vehicle/Scripts/Base/Motra_Singleton.h"

/// A mount for the rig that keeps ahead of the vehicle and looks back at it.
class Motra_CinematicCamera : public Motra_Singleton<Motra_CinematicCamera> {
    COMPONENT(Motra_CinematicCamera, Motra_GenericComponent)
public:
    Ref<SceneObject> pivot;  ///< read it through `Pivot`
    float targetFOV = 60;

    /// What the rig sits on; it is made if there is none.
    SceneObject& Pivot();

    FIELDS(pivot, targetFOV)

private:
    void OnFrame() override;
};
