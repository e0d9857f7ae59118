#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class AOstrel_Vehicle;
class ParticleEmitter;

/// Smoke from the engine of a badly damaged vehicle, the thicker the worse its health.
class Ostrel_EngineSmoke : public AOstrel_Component {
    COMPONENT(Ostrel_EngineSmoke, AOstrel_Component)
public:
    Ref<ParticleEmitter> engineSmokeParticle;
    float healthThreshold = 40;                         ///< it smokes below this
    float minimumEmission = 10, maximumEmission = 100;  ///< particles a second, at full health and at none
    Vec3 positionOffset{0, 0, 1.8f};                    ///< from its parent, m

    AOstrel_Vehicle* Vehicle() const;
    float EmissionRate() const;
    /// For builders: takes the emitter on its own object, and moves into place.
    void ApplyDefaults();

    FIELDS(engineSmokeParticle, healthThreshold, minimumEmission, maximumEmission, positionOffset)

private:
    void OnFrame() override;

    mutable Ref<AOstrel_Vehicle> vehicle_;
};
