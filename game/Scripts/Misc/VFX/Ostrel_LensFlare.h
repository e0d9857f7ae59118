#pragma once

#include "game/Scripts/Misc/VFX/Ostrel_PipelineLensFlare.h"

/// A flare that can also be as bright from every side, for a beacon.
class Ostrel_LensFlare : public Ostrel_PipelineLensFlare {
    COMPONENT(Ostrel_LensFlare, Ostrel_PipelineLensFlare)
public:
    bool useCameraAngle = true;

    FIELDS(useCameraAngle)

private:
    float BrightnessFrom(Vec3 eye) const override { return useCameraAngle ? Base::BrightnessFrom(eye) : 1; }
};
