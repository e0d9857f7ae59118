#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

class LensFlare;
class Light;
class ParticleEmitter;

/// One pipe, on the object of its smoke emitter. It smokes at low speed, and flames on nitrous or a lifted throttle.
class Motra_Exhaust : public Motra_Component {
    COMPONENT(Motra_Exhaust, Motra_Component)
public:
    bool flameOnCutOff = false;  ///< it backfires when the throttle is lifted at high revs
    Ref<ParticleEmitter> flame;  ///< the first light under it flickers with it
    float flareBrightness = 1, finalFlareBrightness = 0;
    float flameTime = 0;  ///< s that this backfire has lasted
    Color flameColor = Colors::red, boostFlameColor = Colors::blue;
    /// The smoke, from idle to full throttle.
    float minEmission = 5, maxEmission = 20, minSize = 1, maxSize = 4, minSpeed = 0.1f, maxSpeed = 1;
    bool popping = false;  ///< the flame burns

    FIELDS(flameOnCutOff, flame, flareBrightness, finalFlareBrightness, flameTime, flameColor, boostFlameColor,
           minEmission, maxEmission, minSize, maxSize, minSpeed, maxSpeed, popping)

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Smoke(bool engineRunning);
    void Flame(bool engineRunning);
    bool IsBackfiring() const;
    void LensFlare_Pipeline();

    Ref<ParticleEmitter> particle_;
    Ref<Light> flameLight_;
    Ref<LensFlare> lensFlare_;
};
