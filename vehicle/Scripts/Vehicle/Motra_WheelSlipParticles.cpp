/*
 * Switches a wheel's particle emitter on or off and sets its rate from a volume, looking the
 * emitter up through a cached reference.
 */
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"

ParticleEmitter* Motra_WheelSlipParticles::WheelParticles() const {
    ParticleEmitter* emitter = Cached(wheelParticles_, [this] { return Object().Get<ParticleEmitter>(); });
    if (!emitter)
        Log::Error(
            "Particles couldn't be found on this GameObject named {}! Ensure your prefab has a proper ParticleSystem "
            "if you intend to use wheel slip effects.",
            Object().name);
    return emitter;
}

void Motra_WheelSlipParticles::Emit(bool state, float volume) {
    ParticleEmitter* emitter = WheelParticles();
    // Leaving here also avoids logging the same missing emitter twice in one call.
    if (!emitter) return;
    emitter->emitting = state;
    SetEmissionRate(volume);
}

void Motra_WheelSlipParticles::SetEmissionRate(float volume) {
    // With the default rates, volume 0.5 gives 2.5 + 22.5 * 0.5 = 13.75 particles a second.
    if (ParticleEmitter* emitter = WheelParticles()) emitter->rate = Lerp(minEmissionRate, maxEmissionRate, volume);
}
