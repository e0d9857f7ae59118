#pragma once

#include <span>

#include "game/Scripts/Managers/Ostrel_GameplayManager.h"

/// The gameplay manager, with a spawn point for playing alone and those for a room.
Ostrel_GameplayManager& AddGameplay(const Pose& spawn, std::span<const Pose> roomSpawns);
