#pragma once

#include "game/Scripts/Managers/Ostrel_SceneManager.h"

/// The game's settings, prices and tutorials, with the templates that they name, and its layers.
void RegisterGameData();

/// What every scene of the game has: the scene registry, the save game, music, tutorials and toasts. A gameplay scene
/// also gets the registries under which its missions, their markers and their start positions go.
void AddGameManagers(Ostrel_SceneManager::LevelType levelType);
