/*
 * Repairs a player's vehicle on entering the trigger, and settles the repair flags of the car's
 * damage component on leaving it. Both paths use the same filter for whose car it is.
 */
#include "game/Scripts/Misc/Gameplay/Ostrel_RepairStation.h"

#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Misc/FaceScreen.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

namespace {

Ostrel_Player* CustomerOf(const Collider& collider) {
    Ostrel_Player* player = collider.Object().GetInParents<Ostrel_Player>();
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // Without a manager there is nobody to compare with, so any player found above the collider
    // counts.
    return !game || game->player == player ? player : nullptr;
}

}  // namespace

void Ostrel_RepairStation::OnFrame() { FaceScreen(UI); }

void Ostrel_RepairStation::OnTriggerEnter(Collider& other) {
    Ostrel_Player* player = CustomerOf(other);
    if (!player || player->health >= Ostrel_Player::kFullHealth) return;
    Ostrel::RepairVehicle(player);
    // Health is read again after the repair, so the message shows only when it is full.
    if (player->health >= Ostrel_Player::kFullHealth)
        Ostrel_UI_Informer::Show("Vehicle repaired! Health restored to 100%");
}

void Ostrel_RepairStation::OnTriggerExit(Collider& other) {
    const Ostrel_Player* player = CustomerOf(other);
    Motra_Damage* damage = player && player->CarController() ? player->CarController()->Damage() : nullptr;
    if (!damage) return;
    damage->CheckRepairRaw();  // a fast car can be in and out within one frame
    // The flags change only after the raw check has run.
    damage->repaired = true;
    damage->repairNow = false;
}
