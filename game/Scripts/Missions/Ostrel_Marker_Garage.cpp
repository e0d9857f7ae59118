/*
 * Sets the local player's `garaging` flag while the car touches the trigger, and watches the
 * player's `timeForGarage`, which is only read here. Once that reaches the limit, the marker opens
 * the main menu and destroys itself.
 */
#include "game/Scripts/Missions/Ostrel_Marker_Garage.h"

#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Misc/FaceScreen.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"

void Ostrel_Marker_Garage::OnFrame() {
    if (targetPlayer && targetPlayer->timeForGarage >= Ostrel_Player::kGarageSeconds) {
        Ostrel::MainMenu();
        Destroy(&Object());
    } else {
        FaceScreen(UI);
    }
}

void Ostrel_Marker_Garage::OnTriggerEnter(Collider& other) {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game) return Ostrel::DebugLogError("Ostrel_GameplayManager is missing, the mission cannot start!");
    // Any collider below the player's object counts, so a wheel or a bumper is enough. Other cars
    // are ignored.
    if (!game->player || !other.Object().IsUnder(game->player->Object())) return;
    targetPlayer = game->player;
    targetPlayer->garaging = true;
}

// A car has several colliders, and is still here when only its bumper has left.
void Ostrel_Marker_Garage::OnTriggerStay(Collider& other) {
    if (IsTarget(other)) targetPlayer->garaging = true;
}

void Ostrel_Marker_Garage::OnTriggerExit(Collider& other) {
    if (IsTarget(other)) targetPlayer->garaging = false;
}

// False until the first entry. The target is kept after the car leaves, so only the flag tells
// whether it is inside.
bool Ostrel_Marker_Garage::IsTarget(const Collider& collider) const {
    return targetPlayer && collider.Object().IsUnder(targetPlayer->Object());
}
