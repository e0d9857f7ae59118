/*
 * Checks that a loaded plan can be built, and stops at the first thing that cannot, with a message
 * that names the field and the numbers that clash. Check goes from the road profiles to the
 * streets' points, then to the network through CheckStreets, and last to what stands beside the
 * roads: the later steps count on points that the earlier ones have passed. Sites::All flattens
 * the named places and the lists into one list, so that the boundary, overlap and ramp checks
 * treat them alike.
 */
#include "content/city/CityLayout.h"

#include <map>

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

std::vector<CityLayout::Site> CityLayout::Sites::All() const {
    // The names have to match those in FIELDS, as Check puts them after 'sites.' to point at the
    // entry. The order matters too: of two sites that overlap, the later in this list is reported.
    std::vector<Site> all{{"plaza", plaza, kPlazaSize},
                          {"fuelStation", fuelStation, kForecourtSize},
                          {"repairStation", repairStation, kForecourtSize},
                          {"garage", garage, kForecourtSize},
                          {"busStop", busStop, kBusShelterSize}};
    for (size_t i = 0; i < policeBays.size(); ++i)
        all.push_back({fmt::format("policeBays.{}", i), policeBays[i], kPoliceSize});
    for (size_t i = 0; i < missions.size(); ++i)
        all.push_back({fmt::format("missions.{}", i), missions[i], kMissionSize});
    return all;
}

Status CityLayout::Check() const {
    for (size_t i = 0; i < profiles.size(); ++i) {
        const Profile& profile = profiles[i];
        // Two lanes each way of 4 m need 16 m, so they fail on a road 10 m wide, where one each
        // way takes 8 m and passes. Written as a negated <=, the test also fails when a value is
        // not a number.
        if (!(2 * profile.lanes * profile.laneWidth <= profile.width))
            return Fail(
                "'profiles.{}': {} lanes each way of {} m, {} m from kerb to kerb; a road's lanes fit between its "
                "kerbs",
                i, profile.lanes, profile.laneWidth, profile.width);
    }
    Polyline edge = Flat(boundary);
    // Repeats the first place at the end, so that the side from the last place back to the first
    // is part of the loop. The boundary must hold a place by now, as front() needs one.
    edge.push_back(edge.front());
    const auto inside = [&](Vec2 place) { return Polylines::Encloses(edge, OnGround(place)); };

    std::vector<Polyline> lines;
    for (size_t i = 0; i < streets.size(); ++i) {
        const std::vector<Vec2>& points = streets[i].points;
        for (size_t j = 0; j < points.size(); ++j) {
            if (!inside(points[j]))
                return Fail("'streets.{}.points.{}': ({}, {}) is outside the city's boundary", i, j, points[j].x,
                            points[j].y);
            // Catches a point given twice in a row as well, at 0 m. Only neighbours are compared,
            // so a street may still come back to a point that it gave earlier, as a loop does.
            if (j > 0 && Distance(points[j], points[j - 1]) < kShortestStep)
                return Fail(
                    "'streets.{}.points.{}': {} m from the point before it; a street's points lie {} m apart "
                    "at least",
                    i, j, Distance(points[j], points[j - 1]), kShortestStep);
        }
        // These are the straight lines between the points, not the smooth curve that the road
        // takes, and the yards below are measured from them.
        lines.push_back(Flat(points));
    }
    // A stretch that two streets give would be two roads on one place.
    std::map<std::pair<Vec2, Vec2>, size_t, decltype([](const auto& a, const auto& b) {
                 // Orders stretches by the exact coordinates of their ends: two are the same only
                 // if both ends match to the last digit.
                 return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
                        std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
             })>
        stretches;
    for (size_t i = 0; i < streets.size(); ++i)
        for (size_t j = 1; j < streets[i].points.size(); ++j) {
            Vec2 from = streets[i].points[j - 1], to = streets[i].points[j];
            // Puts the ends in one order, so that a stretch is found whichever way a street runs
            // along it: (5, 1) to (2, 3) is stored as (2, 3) to (5, 1).
            if (std::tie(to.x, to.y) < std::tie(from.x, from.y)) std::swap(from, to);
            // The map keeps the first street that gave the stretch, for the message to name. A
            // street that repeats a stretch of its own is let through here.
            if (const auto [given, added] = stretches.try_emplace({from, to}, i); !added && given->second != i)
                return Fail(
                    "'streets.{}.points.{}': ({}, {}) to ({}, {}) is a stretch of 'streets.{}' too; two streets "
                    "meet at a junction and share no stretch",
                    i, j, streets[i].points[j - 1].x, streets[i].points[j - 1].y, streets[i].points[j].x,
                    streets[i].points[j].y, given->second);
        }

    // Comes after the checks above because it builds a road graph from the streets, whose points
    // are by now inside the boundary and far enough apart.
    if (Status network = CheckStreets(); !network) return network;

    // A mission's leg through the park runs along the nearest of these.
    for (size_t i = 0; i < parkPaths.size(); ++i)
        if (parkPaths[i].size() < 2)
            return Fail("'parkPaths.{}': {} places; a path runs through two at least", i, parkPaths[i].size());

    // What is built in the city lies inside it, where a player can reach it; landmarks may stand beyond, to be seen.
    if (!inside(centre)) return Fail("'centre': ({}, {}) is outside the city's boundary", centre.x, centre.y);
    if (!inside(pond)) return Fail("'pond': ({}, {}) is outside the city's boundary", pond.x, pond.y);
    for (size_t i = 0; i < ramps.size(); ++i)
        if (!inside(ramps[i].foot))
            return Fail("'ramps.{}.foot': ({}, {}) is outside the city's boundary", i, ramps[i].foot.x,
                        ramps[i].foot.y);
    for (size_t i = 0; i < parkPaths.size(); ++i)
        for (size_t j = 0; j < parkPaths[i].size(); ++j)
            if (!inside(parkPaths[i][j]))
                return Fail("'parkPaths.{}.{}': ({}, {}) is outside the city's boundary", i, j, parkPaths[i][j].x,
                            parkPaths[i][j].y);
    if (std::ranges::find(zones, District::Downtown, &Zone::district) == zones.end())
        return Fail("'zones': none of Downtown; the towers stand round the middle of its seeds");
    const std::vector<Site> all = sites.All();
    for (size_t i = 0; i < all.size(); ++i)
        if (!inside(all[i].place))
            return Fail("'sites.{}': ({}, {}) is outside the city's boundary", all[i].field, all[i].place.x,
                        all[i].place.y);
    for (size_t i = 0; i < sites.missions.size(); ++i) {
        const Vec2 yard = sites.missions[i];
        float nearest = INFINITY;
        for (const Polyline& line : lines) nearest = std::min(nearest, Polylines::DistanceTo(line, OnGround(yard)));
        // The bound that is broken goes into the message: a yard 10 m off its street is set
        // against 12 m, one 30 m off against 25 m.
        if (nearest < kYardReach.x || nearest > kYardReach.y)
            return Fail(
                "'sites.missions.{}': ({}, {}) lies {} m off the nearest street's line; a yard lies beside "
                "a road, {} to {} m off its line",
                i, yard.x, yard.y, FieldRules::Beside(nearest, nearest < kYardReach.x ? kYardReach.x : kYardReach.y, 1),
                kYardReach.x, kYardReach.y);
    }
    // Each is laid behind the kerb nearest its place, turned as the kerb runs: two whose places lie nearer than their
    // half-diagonals together may overlap, whichever way they turn. The later is named, as the one just added.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (const float apart = Distance(all[i].place, all[j].place),
                least = Length(all[i].size) / 2 + Length(all[j].size) / 2;
                apart < least)
                return Fail(
                    "'sites.{}': ({}, {}) is {} m from 'sites.{}', ({}, {}); their grounds of {} by {} m and {} by "
                    "{} m lie {} m apart at least, so that neither covers the other",
                    all[i].field, all[i].place.x, all[i].place.y, FieldRules::Beside(apart, least), all[j].field,
                    all[j].place.x, all[j].place.y, all[i].size.x, all[i].size.y, all[j].size.x, all[j].size.y,
                    FieldRules::Beside(least, apart));
    // A ramp's run-up and landing are kept clear across its width and 3 m either side.
    for (size_t r = 0; r < ramps.size(); ++r) {
        const Ramp& ramp = ramps[r];
        const Pose foot{OnGround(ramp.foot), Yaw(ramp.yaw)};
        for (const Site& site : all) {
            // In the ramp's own frame x runs across it and z along it from the foot, so the run-up
            // has negative z.
            const Vec3 local = foot.ToLocal(OnGround(site.place));
            // How far the site's middle lies outside the clear strip on each axis, 0 when within
            // it. The default ramp keeps 7.5 m clear either side of its middle, from z = -200 to
            // 165: a site at (20, 180) is 12.5 m out across and 15 m along.
            const float across = std::max(std::abs(local.x) - (ramp.size.x / 2 + 3), 0.f),
                        along = std::max({-ramp.runUp - local.z, local.z - (ramp.size.z + ramp.landing), 0.f});
            // The site counts as a circle round its half-diagonal, so that its turn does not
            // matter. A mission's 36 by 32 m ground reaches 24.1 m, so at the 19.5 m that 12.5 and
            // 15 make it is refused.
            if (const float apart = std::hypot(across, along); apart < Length(site.size) / 2)
                return Fail(
                    "'sites.{}': ({}, {}) is {} m from the run-up and landing of 'ramps.{}', which are kept clear; "
                    "its ground of {} by {} m lies {} m from them at least",
                    site.field, site.place.x, site.place.y, FieldRules::Beside(apart, Length(site.size) / 2), r,
                    site.size.x, site.size.y, FieldRules::Beside(Length(site.size) / 2, apart));
        }
    }
    return {};
}
