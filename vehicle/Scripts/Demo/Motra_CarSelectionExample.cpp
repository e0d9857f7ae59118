/*
 * Spawns the demo vehicles hidden on one spot and lets the player browse them while the camera
 * circles. selectedIndex decides which one is active, and each change of it is followed by
 * SpawnVehicle to bring the scene into line. Choosing registers the vehicle with the player and
 * stores the index; deselecting undoes the registration and brings the vehicle back.
 */
#include "vehicle/Scripts/Demo/Motra_CarSelectionExample.h"

#include "engine/storage/Preferences.h"
#include "vehicle/Data/Motra_DemoVehicles.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Camera/Motra_CameraCarSelection.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_TrailerController.h"

namespace {

constexpr const char* kStoredChoice = "SelectedMotraVehicle";

}  // namespace

void Motra_CarSelectionExample::OnFirstFrame() {
    if (!MotraCamera) MotraCamera = MotraSceneManager().activePlayerCamera;
    if (!spawnPosition) spawnPosition = &Object();
    CreateVehicles();
    selectedIndex = Preferences::GetInt(kStoredChoice);
    // Selected looks into spawnedVehicles, so the list has to be filled first. A stored index that
    // no longer fits falls back to the first vehicle.
    if (!Selected()) selectedIndex = 0;
    SpawnVehicle();
    Circle(true);
}

// Empty entries and failed spawns are left out, so an index into spawnedVehicles may differ from
// one into the demo list.
void Motra_CarSelectionExample::CreateVehicles() {
    const Pose& spot = spawnPosition->WorldPose();
    for (const Shared<Template>& source : Motra_DemoVehicles::Instance()->vehicles)
        if (auto* car =
                source ? Motra::SpawnMotra(*source, spot.position, spot.rotation, false, false, false) : nullptr) {
            car->Object().SetActive(false);
            spawnedVehicles.push_back(car);
        }
}

// Null for an index outside the list, which includes any index into an empty one.
Motra_CarController* Motra_CarSelectionExample::Selected() const {
    return selectedIndex >= 0 && selectedIndex < std::ssize(spawnedVehicles) ? spawnedVehicles[selectedIndex].Get()
                                                                             : nullptr;
}

void Motra_CarSelectionExample::SpawnVehicle() const {
    for (Motra_CarController* car : spawnedVehicles)
        if (car) car->Object().SetActive(car == Selected());
}

void Motra_CarSelectionExample::Browse(int step) {
    const int count = std::ssize(spawnedVehicles);
    // Adding count keeps a step back from going negative: with 3 vehicles, -1 from index 0 gives
    // 2. The check avoids dividing by zero.
    if (count > 0) selectedIndex = (selectedIndex + step + count) % count;
    SpawnVehicle();
}

// The camera is put into TPS mode and reset either way; only the selection camera depends on the
// argument.
void Motra_CarSelectionExample::Circle(bool circling) const {
    if (!MotraCamera) return;
    MotraCamera->cameraMode = Motra_Camera::CameraMode::TPS;
    MotraCamera->ResetCamera();
    if (auto* orbit = MotraCamera->Object().Get<Motra_CameraCarSelection>()) orbit->SetEnabled(circling);
}

void Motra_CarSelectionExample::SelectVehicle() {
    Motra_CarController* car = Selected();
    if (!car) return;
    Circle(false);
    Motra::RegisterPlayerVehicle(*car, true, true);
    // Stored before the scene is loaded, so the choice is there for the next start.
    Preferences::SetInt(kStoredChoice, selectedIndex);
    if (!nextScene.empty()) Scenes::Load(nextScene);
}

void Motra_CarSelectionExample::DeSelectVehicle() {
    Motra_CarController* car = Selected();
    if (!car) return;
    Motra::DeRegisterPlayerVehicle();
    // The trailer is let go before the move, so that the vehicle goes back to the spot without it.
    if (Motra_TrailerController* trailer = car->ConnectedTrailer()) trailer->DetachTrailer();
    Motra::Transport(car, spawnPosition->Position(), spawnPosition->Rotation());
    car->KillEngine();
    car->SetCanControl(false);
    Circle(true);
}
