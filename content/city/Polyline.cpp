/*
 * Measures, cuts and shapes lines of points on the ground. Positions along a line are metres from
 * its first point, so what NearestAlong returns can go straight into At or Slice. A loop is a line
 * whose last point repeats its first; Encloses and Area walk only the listed segments and rely on
 * that. Curve and Fillet create new lines from few points, while Resampled and Simplified change
 * how densely a line is sampled. Most functions need at least two points.
 */
#include "content/city/Polyline.h"

#include <limits>

namespace {

constexpr float kSamePoint = 0.05f;  // m
constexpr float kCurveStep = 11;     // m
constexpr float kArcStep = 18;       // degrees

bool IsLoop(const Polyline& line) { return line.size() > 2 && Distance(line.front(), line.back()) < kSamePoint; }

/// The segments into and out of a point; at an open end both are the one that there is.
std::pair<Vec3, Vec3> SegmentsAt(const Polyline& line, size_t i) {
    // In a loop the first and last point are the same place, so both get the last segment as the
    // way in and the first as the way out. This lets Offset and Tangent treat the seam like any
    // other point.
    const size_t last = line.size() - 1;
    const size_t in = i > 0 ? i : IsLoop(line) ? last : 1;
    const size_t out = i < last ? i : IsLoop(line) ? 0 : last - 1;
    return {line[in] - line[in - 1], line[out + 1] - line[out]};
}

/// That of the circle through the point and its neighbours.
Vec3 Tangent(const Polyline& line, size_t i) {
    const auto [in, out] = SegmentsAt(line, i);
    // Each direction is weighted by the length of the other segment, so the shorter one counts for
    // more. With 10 m in and 30 m out, the way in weighs three times as much.
    return Normalized(Normalized(in) * Length(out) + Normalized(out) * Length(in));
}

Polyline Hermite(Vec3 from, Vec3 leaving, Vec3 to, Vec3 arriving, int steps) {
    const float reach = Distance(from, to) / 3;
    const Vec3 a = from + leaving * reach, b = to - arriving * reach;
    Polyline line;
    for (int i = 0; i <= steps; ++i) {
        // This is a cubic Bezier curve with control points a and b. The weight of the start is
        // left out because everything is measured from it. Steps must be at least 1.
        const float t = static_cast<float>(i) / steps, middle = 3 * t * (1 - t);
        line.push_back(from + (a - from) * (middle * (1 - t)) + (b - from) * (middle * t) + (to - from) * (t * t * t));
    }
    return line;
}

Vec3 NearestOnSegment(Vec3 a, Vec3 b, Vec3 point) {
    // The lower limit on the divisor makes a segment of no length give its point a instead of
    // dividing by zero.
    return Lerp(a, b, Dot(point - a, b - a) / std::max(LengthSquared(b - a), 1e-6f));
}

}  // namespace

namespace Polylines {

float LengthOf(const Polyline& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Distance(line[i - 1], line[i]);
    return length;
}

Pose At(const Polyline& line, float distance) {
    for (size_t i = 1;; ++i) {
        const float length = Distance(line[i - 1], line[i]);
        // The last segment takes whatever distance is left, so the loop ends even past the end of
        // the line. A distance that falls exactly on a point gets the heading of the segment that
        // ends there.
        if (distance <= length || i + 1 == line.size())
            return {Lerp(line[i - 1], line[i], InverseLerp(0, length, distance)), LookAlong(line[i] - line[i - 1])};
        distance -= length;
    }
}

std::vector<Pose> AtEach(const Polyline& line, const std::vector<float>& distances) {
    std::vector<Pose> poses;
    poses.reserve(distances.size());
    size_t i = 1;
    float passed = 0;  // m before point i - 1
    for (float distance : distances) {
        // The segment found for one distance is where the search for the next begins, so the
        // distances must be in ascending order. In return the whole list takes a single pass.
        for (float length = Distance(line[i - 1], line[i]); distance - passed > length && i + 1 < line.size();
             length = Distance(line[i - 1], line[i])) {
            passed += length;
            ++i;
        }
        poses.push_back({Lerp(line[i - 1], line[i], InverseLerp(0, Distance(line[i - 1], line[i]), distance - passed)),
                         LookAlong(line[i] - line[i - 1])});
    }
    return poses;
}

Pose EndOf(const Polyline& line) {
    const Vec3 end = line.back(), before = line[line.size() - 2];
    return {end, LookAlong(end - before)};
}

float NearestAlong(const Polyline& line, Vec3 point) {
    float best = std::numeric_limits<float>::max(), along = 0, passed = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vec3 nearest = NearestOnSegment(line[i - 1], line[i], point);
        // Height counts here, unlike in DistanceTo. Of several equally near places the first along
        // the line wins.
        if (LengthSquared(nearest - point) < best) {
            best = LengthSquared(nearest - point);
            along = passed + Distance(line[i - 1], nearest);
        }
        passed += Distance(line[i - 1], line[i]);
    }
    return along;
}

float DistanceTo(const Polyline& line, Vec3 point) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 1; i < line.size(); ++i)
        best = std::min(best, LengthSquared(Flat(NearestOnSegment(line[i - 1], line[i], point) - point)));
    return std::sqrt(best);
}

bool Encloses(const Polyline& loop, Vec3 point) {
    bool inside = false;
    for (size_t i = 1; i < loop.size(); ++i) {
        const Vec3 a = loop[i - 1], b = loop[i];
        // Counts the segments crossed by a ray from the point towards +x; an odd number means
        // inside. Comparing with > on both ends counts a shared corner once and skips segments of
        // constant z, for which InverseLerp would have no range.
        if ((a.z > point.z) != (b.z > point.z) && point.x < Lerp(a.x, b.x, InverseLerp(a.z, b.z, point.z)))
            inside = !inside;
    }
    return inside;
}

float Area(const Polyline& loop) {
    float area = 0;
    // Adds up a fan of signed triangles from the first point, so parts that a hollow outline
    // covers twice cancel out. Clockwise loops seen from above come out positive: a square of 2 m
    // gives 2 + 2 = 4.
    for (size_t i = 2; i < loop.size(); ++i) area += Cross(loop[i - 1] - loop[0], loop[i] - loop[0]).y / 2;
    return area;
}

Polyline Reversed(Polyline line) {
    std::ranges::reverse(line);
    return line;
}

Polyline Slice(const Polyline& line, float from, float to) {
    constexpr float kShortestEnd = 0.5f;
    Polyline slice{At(line, from).position};
    float passed = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        passed += Distance(line[i - 1], line[i]);
        // Points within half a metre of a cut are dropped so that no tiny segment is left at the
        // ends. A slice from 10 to 30 of a line with points at 10.3, 20 and 29.8 keeps only the
        // one at 20.
        if (passed > from + kShortestEnd && passed < to - kShortestEnd) slice.push_back(line[i]);
    }
    slice.push_back(At(line, to).position);
    return slice;
}

Polyline Offset(const Polyline& line, float right) {
    Polyline offset;
    for (size_t i = 0; i < line.size(); ++i) {
        const auto [in, out] = SegmentsAt(line, i);
        const Vec3 along = Normalized(Normalized(in) + Normalized(out));
        // Dividing by the cosine of half the turn keeps the segments themselves at the full
        // distance: a right angle moves its corner by 1.41 times as much. The limit of 0.5 stops
        // sharp corners from shooting out beyond twice the offset.
        offset.push_back(line[i] + Cross(kUp, along) * (right / std::max(Dot(along, Normalized(out)), 0.5f)));
    }
    return offset;
}

Polyline Resampled(const Polyline& line, float spacing) {
    const float length = LengthOf(line);
    // The spacing is an upper limit, rounded down to fit whole steps: 10 m at a spacing of 3 gives
    // four steps of 2.5 m.
    const int steps = std::max(static_cast<int>(std::ceil(length / spacing)), 1);
    std::vector<float> distances;
    for (int i = 0; i < steps; ++i) distances.push_back(length * i / steps);
    Polyline even;
    for (const Pose& pose : AtEach(line, distances)) even.push_back(pose.position);
    // The end is copied and not computed, so a loop still closes exactly.
    even.push_back(line.back());
    return even;
}

Polyline Simplified(const Polyline& line) {
    constexpr float kTolerance = 0.04f, kLongestSegment = 45;
    Polyline kept{line.front()};
    // A point is dropped if the line from the last kept point to the next one passes within 4 cm
    // of it, unless that would make a segment of more than 45 m.
    for (size_t i = 1; i + 1 < line.size(); ++i)
        if (Distance(line[i], NearestOnSegment(kept.back(), line[i + 1], line[i])) > kTolerance ||
            Distance(kept.back(), line[i + 1]) > kLongestSegment)
            kept.push_back(line[i]);
    kept.push_back(line.back());
    return kept;
}

void Extend(Polyline& line, const Polyline& more) {
    for (Vec3 point : more)
        if (line.empty() || Distance(line.back(), point) > kSamePoint) line.push_back(point);
}

Polyline CurveSpan(const Polyline& points, size_t index) {
    const Vec3 from = points[index], to = points[index + 1];
    const int steps = static_cast<int>(std::ceil(Distance(from, to) / kCurveStep));
    return Hermite(from, Tangent(points, index), to, Tangent(points, index + 1), steps);
}

Polyline Curve(const Polyline& points) {
    Polyline curve;
    // Neighbouring spans share a point, which Extend drops the second time. They also share the
    // tangent there, so the curve has no kink.
    for (size_t i = 0; i + 1 < points.size(); ++i) Extend(curve, CurveSpan(points, i));
    return curve;
}

Polyline Fillet(const Pose& from, const Pose& to) {
    const Vec3 leaving = Ahead(from), arriving = Ahead(to), gap = to.position - from.position;
    const float turn = Angle(leaving, arriving);
    // Below 25 degrees the two directions are nearly parallel. Their crossing would lie far off
    // and the division by the sine would become unstable, so a plain curve joins them.
    if (turn < 25) return Simplified(Hermite(from.position, leaving, to.position, arriving, 4));

    const float sine = Cross(leaving, arriving).y;
    // Solves gap = leaving * before + arriving * after, which gives the distances from both ends
    // to the corner where their lines cross.
    const float before = Cross(gap, arriving).y / sine, after = Cross(leaving, gap).y / sine;
    const Vec3 corner = from.position + leaving * before;
    // The arc needs equal legs, so the shorter one decides and the longer side keeps a straight
    // piece. With 12 m before and 8 m after, the arc begins 4 m from the start.
    const float leg = std::min(before, after), weight = std::cos(turn / 2 * kDegToRad);
    // The 0.2 gives some slack, so that a turn slightly over 90 degrees still takes five steps and
    // not six.
    const int steps = static_cast<int>(std::ceil(turn / kArcStep - 0.2f));
    Polyline line{from.position};
    for (int i = 0; i <= steps; ++i) {
        // A rational quadratic with this weight is an arc of a circle.
        const float t = static_cast<float>(i) / steps, start = Square(1 - t), end = Square(t);
        const Vec3 point =
            corner + (arriving * end - leaving * start) * (leg / (start + 2 * weight * t * (1 - t) + end));
        // Both ends are added as given, so arc points within a metre of them are left out to avoid
        // very short segments.
        if (Distance(point, from.position) > 1 && Distance(point, to.position) > 1) line.push_back(point);
    }
    line.push_back(to.position);
    return line;
}

}  // namespace Polylines
