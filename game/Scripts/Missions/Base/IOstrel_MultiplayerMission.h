#pragma once

#include <optional>

#include "engine/core/Math.h"

/// What a marker needs of a mission to start it for several players.
class IOstrel_MultiplayerMission {
public:
    virtual ~IOstrel_MultiplayerMission() = default;

    /// Before `Initialize`.
    virtual void PreAssignSpawnIndex(int actorNumber, int spawnIndex) = 0;
    /// Nothing if the mission has no place for that player.
    virtual std::optional<Pose> GetPlayerSpawnPosition(int actorNumber) = 0;
    virtual void Initialize() = 0;
};
