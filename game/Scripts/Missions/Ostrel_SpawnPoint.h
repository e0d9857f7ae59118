#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

/// Its object's pose is where a player's car appears.
class Ostrel_SpawnPoint : public AOstrel_Component {
    COMPONENT(Ostrel_SpawnPoint, AOstrel_Component)
public:
    /// Where a scene that forgot its spawn point gets one.
    static constexpr Vec3 kDefaultPosition{0, 1.5f, 15};
    /// How much farther than it has to a car may be put, to keep clear of others, in metres.
    static constexpr float kRingWidth = 5;

    struct Choice {
        Ostrel_SpawnPoint* point = nullptr;
        float distanceToNearestPlayer = -1;  ///< m
    };

    static Ostrel_SpawnPoint& CreateDefault();
    /// The first of those with the most room; no point if all are missing.
    static Choice FarthestFrom(std::span<const Vec3> occupied, std::span<const Ref<Ostrel_SpawnPoint>> points);
    /// The largest float if there are none.
    static float DistanceToNearest(std::span<const Vec3> occupied, Vec3 position);
    /// Level with `center`; the angle runs from +x towards +z.
    static Vec3 OnRing(Vec3 center, float degrees, float radius);
};
