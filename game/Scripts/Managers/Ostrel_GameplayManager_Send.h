/*
 * Calls an RPC on the manager's NetView, and does nothing when there is none.
 */
#pragma once

#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "online/client/Network.h"

template <class... Args>
void Ostrel_GameplayManager::Send(std::string_view name, To target, const Args&... args) const {
    if (NetView* view = NetViewComp()) view->Call(name, target, args...);
}
