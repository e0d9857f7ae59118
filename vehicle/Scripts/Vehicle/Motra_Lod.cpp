/*
 * Sets the level of detail from the camera's distance and enables or disables the vehicle's
 * modules to match. Each frame picks a level, and `LODLevelChanged` applies it to the wheels and
 * modules. The first level wins if both forcing flags are set.
 */
#include "vehicle/Scripts/Vehicle/Motra_Lod.h"

#include "engine/render/Camera.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_AeroDynamics.h"
#include "vehicle/Scripts/Vehicle/Motra_Audio.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_Particles.h"
#include "vehicle/Scripts/Vehicle/Motra_Stability.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelBlur.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr std::array kLevelDistances{50.f, 60.f, 75.f};  // m
constexpr int kLastLevel = kLevelDistances.size();

void Switch(Component* module, bool on) {
    if (module) module->SetEnabled(on);
}

}  // namespace

void Motra_Lod::FileInto(Motra_CarController& car) { car.LOD.Set(this); }

void Motra_Lod::Reload() {
    // With both levels equal the next frame may see no change, so the level is applied here
    // directly.
    currentLODLevel = currentLODLevel_Old = 0;
    LODLevelChanged();
}

void Motra_Lod::OnFrame() {
    currentLODLevel = forceToFirstLevel ? 0 : forceToLatestLevel ? kLastLevel : GetLODLevel();
    // A forced level is applied again in every frame, others only when they change.
    if (forceToFirstLevel || forceToLatestLevel || currentLODLevel != currentLODLevel_Old) LODLevelChanged();
    currentLODLevel_Old = currentLODLevel;
}

int Motra_Lod::GetLODLevel() const {
    const Camera* camera = MotraSceneManager().activeMainCamera;
    if (!camera) return 0;
    const float distance = Distance(Object().Position(), camera->Object().Position());
    // The level is the number of distances reached. With `lodFactor` at 0.8 the factor is about
    // 1.28, which puts them near 64, 77 and 96 m; a camera 80 m away has passed two, so the level
    // is 2.
    return std::ranges::count_if(kLevelDistances, [&](float from) { return distance >= from * LODFactor(); });
}

void Motra_Lod::LODLevelChanged() {
    const Motra_CarController* car = CarController();
    if (!car) return;
    const bool near = currentLODLevel == 0;
    for (Motra_WheelCollider* wheel : car->AllWheelColliders()) {
        wheel->alignWheels = wheel->drawSkid = near;
        // Wheels stay enabled through level 2, though they stop aligning and drawing skids from
        // level 1.
        wheel->SetEnabled(currentLODLevel < kLastLevel);
    }
    Switch(car->Audio(), currentLODLevel <= 1);
    Switch(car->Lights(), near);
    Switch(car->AeroDynamics(), near);
    Switch(car->Stability(), near);
    Switch(car->Damage(), near);
    Switch(car->Particles(), near);
    if (const Motra_OtherAddons* hub = car->OtherAddonsManager()) Switch(hub->WheelBlur(), near);
}
