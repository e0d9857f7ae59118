#pragma once

#include "vehicle/Scripts/Camera/Motra_CinematicCamera.h"

/// Hands a field of view, which may be animated, to the cinematic camera above it.
class Motra_FOVForCinematicCamera : public Motra_GenericComponent {
    COMPONENT(Motra_FOVForCinematicCamera, Motra_GenericComponent)
public:
    float FOV = 30;

    FIELDS(FOV)

private:
    void OnCreate() override { cinematicCamera_ = Object().GetInParents<Motra_CinematicCamera>(Search::InactiveToo); }
    void OnFrame() override {
        if (cinematicCamera_) cinematicCamera_->targetFOV = FOV;
    }

    Ref<Motra_CinematicCamera> cinematicCamera_;
};
