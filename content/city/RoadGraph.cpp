#include "content/city/RoadGraph.h"

#include <set>

#include "content/kit/Once.h"
#include "engine/storage/Resources.h"

using namespace Polylines;

namespace {

bool IsJunction(const CityLayout& layout, Vec2 point) {
    const auto passes = [&](const CityLayout::Street& street) { return std::ranges::count(street.points, point) > 0; };
    return std::ranges::count_if(layout.streets, passes) > 1;
}

/// How far from a junction's middle a road must end to leave a round corner with a neighbour `angle` degrees away.
float Setback(float halfWidth, float otherHalfWidth, float angle, float cornerRadius) {
    if (angle > 150) return 0;
    const float radians = angle * kDegToRad;
    return (otherHalfWidth + halfWidth * std::cos(radians)) / std::sin(radians) + cornerRadius / std::tan(radians / 2);
}

}  // namespace

const RoadGraph& RoadGraph::OfCity() {
    // Made anew for a layout changed by --set.
    return Once(std::to_string(Resources::Revision("CityLayout")), [] { return RoadGraph(CityLayout::Get()); });
}

RoadGraph::RoadGraph(const CityLayout& layout) {
    for (const CityLayout::Street& street : layout.streets) AddStreet(layout, street);
    TrimRoads(layout.cornerRadius);
    for (int road = 0; road < std::ssize(roads); ++road) AddLanes(road);
    for (int junction = 0; junction < std::ssize(junctions); ++junction) FinishJunction(junction, layout.kerbHeight);
    TraceBlocks();
}

void RoadGraph::AddStreet(const CityLayout& layout, const CityLayout::Street& street) {
    const auto junctionAt = [&](Vec3 point) {
        const int index = std::ranges::find(junctions, point, &Junction::position) - junctions.begin();
        if (index == std::ssize(junctions)) junctions.push_back({point});
        return index;
    };
    Polyline points, line;
    for (Vec2 point : street.points) points.push_back(OnGround(point));
    int from = junctionAt(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        Extend(line, CurveSpan(points, i - 1));
        if (i + 1 < points.size() && !IsJunction(layout, street.points[i])) continue;
        const int to = junctionAt(points[i]), road = roads.size();
        roads.push_back({street.name, street.roadClass, layout.profiles[static_cast<int>(street.roadClass)], from, to,
                         Simplified(line)});
        junctions[from].arms.push_back({road, At(line, 0)});
        junctions[to].arms.push_back({road, At(Reversed(line), 0)});
        line.clear();
        from = to;
    }
}

void RoadGraph::TrimRoads(float cornerRadius) {
    const auto setback = [&](int junction, int road) {
        const std::vector<Arm>& arms = junctions[junction].arms;
        const Vec3 outwards = Ahead(arms[ArmIndex(junction, road)].mouth);
        float most = 0;
        for (const Arm& other : arms)
            if (other.road != road)
                most = std::max(most, Setback(roads[road].profile.width / 2, roads[other.road].profile.width / 2,
                                              Angle(outwards, Ahead(other.mouth)), cornerRadius));
        return most;
    };
    for (int i = 0; i < std::ssize(roads); ++i) {
        Road& road = roads[i];
        road.span = Slice(road.centreLine, setback(road.from, i), LengthOf(road.centreLine) - setback(road.to, i));
    }
}

void RoadGraph::AddLanes(int road) {
    const CityLayout::Profile& profile = roads[road].profile;
    for (int from : {roads[road].from, roads[road].to}) {
        const int to = OtherEnd(road, from);
        for (int index = 0; index < profile.lanes; ++index) {
            junctions[from].arms[ArmIndex(from, road)].lanesOut.push_back(lanes.size());
            junctions[to].arms[ArmIndex(to, road)].lanesIn.push_back(lanes.size());
            lanes.push_back({road, from, to, index, Offset(SpanFrom(from, road), (index + 0.5f) * profile.laneWidth)});
        }
    }
}

void RoadGraph::FinishJunction(int junction, float kerbHeight) {
    std::vector<Arm>& arms = junctions[junction].arms;
    const auto halfWidth = [&](const Arm& arm) { return roads[arm.road].profile.width / 2; };
    for (Arm& arm : arms) {
        const Polyline span = SpanFrom(junction, arm.road);
        const Pose stop = At(span, kStopLineSetback);
        arm.mouth = At(span, 0);
        arm.stopLineWidth = roads[arm.road].profile.lanes * roads[arm.road].profile.laneWidth;
        arm.stopLine = Within(stop, {-arm.stopLineWidth / 2, 0, 0}, 180);
        arm.signalPole = Within(stop, {-halfWidth(arm) - 1, kerbHeight, -1});
    }
    std::ranges::sort(arms, {}, [](const Arm& arm) { return Bearing(Ahead(arm.mouth)); });

    std::set<std::string> mainStreets;
    for (size_t i = 0; i < arms.size(); ++i) {
        Arm &arm = arms[i], &next = arms[(i + 1) % arms.size()];
        arm.corner =
            Fillet(Within(arm.mouth, {halfWidth(arm), 0, 0}, 180), Within(next.mouth, {-halfWidth(next), 0, 0}));
        for (Vec3 point : arm.corner)
            junctions[junction].size =
                std::max(junctions[junction].size, Distance(point, junctions[junction].position));
        arm.phase = roads[arm.road].street != roads[arms[0].road].street;
        if (roads[arm.road].roadClass != RoadClass::Street) mainStreets.insert(roads[arm.road].street);
        for (const Arm& out : arms)
            if (&out != &arm) AddTurns(arm, out);
    }
    junctions[junction].hasLights = mainStreets.size() > 1;
}

void RoadGraph::AddTurns(const Arm& in, const Arm& out) {
    const auto link = [&](Turn::Kind kind, int from, int to) {
        std::vector<int>& ways = lanes[from].turns;
        ways.insert(kind == Turn::Kind::Straight ? ways.begin() : ways.end(), turns.size());
        turns.push_back({kind, from, to,
                         Fillet({lanes[from].points.back(), in.mouth.rotation * Yaw(180)},
                                {lanes[to].points.front(), out.mouth.rotation})});
    };
    if (roads[in.road].street == roads[out.road].street)
        for (size_t i = 0; i < in.lanesIn.size(); ++i) link(Turn::Kind::Straight, in.lanesIn[i], out.lanesOut[i]);
    else if (SignedAngle(-Ahead(in.mouth), Ahead(out.mouth), kUp) > 0)
        link(Turn::Kind::Right, in.lanesIn.back(), out.lanesOut.back());
    else
        link(Turn::Kind::Left, in.lanesIn.front(), out.lanesOut.front());
}

void RoadGraph::TraceBlocks() {
    std::set<std::pair<int, int>> walked;
    for (const Lane& start : lanes) {
        // Taking every right turn goes round one block.
        Polyline kerb;
        for (int junction = start.from, road = start.road; walked.insert({junction, road}).second;) {
            Extend(kerb, Offset(SpanFrom(junction, road), roads[road].profile.width / 2));
            junction = OtherEnd(road, junction);
            const std::vector<Arm>& arms = junctions[junction].arms;
            const Arm& right = arms[(ArmIndex(junction, road) + arms.size() - 1) % arms.size()];
            Extend(kerb, Reversed(right.corner));
            road = right.road;
        }
        if (kerb.empty()) continue;
        kerb.back() = kerb.front();
        (Area(kerb) > 0 ? blocks.emplace_back() : outerKerb) = kerb;
    }
}

size_t RoadGraph::ArmIndex(int junction, int road) const {
    const std::vector<Arm>& arms = junctions[junction].arms;
    return std::ranges::find(arms, road, &Arm::road) - arms.begin();
}

Polyline RoadGraph::SpanFrom(int junction, int road) const {
    return roads[road].from == junction ? roads[road].span : Reversed(roads[road].span);
}
