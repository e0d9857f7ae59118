/*
 * Small helpers for the traffic: vehicle and lane matching, geometry, sound sources, containers
 * and the making of a car's wheels. `CreateWheelColliders` is the one with a procedure: it checks
 * the models, turns the car to the world's axes, has `AddWheelFor` measure each model, and turns
 * the car back. The scene-wide operations go through the one `Flox_SceneManager`, which knows the
 * lanes and the spawner.
 */
#include "traffic/Scripts/Flox.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Wheel.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_GetBounds.h"
#include "traffic/Scripts/Flox_Lane.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

// Makes a wheel at the centre of the model's bounds. The radius is the larger of half the height
// and half the length, which is right only while the axle lies along x, so the caller must have
// undone the car's rotation. Dividing by the scale turns the measured size into the wheel's own
// units: a half size of 0.3 under a scale of 2 gives 0.15.
Wheel& AddWheelFor(const SceneObject& model, SceneObject& holder) {
    SceneObject& object = holder.AddChild(model.name);
    object.SetPosition(Flox_GetBounds::GetBoundsCenter(model));
    const Vec3 half = Flox_GetBounds::GetBounds(model).HalfSize();
    return object.Add<Wheel>([&](Wheel& wheel) {
        wheel.radius = std::max(half.y, half.z) / object.Scale().y;
        wheel.spring = 45000;
        wheel.damper = 2500;
        wheel.targetPosition = 0.5f;
        wheel.suspensionDistance = 0.2f;
        wheel.forceHeight = 0.1f;
        wheel.mass = 40;
        wheel.dampingRate = 1;
        wheel.forwardFriction = {0.375f, 1, 0.8f, 0.5f, 1.25f};
        wheel.sidewaysFriction = {0.275f, 1, 0.5f, 0.75f, 1.25f};
    });
}

}  // namespace

namespace Flox {

bool EqualVehicleType(Flox_VehicleTypes::VehicleType vehicleType, const Flox_Lane& lane) {
    // Indexed by the enum's value, so the order must stay that of `VehicleType`: Sedan is 3 and
    // finds `supportedSedan`. A value beyond the list is accepted by no lane.
    const std::array supported{lane.supportedLight,  lane.supportedMedium, lane.supportedHeavy,
                               lane.supportedSedan,  lane.supportedTaxi,   lane.supportedBus,
                               lane.supportedExotic, lane.supportedVan,    lane.supportedPolice};
    const auto index = static_cast<size_t>(vehicleType);
    return index < supported.size() && supported[index];
}

// Takes the line as endless in both directions, so the result may lie outside a segment. The
// direction may have any length: from the origin along (0, 0, 2), the point (3, 0, 5) gives (0, 0,
// 5).
Vec3 NearestPointOnLine(Vec3 linePoint, Vec3 lineDirection, Vec3 point) {
    const Vec3 along = Normalized(lineDirection);
    return linePoint + along * Dot(point - linePoint, along);
}

Vec3 ClampVector(Vec3 value, Vec3 corner, Vec3 otherCorner) {
    // The corners are sorted on each axis first, because a clamp needs its lower limit first: 12
    // between corners 10 and 2 gives 10.
    return glm::clamp(value, glm::min(corner, otherCorner), glm::max(corner, otherCorner));
}

SoundSource& NewAudioSource(SceneObject& target, Vec3 localPosition, std::string name, float minDistance,
                            float maxDistance, float volume, Shared<SoundClip> clip, bool loop, bool playNow) {
    constexpr const char* kHolder = "All Audio Sources";
    SceneObject* holder = target.FindChild(kHolder);
    // Made for the first source and shared by the later ones.
    if (!holder) holder = &target.AddChild(kHolder);
    return holder->AddChild(std::move(name), localPosition).Add<SoundSource>([&](SoundSource& source) {
        source.clip = std::move(clip);
        source.minDistance = minDistance;
        source.maxDistance = maxDistance;
        source.volume = volume;
        source.loop = loop;
        source.playOnEnable = playNow;
        source.doppler = 0;
        source.spatialBlend = 1;
    });
}

SceneObject& Container(const std::string& name) {
    SceneObject* found = Scenes::FindByName(name);
    if (!found) return SceneObject::Create(name);
    if (found->WorldPose() != Pose()) found->SetPose({});
    return *found;
}

SceneObject& CreateSceneManager() { return Flox_SceneManager::Instance().Object(); }

void UpdateEverything() {
    Flox_SceneManager::Instance().UpdateEverything();
    Log::Info("Updated all lanes and their waypoints.");
}

void CheckHeadlights() {
    // The spawner holds the check, so a scene without one is left as it is.
    if (Flox_TrafficSpawner* spawner = Flox_SceneManager::Instance().spawner) spawner->CheckIsNight();
}

void CreateWheelColliders(Flox_CarController& car) {
    // All models are checked before anything is made, so a missing one leaves the car untouched.
    if (std::ranges::any_of(car.wheels, [](const auto& wheel) { return !wheel.wheelModel; })) {
        Log::Error(
            "You haven't choosen your wheel models properly. Please select all of your wheel models before creating "
            "wheel colliders. Script needs to know their sizes and positions, aye?");
        return;
    }
    SceneObject& object = car.Object();
    const Quat rotation = object.Rotation();
    // Bounds are measured along the world's axes, so a car standing askew would give wheels that
    // are too large or wrongly turned. The new wheels are the car's children and turn back with it
    // below.
    object.SetRotation({});
    SceneObject& holder = object.AddChild("Wheel Colliders");
    for (auto& wheel : car.wheels) wheel.wheelCollider = &AddWheelFor(*wheel.wheelModel, holder);
    object.SetRotation(rotation);
    Log::Info("Created wheel colliders for {}.", object.name);
}

}  // namespace Flox
