#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class LensFlare;
class Light;

/// Dims the flare of the light on its object as the camera leaves the beam or moves away.
class Ostrel_PipelineLensFlare : public AOstrel_Component {
    COMPONENT(Ostrel_PipelineLensFlare, AOstrel_Component)
public:
    float flareBrightness = 1.5f;
    float finalFlareBrightness = 0;  ///< as last seen, before the light's intensity

    Light* LightSource() const;

    FIELDS(flareBrightness, finalFlareBrightness)

protected:
    virtual float BrightnessFrom(Vec3 eye) const;
    void OnCreate() override;
    void OnFrame() override;

private:
    mutable Ref<Light> lightSource_;
    Ref<LensFlare> flare_;
};
