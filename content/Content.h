#pragma once

#include "engine/app/App.h"

/// Registers every layer, resource and scene of the game. Each is built when it is first asked for.
void RegisterContent(const LaunchOptions& options);
/// The local player's vehicle, if there is one.
SceneObject* FindPlayer();

inline constexpr GameDefinition kOstrel{RegisterContent, FindPlayer};
