/*
 * Tells cop cars apart and adds new ones to the scene. A new cop is instantiated from a prefab
 * under the cops manager's object and then entered in the manager's list; a failed check logs an
 * error and returns null before anything is created.
 */
#include "engine/scene/Template.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Ostrel.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace Ostrel {
namespace {

// Returns null so that a failed check can log and leave in one statement.
SceneObject* RefuseCop(const char* reason) {
    DebugLogError("CreateCop: {}", reason);
    return nullptr;
}

}  // namespace

bool IsCopCar(Motra_CarController* vehicle) { return vehicle && vehicle->Object().Get<Ostrel_AI_Cop>(); }
bool IsCopCar(const SceneObject* object) { return object && IsCopCar(object->Get<Motra_CarController>()); }

SceneObject* CreateCop(const Template* copPrefab, Vec3 position, Quat rotation) {
    if (!copPrefab) return RefuseCop("Cop prefab is null!");
    // Checked on the prefab, because the component is dereferenced without a test once the car
    // exists.
    if (!copPrefab->Root().Get<Ostrel_AI_Cop>()) return RefuseCop("Prefab does not have Ostrel_AI_Cop component!");
    Ostrel_CopsManager* fleet = Ostrel_CopsManager::Instance();
    if (!fleet) return RefuseCop("Ostrel_CopsManager not found in scene!");

    SceneObject& car = copPrefab->Instantiate({.parent = &fleet->Object(), .pose = Pose{position, rotation}});
    fleet->AddNewCop(*car.Get<Ostrel_AI_Cop>());
    DebugLog("Created new cop: {}", car.name);
    return &car;
}

// Takes the prefab from the settings and leaves the other checks to the overload above.
SceneObject* CreateCop(Vec3 position) {
    const auto settings = Ostrel_Settings::Instance();
    if (!settings || !settings->copVehicle) return RefuseCop("No cop vehicle found in Ostrel_Settings!");
    return CreateCop(settings->copVehicle.get(), position, {});
}

}  // namespace Ostrel
