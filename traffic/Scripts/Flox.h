#pragma once

#include <span>

#include "traffic/Data/Flox_VehicleTypes.h"

class Flox_CarController;
class Flox_Lane;
class Flox_Waypoint;
class SceneObject;
class SoundClip;
class SoundSource;

/// The traffic's shared helpers, and the operations that build lanes and cars.
namespace Flox {

/// How far a new waypoint floats above its position, m: half its default radius.
inline constexpr float kWaypointHeight = 0.75f;

bool EqualVehicleType(Flox_VehicleTypes::VehicleType vehicleType, const Flox_Lane& lane);
Vec3 NearestPointOnLine(Vec3 linePoint, Vec3 lineDirection, Vec3 point);
/// Into the box of which the other two are opposite corners.
Vec3 ClampVector(Vec3 value, Vec3 corner, Vec3 otherCorner);
/// A positional source under the target's child "All Audio Sources". With `playNow` it also plays at each activation.
SoundSource& NewAudioSource(SceneObject& target, Vec3 localPosition, std::string name, float minDistance,
                            float maxDistance, float volume, Shared<SoundClip> clip, bool loop, bool playNow);
/// The active object of that name, or a new one, moved to the world's origin.
SceneObject& Container(const std::string& name);

SceneObject& CreateSceneManager();
void UpdateEverything();
void CheckHeadlights();
/// Gives each of the car's wheel models a sprung wheel of its size.
void CreateWheelColliders(Flox_CarController& car);

// Lanes. Every operation ends by updating the lane.

SceneObject& LaneContainer();
Flox_Lane& CreateNewLane();
Flox_Lane& CreateNewLaneWithWaypoints(std::span<const Vec3> positions, float radius, float speed);
/// Last in the lane, and linked to nothing.
Flox_Waypoint& CreateNewWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed);
Flox_Waypoint& CreatePreviousWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed);
Flox_Waypoint& CreateNextWaypoint(Flox_Lane& lane, Vec3 position, float radius, float speed);
/// Halves the gap until none is over twice `minimumDistance`. A distance of 0 or less adds nothing.
void AddWaypointsBetween(Flox_Waypoint& from, Flox_Waypoint& to, float minimumDistance);
/// Links the waypoints in the order of the lane's list, leaving the links off its two ends.
void ReOrderWaypoints(Flox_Lane& lane);
void InsertWaypoint(Flox_Lane& lane, Flox_Waypoint& waypoint, int index);
Flox_Waypoint* FindFirstWaypointOfLane(const Flox_Lane& lane);
Flox_Waypoint* FindLastWaypointOfLane(const Flox_Lane& lane);
void CloseCircuit(Flox_Lane& lane);
void BreakCircuit(Flox_Lane& lane);
void ReverseCircuit(Flox_Lane& lane);
void AlignX(Flox_Lane& lane);
void AlignY(Flox_Lane& lane);
void AlignZ(Flox_Lane& lane);

}  // namespace Flox
