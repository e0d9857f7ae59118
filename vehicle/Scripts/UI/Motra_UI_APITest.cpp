/*
 * Passes calls on to the Motra facade for one vehicle. SpawnMotra has to succeed first, since the
 * other three methods do nothing while spawnedVehicle is null.
 */
#include "vehicle/Scripts/UI/Motra_UI_APITest.h"

#include "engine/render/Camera.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_UI_APITest::SpawnMotra() {
    const Camera* camera = Camera::Main();
    if (!spawnableVehicle || !camera) return;
    const Pose pose = camera->Object().WorldPose();
    // A second call points spawnedVehicle at the new vehicle, so the other methods no longer reach
    // the earlier one.
    spawnedVehicle = Motra::SpawnMotra(*spawnableVehicle, pose.position, pose.rotation, false, false, false);
}

void Motra_UI_APITest::Register(bool state) {
    if (!spawnedVehicle) return;
    if (state)
        Motra::RegisterPlayerVehicle(*spawnedVehicle, false);
    else
        Motra::DeRegisterPlayerVehicle();
}

void Motra_UI_APITest::SetCanControl(bool state) {
    if (spawnedVehicle) spawnedVehicle->SetCanControl(state);
}

void Motra_UI_APITest::SetEngine(bool state) {
    if (spawnedVehicle) Motra::SetEngine(*spawnedVehicle, state);
}
