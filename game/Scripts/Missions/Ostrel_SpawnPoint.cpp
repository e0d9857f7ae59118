/*
 * Supplies places for cars to appear: a default spawn point, the existing point with the most room
 * around it, and positions on a circle around a centre.
 */
#include "game/Scripts/Missions/Ostrel_SpawnPoint.h"

Ostrel_SpawnPoint& Ostrel_SpawnPoint::CreateDefault() {
    SceneObject& object = SceneObject::Create("Ostrel_SpawnPoint");
    object.SetPosition(kDefaultPosition);
    return object.Add<Ostrel_SpawnPoint>();
}

Ostrel_SpawnPoint::Choice Ostrel_SpawnPoint::FarthestFrom(std::span<const Vec3> occupied,
                                                          std::span<const Ref<Ostrel_SpawnPoint>> points) {
    // Starts at -1 m, so even a point right on top of a player beats having none. With nobody
    // about, all points tie at the largest float and the first stays.
    Choice best;
    for (Ostrel_SpawnPoint* point : points) {
        if (!point) continue;
        const float distance = DistanceToNearest(occupied, point->Object().Position());
        if (distance > best.distanceToNearestPlayer) best = {point, distance};
    }
    return best;
}

float Ostrel_SpawnPoint::DistanceToNearest(std::span<const Vec3> occupied, Vec3 position) {
    float nearest = std::numeric_limits<float>::max();
    for (Vec3 place : occupied) nearest = std::min(nearest, Distance(place, position));
    return nearest;
}

// At 90 degrees and a radius of 5, the result is about 5 m along +z from the centre, at the same
// height.
Vec3 Ostrel_SpawnPoint::OnRing(Vec3 center, float degrees, float radius) {
    return center + Vec3(std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)) * radius;
}
