/*
 * Keeps track of the vehicles, the player's vehicle, the camera rig, the dashboard and the
 * terrains of a scene. OnCreate subscribes to the events by which these announce themselves and
 * then applies the settings, while terrains and worker support are found by routines started in
 * the first frame. OnFrame compares the player's vehicle with the last one and announces a change.
 * The remaining methods let other code choose the player's vehicle, move a vehicle or change the
 * behavior and controls.
 */
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/scene/Worker.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Event/Motra_Events.h"
#include "vehicle/Scripts/Inputs/Motra_RebindSaveLoad.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

// Returns a reference into a shared service, so ProbeWorkers can assign through it. It reads false
// until the probe has succeeded.
bool& Motra_SceneManager::multithreadingSupported() {
    struct Probe {
        bool supported = false;
    };
    return Service<Probe>().supported;
}

void Motra_SceneManager::OnCreate() {
    Listen();
    ApplySettings();
}

void Motra_SceneManager::Listen() {
    using namespace Motra_Events;
    // The latest rig to announce itself replaces the one before, and so does the latest dashboard.
    OnMotraCameraSpawned.Subscribe(this, [this](Motra_Camera& rig) { activePlayerCamera = &rig; });
    OnMotraUISpawned.Subscribe(this, [this](Motra_UIManager& hud) { activePlayerCanvas = &hud; });
    // With registerLastVehicleAsPlayer set, every newly announced vehicle takes over as the
    // player's. Vehicles with a computer driver are only listed.
    OnMotraSpawned.Subscribe(this, [this](Motra_CarController& vehicle) {
        AddVehicle(vehicle);
        if (registerLastVehicleAsPlayer) RegisterPlayer(vehicle);
    });
    OnMotraAISpawned.Subscribe(this, &Self::AddVehicle);
    OnMotraDestroyed.Subscribe(this, &Self::RemoveVehicle);
    OnMotraAIDestroyed.Subscribe(this, &Self::RemoveVehicle);
}

void Motra_SceneManager::ApplySettings() {
    const Motra_Settings& settings = MotraSettings();
    if (settings.useTelemetry && settings.MotraTelemetry) settings.MotraTelemetry->Instantiate({.pose = Pose()});
    if (settings.overrideFixedTimeStep) Clock::SetStepLength(settings.fixedTimeStep);
    if (settings.overrideFPS) Clock::SetTargetFrameRate(settings.maxFPS);
    if (settings.autoSaveLoadInputRebind) Motra_RebindSaveLoad::Load();
}

void Motra_SceneManager::OnFirstFrame() {
    Start(GetAllTerrains());
    Start(ProbeWorkers());
    After(0.5, [this] {
        if (activeMainCamera) activeMainCamera->postProcessing = true;
    });
}

void Motra_SceneManager::OnFrame() {
    // Comparing here catches a change made by any route, and announces it once. Having no vehicle
    // raises nothing and leaves the last one remembered, so going from A to none and back to A is
    // silent, while going from A to B and back in separate frames is announced twice.
    if (activePlayerVehicle && activePlayerVehicle != lastActivePlayerVehicle_) {
        lastActivePlayerVehicle_ = activePlayerVehicle;
        Motra_Events::Event_OnVehicleChanged();
        // Tested again, because a listener of the first event may have deregistered the player.
        if (activePlayerVehicle) Motra_Events::Event_OnVehicleChangedToVehicle(*activePlayerVehicle);
    }
    // While no main camera exists, the previous one is kept.
    if (Camera* main = Camera::Main()) activeMainCamera = main;
}

void Motra_SceneManager::OnDisable() {
    if (MotraSettings().autoSaveLoadInputRebind) Motra_RebindSaveLoad::Save();
}

void Motra_SceneManager::AddVehicle(Motra_CarController& vehicle) {
    // A vehicle that is announced twice is still listed once.
    if (std::ranges::count(allVehicles, Ref(&vehicle)) == 0) allVehicles.push_back(&vehicle);
}

void Motra_SceneManager::RemoveVehicle(Motra_CarController& vehicle) { std::erase(allVehicles, &vehicle); }

Motra_CarController* Motra_SceneManager::FollowedVehicle() const {
    return activePlayerCamera ? activePlayerCamera->cameraTarget.playerVehicle.Get() : nullptr;
}

// An option that is left out keeps the vehicle's present control or engine state. The change
// events are not raised here but by the next OnFrame.
void Motra_SceneManager::RegisterPlayer(Motra_CarController& playerVehicle, std::optional<bool> isControllable,
                                        std::optional<bool> engineState) {
    activePlayerVehicle = &playerVehicle;
    if (isControllable) playerVehicle.SetCanControl(*isControllable);
    if (engineState) playerVehicle.SetEngine(*engineState);
    if (activePlayerCamera) activePlayerCamera->SetTarget(playerVehicle);
}

void Motra_SceneManager::DeRegisterPlayer() {
    // Control is taken away while the pointer is still at hand. The engine is left as it is.
    if (activePlayerVehicle) activePlayerVehicle->SetCanControl(false);
    activePlayerVehicle = nullptr;
    if (activePlayerCamera) activePlayerCamera->RemoveTarget();
}

void Motra_SceneManager::SetBehavior(int behaviorIndex) {
    // The settings are written before the event, so that its listeners already read the new index.
    MotraSettings().overrideBehavior = true;
    MotraSettings().behaviorSelectedIndex = behaviorIndex;
    Motra_Events::Event_OnBehaviorChanged();
}

void Motra_SceneManager::SetMobileController(Motra_Settings::MobileController mobileController) {
    MotraSettings().mobileController = mobileController;
}

void Motra_SceneManager::ChangeCamera() {
    if (activePlayerCamera) activePlayerCamera->ChangeCamera();
}

// Moves a connected trailer along, keeping its place relative to the vehicle. If the vehicle goes
// from the origin to (10, 0, 0) with a half turn about the vertical axis, a trailer at (0, 0, -5)
// lands at (10, 0, 5), turned likewise. The trailer goes first, because its new pose is worked out
// from the vehicle's old one.
void Motra_SceneManager::Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation) {
    if (const Motra_TrailerController* trailer = vehicle ? vehicle->ConnectedTrailer() : nullptr) {
        const Pose from = vehicle->Rigid().SimulatedPose(), towed = trailer->Rigid().SimulatedPose();
        const Quat turn = rotation * Inverse(from.rotation);
        trailer->Rigid().Launch({position + turn * (towed.position - from.position), turn * towed.rotation}, {});
    }
    Transport(vehicle, position, rotation, true);
}

// Without the reset only the object's pose is set, and wheel torques stay. With it the body is
// launched afresh and the motor torque of each physical wheel is zeroed, so that old torque does
// not drive it off from its new place.
void Motra_SceneManager::Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity) {
    if (!vehicle) return;
    if (!resetVelocity) {
        vehicle->Object().SetPose({position, rotation});
        return;
    }
    vehicle->Rigid().Launch({position, rotation}, {});
    for (const Motra_WheelCollider* wheel : vehicle->AllWheelColliders())
        if (Wheel* physical = wheel->WheelCollider()) physical->motorTorque = 0;
}

Routine Motra_SceneManager::GetAllTerrains() {
    // The search waits two steps, so terrains that appear in the meantime are found too.
    co_await NextStep();
    co_await NextStep();
    for (Terrain* terrain : Scenes::FindAll<Terrain>()) {
        if (terrain->Data())
            terrains.push_back({terrain, terrain->Data(), terrain->material});
        else
            Log::Error("Terrain data of the {} is missing! Check the terrain data...", terrain->Object().name);
    }
    // Stays false in a scene where no terrain has data.
    terrainsInitialized = !terrains.empty();
}

// Finds the highest layer with any weight at a position, not the heaviest: weights of 0.9 for
// layer 0 and 0.1 for layer 1 give 1. Empty means off the terrain or no painted layer.
std::optional<size_t> Motra_SceneManager::Terrains::TopLayerAt(Vec3 position) const {
    if (!terrain) return {};
    const TerrainData& data = *mTerrainData;
    // The position as a share of the terrain's size: x = 75 on a terrain that starts at 50 and is
    // 100 wide gives 0.25, which is column 128 of a splat map 512 wide.
    const Vec3 share = (position - terrain->Object().Position()) / data.size;
    // The upper bound is exclusive, so the scaled position stays below the map's width and height.
    // Written as a negation, the test also turns away NaN, for which every comparison is false.
    // Height plays no part.
    if (!(share.x >= 0 && share.x < 1 && share.z >= 0 && share.z < 1)) return {};
    for (int layer = data.layerCount - 1; layer >= 0; --layer)
        if (data.Weight(share.x * data.splatWidth, share.z * data.splatHeight, layer) > 0) return layer;
    return {};
}

Routine Motra_SceneManager::ProbeWorkers() {
    if (!MotraSettings().multithreading) {
        multithreadingSupported() = false;
        co_return;
    }
    // Whether threads work is found by trial: an empty task gets one second, and if it is still
    // running by then, workers count as unsupported.
    const RoutineHandle task = Start(RunEmptyTask());
    co_await Seconds(1);
    multithreadingSupported() = !task.IsRunning();
    if (task.IsRunning())
        Log::Warning(
            "Multithreading is disabled on this platform, async can't be used with it. Regular methods will be used.");
}

Routine Motra_SceneManager::RunEmptyTask() {
    // The task is a local of the routine, so it lives until the wait for its end is over.
    WorkerTask task([](std::stop_token) {});
    co_await task.Finished();
}
