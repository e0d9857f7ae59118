/*
 * Reads, checks and builds the city's missions. `RegisterMissions` sets up the reading of the
 * folder: a file's heading tells its kind, and that kind's function registers it.
 * `MissionFile::Check` then goes from cheap tests to dear ones: the plan's numbers and places, the
 * built route, the kind's own rules, and last the drive itself, timed by `Times`.
 * `AddMissionsToCity` lets each file add its objects, for which `SetUpMission` ties together
 * mission, starting place and marker. The builders lean on the checks and do not repeat them.
 */
#include "content/missions/Missions.h"

#include <map>

#include "content/city/CityLayout.h"
#include "content/city/CitySites.h"
#include "content/city/Scenery.h"
#include "content/minimap/Minimap.h"
#include "content/missions/Checkpoints.h"
#include "content/missions/MissionLooks.h"
#include "content/missions/Pursuit.h"
#include "content/missions/Race.h"
#include "content/missions/Rivals.h"
#include "content/missions/Trailblazer.h"
#include "engine/audio/SoundClip.h"
#include "engine/physics/Terrain.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Markers/Ostrel_Marker_MultiplayerMission.h"
#include "game/Scripts/Missions/Ostrel_MissionObjectivePosition.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/NetView.h"

namespace {

/// Two by two; it fits the narrowest street.
constexpr Vec3 kSlots[] = {{-2.2f, 0, 0}, {2.2f, 0, 0}, {-2.2f, 0, -8}, {2.2f, 0, -8}};

// The registry object has to be in the scene already, since the child is added to it without a
// test.
SceneObject& AddUnder(std::string_view registry, const std::string& name, const Pose& pose = {}) {
    return Scenes::FindByPath(registry)->AddChild(name, pose.position, pose.rotation);
}

Ostrel_MissionObjectivePosition& AddStart(const MissionPlan& plan) {
    // The park's ground rises above the roads: a car made under it falls through.
    auto& start = AddUnder("Ostrel_MissionObjectivePositionsManager", plan.name, OnTheGround(plan.Start()))
                      .Add<Ostrel_MissionObjectivePosition>();
    // Makes the children that the loop below moves; it has to come first, and there have to be as
    // many as `kSlots` has entries.
    start.CreateChildPositions();
    for (size_t i = 0; i < std::size(kSlots); ++i) {
        SceneObject& slot = *start.Object().Children()[i];
        slot.SetLocalPosition(kSlots[i]);
        // Each slot is set on its own ground after it has its place in the grid: the rear ones
        // stand 8 m behind the start, where the ground may be higher.
        slot.SetPosition(OnTheGround(slot.WorldPose()).position);
    }
    return start;
}

void AddMarker(AOstrel_Mission& mission, const MissionPlan& plan, Icons::Icon icon) {
    // `at` throws for a yard that does not exist; `CheckAmongMissions` refuses such a number in
    // the file.
    SceneObject& object =
        AddUnder("Ostrel_MarkerManager", plan.name, CitySites::OfCity().missions.at(plan.site).marker);
    object.Add<NetView>();
    MissionLooks::DressMarker(object);
    ShowOnMinimap(object, MinimapLooks::Marker(icon, Theme::accent));

    auto& marker = object.Add<Ostrel_Marker_MultiplayerMission>();
    marker.mission = &mission;
    marker.missionName = plan.name;
    marker.missionDescription = plan.description;
    marker.deniedClip = Resources::Load<SoundClip>("Sounds/Denied");
    // A recipe that builds the board under the root it is given. It holds the icon by value,
    // because it outlives this call.
    marker.uiPrefab =
        std::make_shared<Template>("Board", [icon](SceneObject& root) { MissionLooks::BuildBoard(root, icon); });
}

using DataKind = Resources::DataKind;

struct Kind {
    Ostrel::MissionType kind;
    Result<DataKind> (*registerFile)(const std::string& planName, std::string_view text);
};

// `RegisterMissions` calls through the row it finds here, so each kind that a file can name needs
// a row.
constexpr Kind kKinds[] = {{Ostrel::MissionType::Checkpoint, RegisterCheckpoints},
                           {Ostrel::MissionType::Pursuit, RegisterPursuit},
                           {Ostrel::MissionType::Race, RegisterRace},
                           {Ostrel::MissionType::Trailblazer, RegisterTrailblazer}};

/// What a file is read for before it is registered, of whatever kind it is.
struct Heading {
    // Kept as text, so that an unknown name gets an error that lists the known ones.
    std::string kind;
    MissionPlan mission;
    FIELDS(kind, mission)
    RULES({.field = "kind"},  // named by its own error
          {.field = "mission", .required = true})
};

/// The heading is read before the kind is known, so the members of the kind are no mistake yet; but a file without the
/// plan's required members holds no yard and no name.
Json::ReadOptions HeadingOptions() {
    Json::ReadOptions options = Resources::HandWritten();
    options.rejectUnknown = false;
    return options;
}

Polyline CurveThrough(const std::vector<Vec2>& places) {
    Polyline points;
    for (Vec2 place : places) points.push_back(OnGround(place));
    return Polylines::Curve(points);
}

/// Of the park's paths, the one that passes nearest both places.
Polyline ParkPathNear(Vec3 from, Vec3 to) {
    // The two distances are added, so a path 3 m from one place and 4 m from the other beats one
    // that touches the first and misses the second by 9 m.
    const auto miss = [&](const std::vector<Vec2>& places) {
        const Polyline path = CurveThrough(places);
        return Polylines::DistanceTo(path, from) + Polylines::DistanceTo(path, to);
    };
    // There has to be one path at least, as an empty list has no least member; `CheckLeg` sees to
    // that before it calls.
    return CurveThrough(std::ranges::min(CityLayout::Get().parkPaths, {}, miss));
}

Polyline ParkPathBetween(Vec3 from, Vec3 to) {
    using namespace Polylines;
    Polyline path = ParkPathNear(from, to);
    // `Slice` is given its ends in rising order. If a 100 m path has `from` at 80 m and `to` at 30
    // m, it is turned round and they lie at 20 m and 70 m, so the leg still runs from the first
    // place to the last.
    if (NearestAlong(path, from) > NearestAlong(path, to)) path = Reversed(path);
    return Slice(path, NearestAlong(path, from), NearestAlong(path, to));
}

// Counts on `CheckLeg`, which lets through only legs with exactly one list filled. Of a park leg,
// just the first and last places shape the line; those between are checked to be on the path and
// no more.
Polyline LineOf(const MissionPlan::Leg& leg) {
    if (!leg.across.empty()) return CurveThrough(leg.across);
    if (!leg.park.empty()) return ParkPathBetween(OnGround(leg.park.front()), OnGround(leg.park.back()));
    const RoadGraph& graph = RoadGraph::OfCity();
    std::vector<int> stops;
    for (Vec2 place : leg.roads) stops.push_back(graph.JunctionNear(OnGround(place)));
    return graph.Route(stops);
}

/// The least that the places of a route can make it, without building it: roads run from junction to junction, and a
/// curve passes through each of its places. A park path is short, and left out.
float ShortestRoute(const MissionPlan& plan) {
    // Adds up the straight lines between neighbouring stops, also from one leg to the next: stops
    // at (0, 0), (300, 0) and (300, 400) make 700 m. Over a park leg the line runs from the stop
    // before it to the stop after it, which is still no longer than the way through.
    const RoadGraph& graph = RoadGraph::OfCity();
    std::vector<Vec3> stops;
    for (const MissionPlan::Leg& leg : plan.route) {
        if (!leg.across.empty())
            for (Vec2 place : leg.across) stops.push_back(OnGround(place));
        else if (leg.park.empty())
            for (Vec2 place : leg.roads) stops.push_back(graph.junctions[graph.JunctionNear(OnGround(place))].position);
    }
    float length = 0;
    // Starts at the second stop, so none or one gives a length of 0.
    for (size_t i = 1; i < stops.size(); ++i) length += Distance(Flat(stops[i - 1]), Flat(stops[i]));
    return length;
}

Status CheckLeg(const MissionPlan::Leg& leg, const std::string& field, const Polyline& boundary) {
    // Each filled list counts as 1: the sum is 0 for an empty leg and 2 or 3 for one that mixes
    // them.
    const int lists = !leg.roads.empty() + !leg.across.empty() + !leg.park.empty();
    if (lists != 1) return Fail("'{}': {} of 'roads', 'across' and 'park'; a leg is one of them", field, lists);
    // The one filled list with its name, so that the tests below serve all three sorts of leg and
    // their messages name the right field.
    const auto& [list, places] = !leg.roads.empty()    ? std::pair{"roads", &leg.roads}
                                 : !leg.across.empty() ? std::pair{"across", &leg.across}
                                                       : std::pair{"park", &leg.park};
    if (places->size() < 2) return Fail("'{}.{}': one place; a leg needs two at least", field, list);
    for (size_t i = 0; i < places->size(); ++i)
        if (const Vec2 place = (*places)[i]; !Polylines::Encloses(boundary, OnGround(place)))
            return Fail("'{}.{}.{}': ({}, {}) is outside the city", field, list, i, place.x, place.y);

    // A place is taken where it is or refused: moved to the nearest junction or path, it would send the route where
    // its writer did not mean it to go.
    const RoadGraph& graph = RoadGraph::OfCity();
    // Runs only for a leg of roads, as the list is empty in the others.
    for (size_t i = 0; i < leg.roads.size(); ++i) {
        const Vec3 place = OnGround(leg.roads[i]);
        const RoadGraph::Junction& junction = graph.junctions[graph.JunctionNear(place)];
        if (const float off = Distance(place, junction.position); off > junction.size)
            return Fail(
                "'{}.roads.{}': ({}, {}) is {} m from the nearest junction, ({}, {}), whose crossing reaches "
                "{} m: a place of 'roads' is a junction, a point that two streets share, and a street's bend is "
                "none",
                field, i, place.x, place.z, FieldRules::Beside(off, junction.size), junction.position.x,
                junction.position.z, FieldRules::Beside(junction.size, off));
    }
    // The city's paths are looked at first, because `ParkPathNear` cannot choose from none. It
    // gets the same two ends here as it does from `LineOf`, so the path that is checked is the one
    // that is driven.
    if (!leg.park.empty()) {
        if (CityLayout::Get().parkPaths.empty()) return Fail("'{}.park': the city has no park paths", field);
        const Polyline path = ParkPathNear(OnGround(leg.park.front()), OnGround(leg.park.back()));
        for (size_t i = 0; i < leg.park.size(); ++i)
            if (const float off = Polylines::DistanceTo(path, OnGround(leg.park[i])); off > MissionPlan::kMostOffRoute)
                return Fail(
                    "'{}.park.{}': ({}, {}) is {} m from the park path nearest both places; a park place "
                    "stands on it, {} m off at most",
                    field, i, leg.park[i].x, leg.park[i].y, FieldRules::Beside(off, MissionPlan::kMostOffRoute),
                    MissionPlan::kMostOffRoute);
    }
    return {};
}

Status CheckPlan(const MissionPlan& plan, float secondsGiven) {
    // The negated form also refuses a time that is not a number.
    if (!(plan.time + secondsGiven <= MissionPlan::kLongestTime))
        return Fail("'mission.time': {} s, and {} s that its pieces give; a mission lasts {} s at most", plan.time,
                    secondsGiven, MissionPlan::kLongestTime);

    Polyline boundary;
    for (Vec2 place : CityLayout::Get().boundary) boundary.push_back(OnGround(place));
    // Closes the ring by repeating its first point, so that the side from the last corner back to
    // the first counts as well.
    if (!boundary.empty()) boundary.push_back(boundary.front());
    size_t places = 0;
    for (size_t i = 0; i < plan.route.size(); ++i) {
        // The first leg with a mistake ends the check, and its message carries the leg's index,
        // counted from 0.
        if (Status leg = CheckLeg(plan.route[i], fmt::format("mission.route.{}", i), boundary); !leg) return leg;
        places += plan.route[i].roads.size() + plan.route[i].across.size() + plan.route[i].park.size();
    }
    if (places > MissionPlan::kMostPlaces)
        return Fail("'mission.route': {} places; a route has {} at most", places, MissionPlan::kMostPlaces);

    // Checked before the route is built, which takes time in proportion to its length.
    const float longest = MissionPlan::kFastest * (plan.time + secondsGiven);
    // A lower bound is enough to refuse here: if even the straight lines are too long to be driven
    // in the time, the route is too. One that passes is measured exactly in `Check`.
    if (const float shortest = ShortestRoute(plan); shortest > longest)
        return Fail("'mission.route': {} m at least, and the mission's {} s cover {} m at most",
                    FieldRules::Beside(shortest, longest), plan.time + secondsGiven,
                    FieldRules::Beside(longest, shortest));
    return {};
}

/// Why a car cannot drive to a place, if it cannot: the buildings of a block stand behind its pavements, round its
/// yards. The park is open, and so are the roads and the land beyond the ring road.
std::optional<std::string> Unreachable(Vec3 place) {
    const RoadGraph& graph = RoadGraph::OfCity();
    const auto block =
        std::ranges::find_if(graph.blocks, [&](const Polyline& kerb) { return Polylines::Encloses(kerb, place); });
    // Outside every block lie the roads and the open land; a block of the park has no buildings to
    // stand in the way.
    if (block == graph.blocks.end() || Scenery::DistrictOf(*block) == District::Park) return {};
    // `block` is the kerb's line, so this lets through the strip of pavement just inside it.
    if (Polylines::DistanceTo(*block, place) <= CityLayout::Get().pavementWidth) return {};
    const CitySites& sites = CitySites::OfCity();
    // Behind the pavement, only the yards and the strips of the ramps are open ground.
    std::vector<Plot> open = sites.Yards();
    for (const CitySites::Ramp& ramp : sites.ramps) open.push_back(ramp.strip);
    if (std::ranges::any_of(open, [&](const Plot& plot) { return plot.Contains(place); })) return {};
    // The nearest road is looked up for the message alone, to tell the writer which street the
    // place is by.
    const RoadGraph::Road& road = *std::ranges::min_element(
        graph.roads, {}, [&](const RoadGraph::Road& road) { return Polylines::DistanceTo(road.span, place); });
    return fmt::format("({:.0f}, {:.0f}) is among the buildings of a block by {}, {:.0f} m behind its kerb", place.x,
                       place.z, road.street, Polylines::DistanceTo(*block, place));
}

}  // namespace

// Follows the course as a player would, from the front row through each piece in turn, and refuses
// the first that cannot be reached, stands too near the start, is out of order or comes too late.
// `Check` calls it last, when the route is known to have two points at least and to be longer than
// `startAt`.
Status MissionFile::CheckCourse(const Polyline& route) const {
    const Vec3 start = mission.Start().position;
    if (const auto why = Unreachable(start))
        return Fail(
            "'mission.startAt': the players' front row, {} m along the route: {}; a car starts on a road, its "
            "pavement, a yard or the park",
            mission.startAt, *why);
    std::vector<std::pair<Piece, float>> pieces = Pieces(route);
    if (pieces.empty()) return {};
    // A kind without an order of its own is taken in the order along the route. One with an order
    // keeps that of its file, or the test below could never find a piece out of place. The seconds
    // given add up in the same order.
    if (!InOrder()) std::ranges::stable_sort(pieces, {}, [](const auto& piece) { return piece.first.along; });

    std::vector<float> alongs;
    // Pieces behind the front row count as at it, because `Times` starts there; the loop below
    // refuses them with their own message.
    for (const auto& [piece, seconds] : pieces) alongs.push_back(std::max(piece.along, mission.startAt));
    // `Times` walks forward once and takes the last entry as the farthest, so the list has to
    // rise. Its answers come in this order, not in that of `pieces`.
    std::ranges::sort(alongs);
    const std::vector<float> times = Times(route, mission.startAt, alongs);
    const auto timeTo = [&](float along) {
        // The distance is clamped as it was for the list, so it is found there exactly. With 50,
        // 120 and 300 in the list, 120 is at index 1, and its time is `times[1]`.
        return times[std::ranges::lower_bound(alongs, std::max(along, mission.startAt)) - alongs.begin()];
    };

    float driving = 0, given = 0;
    Vec3 from = start;
    const Piece* before = nullptr;
    for (const auto& [piece, seconds] : pieces) {
        if (const auto why = Unreachable(piece.place))
            return Fail("'{}': {}; it stands on a road, its pavement, a yard or the park, where a car can reach it",
                        piece.field, *why);
        if (piece.along < mission.startAt + kClearOfTheStart)
            return Fail(
                "'{}': it stands {} m along the route, and the players' front row {} m along it; each stands "
                "{} m ahead of the front row at least",
                piece.field, FieldRules::Beside(piece.along, mission.startAt + kClearOfTheStart), mission.startAt,
                kClearOfTheStart);
        // Two pieces at the same distance are refused too: each has to lie truly beyond the one
        // before.
        if (InOrder() && before && piece.along <= before->along)
            return Fail(
                "'{}': it stands {:.0f} m along the route, not beyond '{}' at {:.0f} m; they stand along the "
                "route in the order in which they are reached",
                piece.field, piece.along, before->field, before->along);
        // `given` holds only the seconds of the pieces before this one. If the drive takes 50 s
        // and a tenth is spare, 55 s are needed: 40 s of mission time and 12 s given fall short,
        // while 16 s given are enough.
        if (const float needed = timeTo(piece.along) * (1 + kPace.spare); mission.time + given < needed)
            return Fail(
                "'mission.time': {} s, and {} s from what is reached before it, for '{}', {:.0f} m along the route "
                "from the front row: a player who keeps to {:.0f} km/h and slows for the bends needs {:.0f} s, and a "
                "tenth to spare",
                mission.time, given, piece.field, piece.along - mission.startAt, kPace.top * 3.6f, timeTo(piece.along));
        driving += Distance(Flat(from), Flat(piece.place));
        // Comes after the tests, so that a piece's own seconds cannot help to reach it. `before`
        // points into `pieces`, which the loop leaves unchanged.
        from = piece.place, given += seconds, before = &piece;
    }
    // Straight lines between the pieces are counted, not the route's length, so a winding route
    // with its pieces close together does not pass.
    if (driving < kLeastDriving)
        return Fail(
            "'mission.route': from the players' front row to '{}', in turn and as the crow flies, it is {} m; "
            "a course asks for {} m of driving at least",
            pieces.back().first.field, FieldRules::Beside(driving, kLeastDriving), kLeastDriving);
    return {};
}

// Estimates the seconds from a standing start at `from` to each distance in `to`, which has to be
// in rising order. The route is cut into stations 2 m apart, each gets the highest speed that the
// bends and the car allow, and the time is added up from station to station.
std::vector<float> MissionFile::Times(const Polyline& route, float from, const std::vector<float>& to) {
    constexpr float kStep = 2;  // m
    constexpr int kSpan = 4;    // steps either side, over which a bend is measured
    const float length = to.empty() ? from : std::max(from, to.back());
    std::vector<float> distances;
    // The samples reach four steps beyond either end, so that a bend can be measured at the first
    // and last stations too. From 0 to 10 m they run from -8 to 18 m, 14 in all.
    for (float along = from - kSpan * kStep; along < length + (kSpan + 1) * kStep; along += kStep)
        distances.push_back(along);
    const std::vector<Pose> poses = Polylines::AtEach(route, distances);
    // Leaves out the extra samples at both ends: 14 samples make 6 stations, at 0 to 10 m. Station
    // `i` is sample `i + kSpan`, and there is one station at least, even when `to` is empty.
    const size_t count = poses.size() - 2 * kSpan;
    // The most speed at each station: the top, a bend's, and what braking and speeding up from the start allow.
    std::vector<float> speeds(count);
    for (size_t i = 0; i < count; ++i) {
        const Vec3 before = poses[i + kSpan].position - poses[i].position,
                   after = poses[i + 2 * kSpan].position - poses[i + kSpan].position;
        // The turn between the 8 m before a station and the 8 m after it, per metre. A turn of 0.4
        // rad gives 0.05, a curve of 20 m radius. The floor keeps a straight, which has no turn,
        // from dividing by zero.
        const float bend = std::max(Angle(Flat(before), Flat(after)) * kDegToRad / (kSpan * kStep), 1e-4f);
        speeds[i] = std::min(kPace.top, std::sqrt(kPace.cornering / bend));
    }
    speeds[0] = 0;
    // Speeding up over one step: the square of the speed grows by twice the pull times 2 m. Each
    // station builds on the one before, already lowered, so this has to run forwards from the
    // standing start.
    for (size_t i = 1; i < count; ++i)
        speeds[i] = std::min(speeds[i], std::sqrt(Square(speeds[i - 1]) + 2 * kPace.pull * kStep));
    // The same for braking, backwards from the last station, so that a slow bend also slows the
    // stations ahead of it. The last keeps its speed: the drive need not end at rest. The
    // condition counts down before the body runs, so `i` goes from `count - 2` to 0.
    for (size_t i = count - 1; i-- > 0;)
        speeds[i] = std::min(speeds[i], std::sqrt(Square(speeds[i + 1]) + 2 * kPace.braking * kStep));
    std::vector<float> times;
    float time = 0;
    size_t next = 0;
    for (size_t i = 0; i < count && next < to.size(); ++i) {
        // A distance takes the time of the first station at or beyond it: from 0, a piece at 5 m
        // gets the time at 6 m. One station may answer several entries, so equal distances get
        // equal times.
        for (; next < to.size() && to[next] <= from + i * kStep; ++next) times.push_back(time);
        // The mean of both speeds is held to 0.5 m/s at least, so a step takes 4 s at most and
        // standing still cannot divide by zero.
        if (i + 1 < count) time += kStep / std::max((speeds[i] + speeds[i + 1]) / 2, 0.5f);
    }
    // Whatever rounding leaves beyond the last station gets the final time, so the result has one
    // entry for each in `to`.
    for (; next < to.size(); ++next) times.push_back(time);
    return times;
}

Status MissionFile::Check() const {
    // Only a --set can change it, and it would not make the mission anew.
    if (kind != ReadAs())
        return Fail("'kind': {}; the file is read as a {}, whose members it holds, and stays one", EnumName(kind),
                    EnumName(ReadAs()));
    // Has to pass before the route is built: `Route` takes it that each leg has one list, with
    // places that lead somewhere.
    if (Status checked = CheckPlan(mission, SecondsGiven()); !checked) return checked;
    const Polyline route = mission.Route();
    const float length = Polylines::LengthOf(route), longest = MissionPlan::kFastest * (mission.time + SecondsGiven());
    // What follows measures along the line and needs two points for it.
    if (route.size() < 2) return Fail("'mission.route': its places make no line");
    if (length > longest)
        return Fail("'mission.route': {} m, and the mission's {} s cover {} m at most",
                    FieldRules::Beside(length, longest), mission.time + SecondsGiven(),
                    FieldRules::Beside(longest, length));
    if (mission.startAt >= length)
        return Fail("'mission.startAt': {} m, beyond the route's {} m", mission.startAt,
                    FieldRules::Beside(length, mission.startAt));
    // Else a player who wins at full speed past a parked police car is busted at the end.
    for (const Pose& bay : CitySites::OfCity().policeBays)
        if (const float off = Polylines::DistanceTo(route, bay.position); off <= Ostrel_Player::kPoliceNearby)
            return Fail(
                "'mission.route': it passes {} m from the police bay at ({:.0f}, {:.0f}); a route keeps more "
                "than {} m from every bay of 'sites.policeBays' in assets/CityLayout.json",
                FieldRules::Beside(off, Ostrel_Player::kPoliceNearby), bay.position.x, bay.position.z,
                Ostrel_Player::kPoliceNearby);
    // The kind's own rules come before the drive, so a gate far off the route is reported as that
    // and not as a place that cannot be reached.
    if (Status kind = CheckKind(route); !kind) return kind;
    return CheckCourse(route);
}

// Builds the whole route on every call, so a caller that needs it often should keep the result.
float MissionFile::RouteLength() const { return Polylines::LengthOf(mission.Route()); }

Polyline MissionPlan::Route() const {
    Polyline line;
    // The legs are joined in the order of the file, so a leg should begin where the one before it
    // ends.
    for (const Leg& leg : route) Polylines::Extend(line, LineOf(leg));
    return line;
}

// Lifts a pose to the terrain under it and never lowers it: with ground at 3 m, a height of 0
// becomes 3 and a height of 5 stays. Off every terrain the pose comes back unchanged.
Pose OnTheGround(Pose pose) {
    for (const Terrain* terrain : Scenes::FindAll<Terrain>()) {
        const Vec3 origin = terrain->Object().Position(), inside = pose.position - origin, size = terrain->Data()->size;
        // The place is taken relative to the terrain's corner, from which its data is measured;
        // points right on the edge count as outside.
        if (inside.x > 0 && inside.x < size.x && inside.z > 0 && inside.z < size.z)
            pose.position.y = std::max(pose.position.y, origin.y + terrain->Data()->HeightAt(inside.x, inside.z));
    }
    return pose;
}

SceneObject& AddMissionObject(const MissionPlan& plan) {
    SceneObject& object = AddUnder("Ostrel_MissionObjectiveManager", plan.name);
    // Switched off before anything is added, so that the view and the caller's own parts join an
    // inactive object.
    object.SetActive(false);
    object.Add<NetView>();
    return object;
}

void SetUpMission(AOstrel_MultiplayerMissionBase& mission, const MissionPlan& plan, Icons::Icon icon) {
    mission.timeLimited = true;  // a player has no other way out
    mission.time = plan.time;
    mission.reward = plan.reward;
    mission.traffic = plan.traffic;
    mission.missionStartInfo = plan.briefing;
    mission.completedClip = Resources::Load<SoundClip>("Sounds/Win");
    mission.failedClip = Resources::Load<SoundClip>("Sounds/Lose");
    mission.transportToThisLocation = &AddStart(plan);
    // The link goes both ways: the mission knows its starting place, and the place knows the
    // mission that uses it.
    mission.transportToThisLocation->assignedByMissions = {&mission};
    // The marker keeps the mission's address, so the mission has to live as long as its marker.
    AddMarker(mission, plan, icon);
}

namespace {

/// The rules of a mission across files, for a file and a --set alike: its yard is one of the city's, and it shares
/// neither its yard nor its name with a file written before it, for the later is the copy whose site or name was left
/// as it was, or the value just set.
Status CheckAmongMissions(const std::string& name) {
    const auto file = Resources::Load<MissionFile>(name);
    if (!file) return {};  // its own mistake is told by its file
    const MissionPlan& plan = file->mission;
    const size_t yards = CityLayout::Get().sites.missions.size();
    // The negative case is tested first, since the cast would turn it into a huge number. With 6
    // yards, 0 to 5 are taken.
    if (plan.site < 0 || size_t(plan.site) >= yards)
        return Fail("'mission.site': {} is none of the {} yards of 'sites.missions' in assets/CityLayout.json",
                    plan.site, yards);
    for (const std::string& before : Resources::InOrderWritten("Missions")) {
        // Only the files before this one are compared, and the loop stops at the file itself. If
        // two share yard 2, the earlier passes and the later is told who has it.
        if (before == name) break;
        const auto other = Resources::Load<MissionFile>(before);
        if (!other) continue;
        if (other->mission.site == plan.site) return Fail("'mission.site': yard {} is taken by {}", plan.site, before);
        if (other->mission.name == plan.name) return Fail("'mission.name': {} is taken by {}", plan.name, before);
    }
    return {};
}

}  // namespace

void RegisterMissions() {
    RegisterRivalNames();
    Resources::AddDataFolder("Missions", [](const std::string& name, std::string_view text) -> Result<DataKind> {
        Heading heading;
        if (const Status read = Json::Read(text, heading, HeadingOptions()); !read) return Failure{read.Error()};
        const EnumNames& kinds = EnumNames::Of<Ostrel::MissionType>();
        const std::optional<int> kind = kinds.Value(heading.kind);
        if (!kind) return Fail("'kind': expected one of {}", fmt::join(kinds.All(), ", "));
        // A mission is checked along the city's roads; the layout's own mistake is told by its file.
        if (!Resources::Load<CityLayout>("CityLayout"))
            return Fail("no city to place it in: assets/CityLayout.json does not read");
        // Set before the kind's own reading, and with a copy of the name, since the check runs
        // after this function has returned.
        Resources::AddCheck(name, [name] { return CheckAmongMissions(name); });
        return std::ranges::find(kKinds, Ostrel::MissionType(*kind), &Kind::kind)->registerFile(name, text);
    });
}

std::vector<Shared<MissionFile>> MissionFiles() {
    std::vector<Shared<MissionFile>> files = Resources::LoadFolder<MissionFile>("Missions");
    // In the order of their yards; the sort is stable, so files with the same yard keep the order
    // in which they were loaded.
    std::ranges::stable_sort(files, {}, [](const Shared<MissionFile>& file) { return file->mission.site; });
    return files;
}

void AddMissionsToCity() {
    // Each file builds itself through its kind's `AddToCity`. The registry objects that `AddUnder`
    // looks up have to be in the scene by now. One start button then serves all the missions.
    for (const Shared<MissionFile>& file : MissionFiles()) file->AddToCity();
    MissionLooks::AddStartButton();
}
