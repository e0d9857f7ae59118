/*
 * Gives components the scene manager while their header only forward-declares it.
 */
#include "game/Scripts/Base/AOstrel_Component.h"

#include "game/Scripts/Managers/Ostrel_SceneManager.h"

Ostrel_SceneManager& AOstrel_Component::SceneManager() { return Ostrel_SceneManager::Instance(); }
