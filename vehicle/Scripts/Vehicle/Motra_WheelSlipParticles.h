#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

class ParticleEmitter;

/// What one wheel throws up from one kind of ground, on the object of its emitter.
class Motra_WheelSlipParticles : public Motra_Component {
    COMPONENT(Motra_WheelSlipParticles, Motra_Component)
public:
    float minEmissionRate = 2.5f, maxEmissionRate = 25;  ///< particles a second

    /// Null, with an error logged, if the object has none.
    ParticleEmitter* WheelParticles() const;
    /// `volume` is 0..1, between the two rates.
    void Emit(bool state, float volume = 0.5f);
    void SetEmissionRate(float volume);

    FIELDS(minEmissionRate, maxEmissionRate)

private:
    bool NeedsVehicle() const override { return false; }

    mutable Ref<ParticleEmitter> wheelParticles_;
};
