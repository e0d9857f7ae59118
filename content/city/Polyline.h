#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A line over the ground, of two points or more. A loop ends on its first point.
using Polyline = std::vector<Vec3>;

namespace Polylines {

float LengthOf(const Polyline& line);
/// The place `distance` metres along, facing along the line; an end for a distance beyond it.
Pose At(const Polyline& line, float distance);
/// `At` for each of `distances`, which must not fall, in one pass along the line: for the many places of a long line.
std::vector<Pose> AtEach(const Polyline& line, const std::vector<float>& distances);
/// `At` for its length, without walking there.
Pose EndOf(const Polyline& line);
/// How far along the line its nearest point to `point` lies.
float NearestAlong(const Polyline& line, Vec3 point);
float DistanceTo(const Polyline& line, Vec3 point);
bool Encloses(const Polyline& loop, Vec3 point);
/// Positive for a loop that runs clockwise seen from above.
float Area(const Polyline& loop);

Polyline Reversed(Polyline line);
Polyline Slice(const Polyline& line, float from, float to);
/// Runs `right` metres to the right of the line, point for point.
Polyline Offset(const Polyline& line, float right);
/// Evenly spaced points, at most `spacing` apart, with both ends.
Polyline Resampled(const Polyline& line, float spacing);
/// Without the points that make no visible bend.
Polyline Simplified(const Polyline& line);
/// Appends `more`, leaving out a first point that the line already ends on.
void Extend(Polyline& line, const Polyline& more);

/// The stretch from point `index` to the next of a smooth curve through all `points`.
Polyline CurveSpan(const Polyline& points, size_t index);
Polyline Curve(const Polyline& points);
/// Leaves one pose and arrives at the other on the widest arc that fits.
Polyline Fillet(const Pose& from, const Pose& to);

}  // namespace Polylines

inline Vec3 OnGround(Vec2 place, float height = 0) { return {place.x, height, place.y}; }
inline Vec3 Ahead(const Pose& pose) { return pose.rotation * kForward; }
inline Quat Yaw(float degrees) { return AroundAxis(kUp, degrees); }
/// Degrees clockwise from +z, in 0..360.
inline float Bearing(Vec3 direction) { return Wrap(std::atan2(direction.x, direction.z) * kRadToDeg, 360); }
/// A pose given in the frame of another.
inline Pose Within(const Pose& frame, Vec3 offset, float yaw = 0) {
    return {frame.ToWorld(offset), frame.rotation * Yaw(yaw)};
}
