#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Services.h"

/// Where the players of a room are, so that the traffic surrounds them all. The game fills in `list`.
class Flox_Players {
public:
    static Flox_Players& Get() { return Service<Flox_Players>(); }

    /// Appends the position of every player's vehicle; false if the scene has nothing that keeps track of players.
    std::function<bool(std::vector<Vec3>& positions)> list;

    /// Null if nothing keeps track of players. Good until the next call.
    const std::vector<Vec3>* Positions() {
        positions_.clear();
        return list && list(positions_) ? &positions_ : nullptr;
    }

private:
    std::vector<Vec3> positions_;
};
