/*
 * Furnishes the yard. InLane turns a lane and a distance into a pose; loose props take lane 0, the
 * crash wall lane 1, the nine stations lanes 2 to 10 and the trailer lane 11.
 */
#include "content/props/Props.h"
#include "content/proving/ProvingGround.h"

namespace {

using ProvingGround::kYard;

constexpr float kLaneSpacing = 13;  // m

/// The yard's lanes run along +x, away from the straight. Lane 0 is nearest to the start.
Pose InLane(float lane, float along, float height = 0) {
    // Lane 2 gives max.z - 36. Lanes may be fractions: 0.1 is 1.3 m to the side.
    return {{kYard.min.x + along, height, kYard.max.z - 10 - lane * kLaneSpacing}, FromEuler(0, 90, 0)};
}

void AddStations(SceneObject& yard) {
    int lane = 2;
    for (const char* name : {"FuelStation", "RepairStation", "SpikeStrip", "SpeedLimiter", "Teleporter", "Shortcut",
                             "Shredder", "Press", "Hammer"})
        Props::Place(name, yard, InLane(lane++, 50));
    // Both destinations are children of props placed in the loop, so it has to run first.
    yard.FindChild("Teleporter/Destination")->SetPose({});
    yard.FindChild("Shortcut/Destination")->SetPose(InLane(1, 60));  // the run-up to the wall
    Props::Place("CrashWall", yard, InLane(1, 120));
}

void AddLooseProps(SceneObject& yard) {
    for (float along = 20; along <= 60; along += 10) Props::Place("Cone", yard, InLane(0, along));
    for (float lane : {-0.1f, 0.1f}) Props::Place("Barrier", yard, InLane(lane, 75));
    for (float lane : {-0.08f, 0.f, 0.08f}) {
        Props::Place("Crate", yard, InLane(lane, 90));
        Props::Place("Barrel", yard, InLane(lane, 105));
        Props::Place("Tyres", yard, InLane(lane, 120));
    }
    // A second layer, 0.52 m either side of the middle and so halfway between the crates below,
    // which stand 1.04 m apart.
    for (float lane : {-0.04f, 0.04f}) Props::Place("Crate", yard, InLane(lane, 90, 0.9f));
}

}  // namespace

void ProvingGround::BuildYard() {
    SceneObject& yard = SceneObject::Create("Yard");
    AddStations(yard);
    AddLooseProps(yard);
    Props::Place("Trailer", yard, InLane(11, 10));
}
