/*
 * Holds the emitter at its offset, and switches it on while the vehicle's health is below the
 * threshold. The rate is updated only while it emits.
 */
#include "game/Scripts/Misc/VFX/Ostrel_EngineSmoke.h"

#include "engine/render/ParticleEmitter.h"
#include "game/Scripts/Base/AOstrel_Vehicle.h"

AOstrel_Vehicle* Ostrel_EngineSmoke::Vehicle() const {
    return Cached(vehicle_, [this] { return Object().GetInParents<AOstrel_Vehicle>(); });
}

float Ostrel_EngineSmoke::EmissionRate() const {
    if (!Vehicle()) return maximumEmission;
    // The bounds run from maximum to minimum because the share rises with health: with the
    // defaults, half health gives 100 - 0.5 * 90 = 55.
    return Lerp(maximumEmission, minimumEmission, Vehicle()->health / AOstrel_Vehicle::kFullHealth);
}

void Ostrel_EngineSmoke::ApplyDefaults() {
    engineSmokeParticle = Object().Get<ParticleEmitter>();
    Object().SetLocalPosition(positionOffset);
}

void Ostrel_EngineSmoke::OnFrame() {
    if (Object().LocalPosition() != positionOffset) Object().SetLocalPosition(positionOffset);
    if (!engineSmokeParticle) return;
    // At exactly the threshold there is no smoke.
    engineSmokeParticle->emitting = Vehicle() && Vehicle()->health < healthThreshold;
    if (engineSmokeParticle->emitting) engineSmokeParticle->rate = EmissionRate();
}
