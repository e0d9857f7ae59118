#pragma once

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

/// Throws particles in a cone about `direction`. They move in game time, also without a display; an emitter with
/// nothing to do costs one test a frame. Start values are read when a particle is born, so they may change any time.
class ParticleEmitter : public Renderer {
    COMPONENT(ParticleEmitter, Renderer)
public:
    struct Particle {
        Vec3 position;  ///< in the emitter's space unless `worldSpace`
        Vec3 velocity;
        Color color;
        float size = 0, angle = 0, spin = 0;
        float age = 0, lifetime = 0;
    };

    /// Its texture, colour, blend (additive or else transparent) and `unlit` count. No texture gives a soft disc.
    Shared<Material> material;

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1;    ///< s of one run
    bool emitting = true;  ///< off: it plays on, but no particle is born
    float rate = 10;       ///< particles a second
    float rateScale = 1;   ///< multiplies `rate`, for an effect whose rate is set by a script
    int burst = 0;         ///< particles at the start of each run
    int maxParticles = 200;

    float lifetime = 1;    ///< s
    float startSpeed = 1;  ///< m/s
    float startSize = 1;   ///< m across
    Color startColor = Colors::white;
    float variation = 0.25f;    ///< 0..1: by how much lifetime, speed and size differ at random
    Vec3 offset;                ///< where they start, along the object's axes, m
    Vec3 direction = kForward;  ///< likewise
    float coneAngle = 25;       ///< from the axis, degrees; 180 is every way
    float radius = 0;           ///< of the ball they start in, m
    float sizeScale = 1;        ///< multiplies `startSize`, for an effect whose sizes are set by a script

    bool worldSpace = true;     ///< otherwise they move with the object
    float inheritVelocity = 0;  ///< share of the object's velocity, in world space
    float gravity = 0;          ///< share of the earth's; negative rises
    float drag = 0;             ///< 1/s
    float spin = 0;             ///< at most, either way, degrees a second
    float growth = 1;           ///< size at death over size at birth
    float fadeIn = 0.1f;        ///< share of the life in which opacity rises
    /// Multiplies the colour by the time of death.
    Color endTint = Colors::white.WithAlpha(0);
    float stretch = 0;  ///< s of travel that a particle is drawn out by, for sparks

    /// Starts a run, unless one is going on.
    void Play();
    /// Ends the run; the particles live out their time.
    void Stop() { running_ = false; }
    void Clear() { particles_.clear(); }
    /// Adds particles at once, playing or not.
    void Emit(int count);
    /// A run is going on, or particles are still alive.
    bool IsPlaying() const { return running_ || !particles_.empty(); }

    const std::vector<Particle>& Particles() const { return particles_; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;
    Bounds WorldBounds() const override;

    FIELDS(material, playOnEnable, looping, duration, emitting, rate, rateScale, burst, maxParticles, lifetime,
           startSpeed, startSize, startColor, variation, offset, direction, coneAngle, radius, sizeScale, worldSpace,
           inheritVelocity, gravity, drag, spin, growth, fadeIn, endTint, stretch)

private:
    friend class ParticleMover;

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);
    void MoveParticles(float seconds);
    void EmitOver(float seconds);
    void Spawn(Vec3 origin, Vec3 objectVelocity);

    std::vector<Particle> particles_;
    RandomSource random_;  ///< its own, so that effects leave the game's sequence alone
    std::optional<Vec3> lastPosition_;
    float runTime_ = 0, owed_ = 0;
    bool running_ = false, burstDue_ = false;
};
