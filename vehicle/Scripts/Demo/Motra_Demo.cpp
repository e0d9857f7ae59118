/*
 * Replaces the player's vehicle with the selected demo vehicle, carrying over place, heading and
 * motion. Spawn checks the selection first, then reads the old vehicle before destroying it, and
 * finally gives its velocities to the new one.
 */
#include "vehicle/Scripts/Demo/Motra_Demo.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/World.h"
#include "vehicle/Data/Motra_DemoVehicles.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kDropHeight = 0.5f;

// Null for an index out of range, an empty entry or a template without a car controller on its
// root. Spawn relies on this to stop before it removes anything.
const Template* VehicleAt(int index) {
    const Shared<Motra_DemoVehicles> list = Motra_DemoVehicles::Instance();
    const Template* entry =
        list && index >= 0 && index < std::ssize(list->vehicles) ? list->vehicles[index].get() : nullptr;
    return entry && entry->Root().Get<Motra_CarController>() ? entry : nullptr;
}

}  // namespace

void Motra_Demo::Spawn() {
    const Template* selected = VehicleAt(selectedVehicleIndex);
    if (!selected) return Log::Warning("There is no demo vehicle {}.", selectedVehicleIndex);

    Pose pose;
    Vec3 velocity{}, spin{};
    if (Motra_Camera* rig = MotraSceneManager().activePlayerCamera) {
        rig->cameraMode = cameraMode;
        // The camera's pose serves only when there is no old vehicle, whose pose would replace it.
        pose = rig->Object().WorldPose();
    }
    if (Motra_CarController* old = MotraSceneManager().activePlayerVehicle) {
        pose = old->Object().WorldPose();
        velocity = old->Rigid().Velocity();
        spin = old->Rigid().AngularVelocity();
        // Deregistered while it still exists, so that the player is not left with a destroyed
        // vehicle.
        Motra::DeRegisterPlayerVehicle();
        Destroy(&old->Object());
    }

    // Only the yaw is kept, so a vehicle lying on its roof is replaced by an upright one.
    const Quat heading = FromEuler(0, ToEuler(pose.rotation).y, 0);
    Body& body = Motra::SpawnMotra(*selected, pose.position + kUp * kDropHeight, heading, true, true, true)->Rigid();
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
}

void Motra_Demo::RestartScene() { Scenes::Load(Scenes::CurrentIndex()); }

void Motra_Demo::Quit() { World::Current().RequestQuit(); }
