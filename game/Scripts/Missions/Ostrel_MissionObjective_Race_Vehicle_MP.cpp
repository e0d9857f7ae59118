/*
 * Takes a racer out of a room if enableInMultiplayer is off; Retire waits a frame, so the object
 * is not deactivated within its own OnEnable.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Race_Vehicle_MP.h"

#include "game/Scripts/Ostrel.h"

void Ostrel_MissionObjective_Race_Vehicle_MP::OnEnable() {
    Base::OnEnable();
    if (Ostrel::IsMultiplayer() && !enableInMultiplayer) Start(Retire());
}

Routine Ostrel_MissionObjective_Race_Vehicle_MP::Retire() {
    Ostrel::DebugLog("AI racer {} is disabled for multiplayer mode. Deactivating...", Object().name);
    co_await NextFrame();
    Object().SetActive(false);
}
