/*
 * Makes a vehicle's particle emitters once and then switches them by collision events and wheel
 * state. The first frame fills two pools for body contact and makes one rim emitter and one set of
 * ground emitters for each wheel. After that, crashes and scrapes borrow from the pools as
 * contacts arrive, while every frame sets the wheel emitters from deflation, rim speed, skidding
 * and tyre heat. A template may lack the expected component, so the lists can hold nulls and each
 * loop checks for them.
 */
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"

#include "engine/render/ParticleEmitter.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

namespace {

constexpr float kSlowestCrash = 5, kSlowestScrape = 2;  // m/s
constexpr float kImpulsePerSpark = 500;                 // N s
constexpr float kSlowestSparkingRim = 250;              // rpm
constexpr float kColdTyre = 20, kHotTyre = 125;         // °C

/// The copy does not emit yet.
SceneObject& CopyUnder(SceneObject& parent, const Template& prefab) {
    SceneObject& copy = prefab.Instantiate({.parent = &parent, .pose = parent.WorldPose()});
    if (auto* emitter = copy.Get<ParticleEmitter>()) emitter->emitting = false;
    return copy;
}

// The emitter is moved and given its rate before Play, so a reused one does not start at the place
// of its last contact.
void Spark(ParticleEmitter& emitter, Vec3 position, float rate) {
    emitter.Object().SetPosition(position);
    emitter.rate = rate;
    emitter.emitting = true;
    emitter.Play();
}

void SwitchOff(const Motra_Particles::Emitters& emitters) {
    for (ParticleEmitter* emitter : emitters)
        if (emitter) emitter->emitting = false;
}

}  // namespace

// Goes through all grounds, so that a wheel which rolls from one ground to another has the old
// emitter switched off in the same call. An index that matches no entry switches them all off.
// Heat scales the volume: at 72.5 °C, halfway from 20 to 125, a slip of 0.8 gives 0.4.
void Motra_Particles::WheelParticles::EnableParticleByIndex(int index, float volume, float temperature) {
    emitting = true;
    for (int i = 0; i < std::ssize(allWheelParticles); ++i)
        if (Motra_WheelSlipParticles* ground = allWheelParticles[i])
            ground->Emit(i == index, i == index ? InverseLerp(kColdTyre, kHotTyre, temperature) * volume : 0);
}

void Motra_Particles::WheelParticles::DisableParticles() {
    // A wheel that is not skidding comes here every frame; the flag lets the loop run only on the
    // first call after emission.
    if (!std::exchange(emitting, false)) return;
    for (Motra_WheelSlipParticles* ground : allWheelParticles)
        if (ground) ground->Emit(false, 0);
}

void Motra_Particles::FileInto(Motra_CarController& car) { car.Particles.Set(this); }

void Motra_Particles::ApplyDefaults() {
    contactSparklePrefab = MotraSettings().contactParticles;
    scratchSparklePrefab = MotraSettings().scratchParticles;
    wheelSparklePrefab = MotraSettings().wheelSparkleParticles;
}

void Motra_Particles::OnFirstFrame() {
    FillPool(contactSparkeList, contactSparklePrefab);
    FillPool(scratchSparkeList, scratchSparklePrefab);
    if (wheelSparklePrefab && wheelSparkleList.empty()) CreateRimSparks();
    if (wheelParticles.empty()) CreateGroundParticles();
}

void Motra_Particles::FillPool(Emitters& pool, const Shared<Template>& prefab) {
    // A pool that already has entries is kept as it is, and without a template it stays empty,
    // which simply means no sparks of that kind.
    if (!prefab || !pool.empty()) return;
    for (int i = 0; i < maximumContactSparkle; ++i) pool.push_back(CopyUnder(Object(), *prefab).Get<ParticleEmitter>());
}

// Walks the wheels in the same order as CreateGroundParticles, because RimSparks pairs the two
// lists by index.
void Motra_Particles::CreateRimSparks() {
    for (Motra_WheelCollider* wheel : Car().AllWheelColliders())
        wheelSparkleList.push_back(CopyUnder(wheel->Object(), *wheelSparklePrefab).Get<ParticleEmitter>());
}

void Motra_Particles::CreateGroundParticles() {
    for (Motra_WheelCollider* wheel : Car().AllWheelColliders()) {
        WheelParticles& record = wheelParticles.emplace_back();
        record.wheelCollider = wheel;
        // One entry for each ground, null included: the position in this list is what
        // wheel->groundIndex selects later.
        for (const auto& ground : MotraGroundMaterials().frictions)
            record.allWheelParticles.push_back(
                ground.groundParticles
                    ? CopyUnder(wheel->Object(), *ground.groundParticles).Get<Motra_WheelSlipParticles>()
                    : nullptr);
    }
}

void Motra_Particles::OnFrame() {
    RimSparks();
    GroundParticles();
}

void Motra_Particles::OnDisable() {
    Base::OnDisable();
    SwitchOff(scratchSparkeList);
    SwitchOff(wheelSparkleList);
    for (WheelParticles& record : wheelParticles) record.DisableParticles();
}

void Motra_Particles::RimSparks() {
    // The wheel itself is found through wheelParticles, so the shorter list sets the limit;
    // without a rim template nothing runs.
    for (size_t i = 0; i < std::min(wheelSparkleList.size(), wheelParticles.size()); ++i) {
        const Motra_WheelCollider* wheel = wheelParticles[i].wheelCollider;
        if (ParticleEmitter* sparks = wheelSparkleList[i])
            sparks->emitting = wheel && wheel->deflated && wheel->IsAttached() &&
                               std::abs(wheel->WheelCollider()->Rpm()) >= kSlowestSparkingRim;
    }
}

void Motra_Particles::GroundParticles() {
    for (WheelParticles& record : wheelParticles) {
        Motra_WheelCollider* wheel = record.wheelCollider;
        if (wheel && wheel->isSkidding && wheel->IsAttached())
            record.EnableParticleByIndex(wheel->groundIndex, wheel->TotalSlip(), wheel->totalWheelTemp);
        else
            record.DisableParticles();
    }
}

void Motra_Particles::OnCollision(const Contact& collision) {
    if (!IsEnabled() || collision.points.empty() || Length(collision.relativeVelocity) < kSlowestCrash) return;
    // Takes the first emitter that has finished playing. With all five busy, a further crash adds
    // no sparks rather than cutting one short. The rate follows the impulse: 2000 N s gives 4.
    const auto idle =
        std::ranges::find_if(contactSparkeList, [](auto& sparks) { return sparks && !sparks->IsPlaying(); });
    if (idle != contactSparkeList.end())
        Spark(**idle, collision.points.front().position, Length(collision.impulse) / kImpulsePerSpark);
}

void Motra_Particles::OnCollisionStay(const Contact& collision) {
    if (!IsEnabled()) return;
    const float speed = Length(collision.relativeVelocity);
    // Comes before the layer test, so a contact that has slowed down ends the scrape sparks
    // whatever it touches.
    if (collision.points.empty() || speed < kSlowestScrape) return SwitchOff(scratchSparkeList);
    if (!collisionFilter.Has(collision.other.Object().Layer())) return;

    for (size_t i = 0; i < std::min(collision.points.size(), scratchSparkeList.size()); ++i) {
        ParticleEmitter* sparks = scratchSparkeList[i];
        // An emitter at work is not restarted and keeps the position and rate it began with.
        // Contact points beyond the size of the pool get none.
        if (sparks && !(sparks->emitting && sparks->IsPlaying())) Spark(*sparks, collision.points[i].position, speed);
    }
}

void Motra_Particles::OnCollisionExit(const Contact&) {
    if (!IsEnabled()) return;
    SwitchOff(scratchSparkeList);
    for (ParticleEmitter* sparks : scratchSparkeList)
        if (sparks) sparks->Stop();
}
