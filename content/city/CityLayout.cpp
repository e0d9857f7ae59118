#include "content/city/CityLayout.h"

#include "content/city/Polyline.h"
#include "engine/storage/Resources.h"

const CityLayout& CityLayout::Get() { return *Resources::Load<CityLayout>("CityLayout"); }

namespace {

Polyline Flat(const std::vector<Vec2>& places) {
    Polyline line;
    for (Vec2 place : places) line.push_back(OnGround(place));
    return line;
}

}  // namespace

Status CityLayout::Check() const {
    for (size_t i = 0; i < profiles.size(); ++i) {
        const Profile& profile = profiles[i];
        if (!(profile.lanes >= 1 && profile.laneWidth > 0 && 2 * profile.lanes * profile.laneWidth <= profile.width &&
              profile.speed > 0))
            return Fail(
                "'profiles.{}': {} lanes each way of {} m, {} m from kerb to kerb, at {} km/h; a road has one "
                "lane or more each way, which fit between its kerbs, and a speed above 0",
                i, profile.lanes, profile.laneWidth, profile.width, profile.speed);
    }
    if (boundary.size() < 3)
        return Fail("'boundary': {} places; the city's edge is a loop of three at least", boundary.size());
    Polyline edge = Flat(boundary);
    edge.push_back(edge.front());
    const auto inside = [&](Vec2 place) { return Polylines::Encloses(edge, OnGround(place)); };

    if (streets.empty()) return Fail("'streets': none; the city needs a road");
    std::vector<Polyline> lines;
    for (size_t i = 0; i < streets.size(); ++i) {
        const std::vector<Vec2>& points = streets[i].points;
        if (points.size() < 2)
            return Fail("'streets.{}.points': {}; a street runs through two at least", i, points.size());
        for (size_t j = 0; j < points.size(); ++j) {
            if (!inside(points[j]))
                return Fail("'streets.{}.points.{}': ({}, {}) is outside the city's boundary", i, j, points[j].x,
                            points[j].y);
            if (j > 0 && Distance(points[j], points[j - 1]) < kShortestStep)
                return Fail(
                    "'streets.{}.points.{}': {} m from the point before it; a street's points lie {} m apart "
                    "at least",
                    i, j, Distance(points[j], points[j - 1]), kShortestStep);
        }
        lines.push_back(Flat(points));
    }

    // A mission's leg through the park runs along the nearest of these.
    if (parkPaths.empty()) return Fail("'parkPaths': none; the park has one path at least");
    for (size_t i = 0; i < parkPaths.size(); ++i)
        if (parkPaths[i].size() < 2)
            return Fail("'parkPaths.{}': {} places; a path runs through two at least", i, parkPaths[i].size());

    for (size_t i = 0; i < sites.missions.size(); ++i) {
        const Vec2 yard = sites.missions[i];
        if (!inside(yard))
            return Fail("'sites.missions.{}': ({}, {}) is outside the city's boundary", i, yard.x, yard.y);
        float nearest = INFINITY;
        for (const Polyline& line : lines) nearest = std::min(nearest, Polylines::DistanceTo(line, OnGround(yard)));
        if (nearest < kYardReach.x || nearest > kYardReach.y)
            return Fail(
                "'sites.missions.{}': ({}, {}) lies {:.1f} m off the nearest street's line; a yard lies beside "
                "a road, 15 to 20 m off its line",
                i, yard.x, yard.y, nearest);
    }
    return {};
}
