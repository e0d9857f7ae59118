/*
 * Simulates the particles on the CPU. Once a frame a system walks the emitters on the `Stage`;
 * each first moves the particles it has, then adds those due, so a newborn from that step first
 * moves in the next. `owed_` carries fractions of a particle between frames, and `lastPosition_`
 * gives the path along which births are spread.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace {

constexpr float kEarthGravity = 9.81f;
constexpr float kTeleportSpeed = 200;  ///< m/s; an emitter that moves faster has jumped, and leaves no trail

}  // namespace

/// Advances the emitters after every late hook, when the objects have their final poses.
class ParticleMover : public System {
public:
    ParticleMover() : System(Rank::Render) {}

    void OnLateFrame() override {
        const float seconds = Clock::FrameTime();
        // No time has passed, and `EmitOver` divides by it.
        if (seconds <= 0) return;
        for (ParticleEmitter* emitter : Service<Stage>().emitters)
            if (emitter->IsPlaying()) emitter->Advance(seconds);
    }
};

void ParticleEmitter::Play() {
    if (running_) return;
    running_ = burstDue_ = true;
    runTime_ = owed_ = 0;
    // Otherwise the new run would draw a trail from where the last one left off.
    lastPosition_.reset();
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(Object().Position(), {});
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifetime;
    Color color = particle.color * Lerp(Colors::white, endTint, life);
    // A `fadeIn` of 0 never passes the test, so nothing is divided by zero. At 0.1, a particle
    // 0.05 into its life has half its opacity.
    if (life < fadeIn) color.a *= life / fadeIn;
    return color;
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.size * Lerp(1, growth, particle.age / particle.lifetime);
}

Bounds ParticleEmitter::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : particles_)
        bounds.Include(Bounds::Around(particle.position, Vec3(SizeOf(particle))));
    return worldSpace ? bounds : bounds.Transformed(Object().Matrix());
}

void ParticleEmitter::OnEnable() {
    Service<Stage>().emitters.Add(*this);
    // Asked for only so that the system exists; without it no emitter would advance.
    Service<ParticleMover>();
    random_ = RandomSource(Id());
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Service<Stage>().emitters.Remove(*this);
    // `Play` does nothing during a run, so a run left open here would keep the next enabling from
    // starting afresh.
    Stop();
    Clear();
}

void ParticleEmitter::Advance(float seconds) {
    MoveParticles(seconds);
    if (!running_) return;

    // A single run emits only for the time it has left: 0.95 s into a run of 1 s, a frame of 0.1 s
    // counts as 0.05 s. The lower limit keeps the divisor in `EmitOver` above zero. With emission
    // off the position is forgotten, so no trail bridges the pause.
    if (emitting)
        EmitOver(looping ? seconds : Clamp(duration - runTime_, 1e-6f, seconds));
    else
        lastPosition_.reset();

    runTime_ += seconds;
    // True in the frame that ends a run, and kept so that a loop opens its next run with the
    // burst. A burst that came due while `emitting` was off lapses here.
    burstDue_ = runTime_ >= duration;
    if (!burstDue_) return;
    runTime_ = 0;
    running_ = looping;
}

void ParticleEmitter::MoveParticles(float seconds) {
    if (particles_.empty()) return;
    const Vec3 down = worldSpace ? -kUp : Object().DirectionToLocal(-kUp);
    const Vec3 fall = down * (gravity * kEarthGravity * seconds);
    // Exponential, so that two short frames slow a particle as much as one long one.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + fall;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitOver(float seconds) {
    const Vec3 to = Object().Position();
    Vec3 from = lastPosition_.value_or(to);
    // At 60 frames a second the limit is about 3.3 m a frame.
    if (Distance(from, to) > kTeleportSpeed * seconds) from = to;
    lastPosition_ = to;

    if (burstDue_) Emit(burst);
    // At 1.5 particles a frame, one is born and 0.5 stays owed, then two are born. The cap keeps a
    // long frame from piling up a debt beyond `maxParticles`.
    owed_ = std::min<float>(owed_ + std::max(0.f, rate * rateScale) * seconds, maxParticles);
    const int count = static_cast<int>(owed_);
    owed_ -= count;
    // Spread along the frame's path, or a fast car would leave its smoke in clumps.
    for (int i = 1; i <= count; ++i) Spawn(Lerp(from, to, static_cast<float>(i) / count), (to - from) / seconds);
}

void ParticleEmitter::Spawn(Vec3 origin, Vec3 objectVelocity) {
    if (std::ssize(particles_) >= maxParticles || lifetime <= 0) return;
    // With a variation of 0.25, a value of 2 becomes 1.5 to 2.5. With 1 it can reach 0, hence the
    // floor under the lifetime, by which `ColorOf` and `SizeOf` divide.
    const auto varied = [this](float value) { return value * (1 + random_.Range(-variation, variation)); };
    // Drawing the cosine evenly, rather than the angle, keeps directions from crowding around the
    // axis.
    const float along = random_.Range(std::cos(coneAngle * kDegToRad), 1), around = random_.Range(0, 2 * kPi);
    const float across = std::sqrt(std::max(0.f, 1 - Square(along)));

    Particle particle{.position = offset + random_.InSphere() * radius,
                      .velocity = LookAlong(direction) *
                                  Vec3(across * std::cos(around), across * std::sin(around), along) *
                                  varied(startSpeed),
                      .color = startColor,
                      .size = varied(startSize * sizeScale),
                      .angle = spin != 0 ? random_.Range(0, 360) : 0,
                      .spin = random_.Range(-spin, spin),
                      .lifetime = std::max(varied(lifetime), 0.001f)};
    // In object space the origin and the object's velocity are left out, as the object carries its
    // particles along.
    if (worldSpace) {
        particle.position = origin + Object().DirectionToWorld(particle.position);
        particle.velocity = Object().DirectionToWorld(particle.velocity) + objectVelocity * inheritVelocity;
    }
    particles_.push_back(particle);
}
