/*
 * Repairs the player's vehicle and sorts cars into the local player's, other players' and AI cars.
 * The sorting rests on the components found on the car's object, and a null or a missing component
 * answers false. The overloads for scene objects look up the component and pass it on.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"

namespace Ostrel {
namespace {

Motra_CarController* VehicleOn(const SceneObject* object) {
    return object ? object->Get<Motra_CarController>() : nullptr;
}

}  // namespace

void RepairVehicle(Ostrel_Player* player) {
    if (!player) return DebugLogError("Ostrel.RepairVehicle: Player is null");
    if (!player->CarController() || !player->CarController()->Damage())
        return DebugLogError("Ostrel.RepairVehicle: Player vehicle does not have a Damage component");

    player->RPC_RepairVehicle();
    // The repair has already run here, so the call goes to the others alone. The view's owner is
    // the one to send it.
    if (NetView* view = player->NetViewComp(); view && view->IsMine()) view->Call("RPC_RepairVehicle", To::Others);
    DebugLog("Vehicle repaired - Health restored to 100%");
}

bool IsLocalPlayerVehicle(const AOstrel_Vehicle* vehicle) {
    const Ostrel_Player* player = vehicle ? vehicle->As<Ostrel_Player>() : nullptr;
    if (!player) return false;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // The manager's player decides if there is one; until then the vehicle's own flag does.
    return game && game->player ? game->player == player : player->isLocalPlayer;
}

bool IsLocalPlayerVehicle(const SceneObject* object) {
    return object && IsLocalPlayerVehicle(object->Get<AOstrel_Vehicle>());
}

bool IsClientCar(Motra_CarController* vehicle) {
    const Ostrel_Player* player = vehicle ? vehicle->Object().Get<Ostrel_Player>() : nullptr;
    // A car without a player component, such as a cop, is not a client car.
    return player && !player->isLocalPlayer;
}

bool IsClientCar(const SceneObject* object) { return IsClientCar(VehicleOn(object)); }

bool IsAICar(Motra_CarController* vehicle) {
    // Players and cops are ruled out first, so an AI addon on such a car does not make it an AI
    // car.
    if (!vehicle || vehicle->Object().Get<Ostrel_Player>() || IsCopCar(vehicle)) return false;
    const Motra_OtherAddons* hub = vehicle->OtherAddonsManager();
    // Having the addon is not enough: its object must also be switched on.
    return hub && hub->AI() && hub->AI()->Object().IsActiveSelf();
}

bool IsAICar(const SceneObject* object) { return IsAICar(VehicleOn(object)); }

}  // namespace Ostrel
