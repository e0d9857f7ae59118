#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Scripts/Ostrel.h"

/// What the managers say of a player's vehicle that lacks a module.
namespace Ostrel_MissingModule {

inline void WarnOfLights(const SceneObject& vehicle) {
    Ostrel::DebugLogWarning(
        "Lights couldn't found on this player vehicle named {}, please add lights component through the "
        "Motra_CarController!",
        vehicle.name);
}

inline void WarnOfCustomizer(const SceneObject& vehicle) {
    Ostrel::DebugLogWarning(
        "Customizer couldn't found on this player vehicle named {}, please add customizer component through the "
        "Motra_CarController!",
        vehicle.name);
}

}  // namespace Ostrel_MissingModule
