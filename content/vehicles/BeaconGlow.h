#pragma once

#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

/// Makes a lens and a flare flash with a light that something else works.
class BeaconGlow : public Component {
    COMPONENT(BeaconGlow, Component)
public:
    Ref<Light> light;
    Ref<LensFlare> flare;
    Ref<MeshRenderer> lens;

    FIELDS(light, flare, lens)

private:
    void OnLateFrame() override {
        constexpr float kLensGlow = 3;
        if (!light || !flare || !lens || flare->intensity == light->intensity) return;
        flare->intensity = light->intensity;
        lens->OwnMaterial()->emission = light->color.Scaled(kLensGlow * light->intensity);
    }
};
