#pragma once

#include <optional>

#include "engine/core/Math.h"

class Ostrel_Player;
struct Ostrel_TrailblazerResult;

/// A contest, as the gameplay manager hands it the room's messages. A mission overrides those of its kind; the ones
/// that give a bool give true there, so that a message for another kind can be reported.
class IOstrel_RelayedMission {
public:
    virtual ~IOstrel_RelayedMission() = default;

    virtual bool HasParticipant(const Ostrel_Player& player) const = 0;
    /// In the room's run: takes part, is in the room, and has not dropped out. Only such a player's progress counts.
    virtual bool IsCompeting(int actorNumber) const = 0;
    virtual void RestartMission() = 0;

    /// On the master only.
    virtual bool TakeFinish(int /*actorNumber*/, double /*finishTime*/) { return false; }
    /// The indices come from other players, unchecked.
    virtual bool TakeCheckpointPass(int /*actorNumber*/, int /*checkpointIndex*/) { return false; }
    /// Without a position if the hitter's car is not known here.
    virtual void TakeObstacleHit(int /*obstacleIndex*/, std::optional<Vec3> /*hitterPosition*/) {}

    /// Only while this is the current mission, and active.
    virtual bool TakeWinner(int /*winnerActor*/) { return false; }
    /// Also after the local player has dropped out. False if that player had no part in the run.
    virtual bool TakeTrailblazerResult(const Ostrel_TrailblazerResult& /*result*/) { return false; }
};
