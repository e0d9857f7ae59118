/*
 * Builds the whole road graph from a city layout, inside the constructor. Streets are cut into
 * roads at the points they share, roads are shortened to leave room for round corners, lanes are
 * laid along what remains, and junctions then get their kerbs, turns and lights. Last, the kerbs
 * are walked to find the outlines of the blocks. The steps share the member lists and name records
 * by index, so roads, lanes, turns and junctions are only appended, while a junction's arms get
 * sorted and are looked up by road.
 */
#include "content/city/RoadGraph.h"

#include <set>

#include "content/kit/Once.h"
#include "engine/storage/Resources.h"

using namespace Polylines;

namespace {

// Points must match exactly to count as shared. A street counts once however often it passes the
// point, so the closing point of a loop is no junction by itself.
bool IsJunction(const CityLayout& layout, Vec2 point) {
    const auto passes = [&](const CityLayout::Street& street) { return std::ranges::count(street.points, point) > 0; };
    return std::ranges::count_if(layout.streets, passes) > 1;
}

/// Of the kerb between two roads of a junction, beyond which a fillet would turn the wrong way.
constexpr float kWidestCorner = 190;  // degrees

/// Round `centre`, from one point to another the way that passes `via`.
Polyline Arc(Vec3 centre, float radius, Vec3 from, Vec3 to, Vec3 via) {
    constexpr float kStep = 15;  // degrees
    const auto bearing = [&](Vec3 point) { return Bearing(point - centre); };
    // The clockwise way round. If `via` lies beyond `to` on it, the arc runs anticlockwise
    // instead: from 0 to 90 degrees via 180 gives a sweep of 90 - 360 = -270, in 18 steps.
    float sweep = Wrap(bearing(to) - bearing(from), 360);
    if (Wrap(bearing(via) - bearing(from), 360) > sweep) sweep -= 360;
    const int steps = std::max(static_cast<int>(std::ceil(std::abs(sweep) / kStep)), 2);
    Polyline arc{from};
    for (int i = 1; i < steps; ++i) {
        const float radians = (bearing(from) + sweep * i / steps) * kDegToRad;
        arc.push_back(centre + Vec3(std::sin(radians), 0, std::cos(radians)) * radius);
    }
    // Both ends are kept as given rather than computed, so they join their neighbours exactly even
    // if they lie a little off the radius.
    arc.push_back(to);
    return arc;
}

/// From one pose to another beside it, facing the same way, in a smooth curve.
Polyline Swerve(const Pose& from, const Pose& to) {
    constexpr int kSteps = 10;
    const float reach = Distance(from.position, to.position) / 3;
    // Control points of a cubic Bézier curve. `b` and `c` lie straight ahead of the start and
    // straight behind the end, which makes the curve leave and arrive along the poses.
    const Vec3 a = from.position, b = a + Ahead(from) * reach, d = to.position, c = d - Ahead(to) * reach;
    Polyline line;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps, u = 1 - t;
        line.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
    return line;
}

/// How far from a junction's middle a road must end to leave a round corner with a neighbour `angle` degrees away.
float Setback(float halfWidth, float otherHalfWidth, float angle, float cornerRadius) {
    const float radians = angle * kDegToRad;
    // Nearly straight on, as at a bend where a street is renamed: room for the corner alone, or the kerbs would cross.
    if (angle > 150) return cornerRadius / std::tan(radians / 2);
    // The first term is where the two kerbs cross, the second the length a corner of that radius
    // takes up from there. Half widths of 6 and 4 at 90 degrees with a radius of 5 give 4 + 5 = 9.
    return (otherHalfWidth + halfWidth * std::cos(radians)) / std::sin(radians) + cornerRadius / std::tan(radians / 2);
}

}  // namespace

const RoadGraph& RoadGraph::OfCity() {
    // Made anew for a layout changed by --set.
    return Once(std::to_string(Resources::Revision("CityLayout")), [] { return RoadGraph(CityLayout::Get()); });
}

// The order matters: trimming compares all arms of a junction, lanes follow the trimmed spans,
// turns join lanes of several roads, and the blocks need arms in clockwise order with their
// corners.
RoadGraph::RoadGraph(const CityLayout& layout) {
    for (int street = 0; street < std::ssize(layout.streets); ++street) AddStreet(layout, street);
    TrimRoads(layout.cornerRadius);
    for (int road = 0; road < std::ssize(roads); ++road) AddLanes(road);
    for (int junction = 0; junction < std::ssize(junctions); ++junction) FinishJunction(junction, layout.kerbHeight);
    TraceBlocks();
}

void RoadGraph::AddStreet(const CityLayout& layout, int index) {
    const CityLayout::Street& street = layout.streets[index];
    // Streets that share a point get the same junction, whichever is added first. A loop's last
    // point finds the junction of its first, which closes the ring.
    const auto junctionAt = [&](Vec3 point) {
        const int index = std::ranges::find(junctions, point, &Junction::position) - junctions.begin();
        if (index == std::ssize(junctions)) junctions.push_back({point});
        return index;
    };
    Polyline points, line;
    for (Vec2 point : street.points) points.push_back(OnGround(point));
    int from = junctionAt(points.front());
    size_t fromPoint = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        Extend(line, CurveSpan(points, i - 1));
        // The last point ends a road even if no other street passes there, which makes a dead end.
        // Of four points with only the third shared, the roads run from point 0 to 2 and from 2 to
        // 3.
        if (i + 1 < points.size() && !IsJunction(layout, street.points[i])) continue;
        const int to = junctionAt(points[i]), road = roads.size();
        roads.push_back({street.name,
                         index,
                         {fromPoint, i},
                         street.roadClass,
                         layout.profiles[static_cast<int>(street.roadClass)],
                         from,
                         to,
                         Simplified(line)});
        // For now the mouths lie in the middle of the junction, and just their directions count,
        // for the angles in TrimRoads. FinishJunction moves them to the junction's edge.
        junctions[from].arms.push_back({road, At(line, 0)});
        junctions[to].arms.push_back({road, At(Reversed(line), 0)});
        line.clear();
        from = to, fromPoint = i;
    }
}

void RoadGraph::TrimRoads(float cornerRadius) {
    // How much to cut from a road at one end: enough for the most demanding of its neighbours
    // there. At a dead end of a road 12 wide, the circle's radius is 12 and the cut is the root of
    // 144 - 36, about 10.4.
    const auto setback = [&](int junction, int road) {
        const std::vector<Arm>& arms = junctions[junction].arms;
        // Where the kerbs meet the turning circle.
        if (arms.size() == 1)
            return std::sqrt(Square(TurningCircle(roads[road].profile.width)) - Square(roads[road].profile.width / 2));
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
        // The centre line stays whole, as route lengths are measured on it. A road has to be
        // longer than its two cuts together to keep a span.
        road.span = Slice(road.centreLine, setback(road.from, i), LengthOf(road.centreLine) - setback(road.to, i));
    }
}

void RoadGraph::AddLanes(int road) {
    const CityLayout::Profile& profile = roads[road].profile;
    for (int from : {roads[road].from, roads[road].to}) {
        const int to = OtherEnd(road, from);
        // Counting from the centre line puts `lanesIn` and `lanesOut` in that order too: `front()`
        // is the innermost lane and `back()` the one at the kerb. AddTurns relies on this.
        for (int index = 0; index < profile.lanes; ++index) {
            junctions[from].arms[ArmIndex(from, road)].lanesOut.push_back(lanes.size());
            junctions[to].arms[ArmIndex(to, road)].lanesIn.push_back(lanes.size());
            // The span runs in driving order, so its right is the side this traffic keeps to. With
            // lanes 3.5 wide, the first runs 1.75 from the centre line and the second 5.25.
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
        // `stop` faces away from the junction, so arriving traffic is on its left, hence the
        // negative offset and the half turn.
        arm.stopLine = Within(stop, {-arm.stopLineWidth / 2, 0, 0}, 180);
        // Beyond the same kerb by 1 m and 1 m nearer the junction than the stop line. It keeps the
        // outward direction, towards the drivers.
        arm.signalPole = Within(stop, {-halfWidth(arm) - 1, kerbHeight, -1});
    }
    // From here on the next arm in the list is the next one clockwise, which the corners below and
    // TraceBlocks depend on. Positions of arms noted earlier no longer hold.
    std::ranges::sort(arms, {}, [](const Arm& arm) { return Bearing(Ahead(arm.mouth)); });

    std::set<std::string> mainStreets;
    for (size_t i = 0; i < arms.size(); ++i) {
        Arm &arm = arms[i], &next = arms[(i + 1) % arms.size()];
        const Vec3 position = junctions[junction].position;
        // With a single arm the corner is the turning circle itself, from the road's right kerb
        // round the far side to its left one.
        if (arms.size() == 1)
            arm.corner =
                Arc(position, TurningCircle(roads[arm.road].profile.width), arm.mouth.ToWorld({halfWidth(arm), 0, 0}),
                    arm.mouth.ToWorld({-halfWidth(arm), 0, 0}), position - Ahead(arm.mouth));
        else if (const float gap = Wrap(Bearing(Ahead(next.mouth)) - Bearing(Ahead(arm.mouth)), 360);
                 gap > kWidestCorner) {
            // Round the outside of a bend, where a street goes on under another name.
            const Vec3 from = arm.mouth.ToWorld({halfWidth(arm), 0, 0}),
                       to = next.mouth.ToWorld({-halfWidth(next), 0, 0});
            // Halfway through the gap, so that the arc takes the outside: a gap of 200 degrees
            // after bearing 100 is passed at bearing 200.
            const float bisector = (Bearing(Ahead(arm.mouth)) + gap / 2) * kDegToRad;
            arm.corner = Arc(position, std::max(Distance(from, position), Distance(to, position)), from, to,
                             position + Vec3(std::sin(bisector), 0, std::cos(bisector)));
        } else {
            // In along this arm's right kerb and out along the left kerb of the next.
            arm.corner =
                Fillet(Within(arm.mouth, {halfWidth(arm), 0, 0}, 180), Within(next.mouth, {-halfWidth(next), 0, 0}));
        }
        for (Vec3 point : arm.corner)
            junctions[junction].size =
                std::max(junctions[junction].size, Distance(point, junctions[junction].position));
        // Arms of the first arm's street get 0 and those of all other streets 1, so both sides of
        // a street have green together.
        arm.phase = roads[arm.road].street != roads[arms[0].road].street;
        if (roads[arm.road].roadClass != RoadClass::Street) mainStreets.insert(roads[arm.road].street);
        for (const Arm& out : arms)
            if (&out != &arm) AddTurns(arm, out);
    }
    // Has to follow the loop over all arms, since it fills in only for lanes that are still
    // without a turn.
    AddWaysOn(junction);
    // Streets are counted by name, so the two arms of one main street crossing a minor one bring
    // no lights.
    junctions[junction].hasLights = mainStreets.size() > 1;
}

void RoadGraph::Link(Turn::Kind kind, const Arm& in, int from, const Arm& out, int to) {
    std::vector<int>& ways = lanes[from].turns;
    // The index of the turn appended below. Putting a straight one in front keeps the promise that
    // straight on comes first.
    ways.insert(kind == Turn::Kind::Straight ? ways.begin() : ways.end(), turns.size());
    // Directions come from the arms' mouths, turned inwards for the lane that ends here.
    const Pose leaving{lanes[from].points.back(), in.mouth.rotation * Yaw(180)},
        arriving{lanes[to].points.front(), out.mouth.rotation};
    turns.push_back(
        {kind, from, to,
         kind == Turn::Kind::Round ? TurnRound(lanes[from].to, leaving, arriving) : Fillet(leaving, arriving)});
}

// Straight on, surplus lanes merge into the one at the kerb: three lanes into two go 0 to 0, 1 to
// 1 and 2 to 1. Right turns join the kerb lanes and left turns the innermost, so turning paths
// keep to their own side. Each road needs at least one lane each way.
void RoadGraph::AddTurns(const Arm& in, const Arm& out) {
    const auto link = [&](Turn::Kind kind, int from, int to) { Link(kind, in, from, out, to); };
    // A street may take more lanes on than it brings in, where its class changes.
    if (roads[in.road].street == roads[out.road].street)
        for (size_t i = 0; i < in.lanesIn.size(); ++i)
            link(Turn::Kind::Straight, in.lanesIn[i], out.lanesOut[std::min(i, out.lanesOut.size() - 1)]);
    else if (SignedAngle(-Ahead(in.mouth), Ahead(out.mouth), kUp) > 0)
        link(Turn::Kind::Right, in.lanesIn.back(), out.lanesOut.back());
    else
        link(Turn::Kind::Left, in.lanesIn.front(), out.lanesOut.front());
}

void RoadGraph::AddWaysOn(int junction) {
    const std::vector<Arm>& arms = junctions[junction].arms;
    for (const Arm& in : arms)
        for (size_t i = 0; i < in.lanesIn.size(); ++i) {
            if (!lanes[in.lanesIn[i]].turns.empty()) continue;
            if (arms.size() == 1) {
                Link(Turn::Kind::Round, in, in.lanesIn[i], in, in.lanesOut[std::min(i, in.lanesOut.size() - 1)]);
                continue;
            }
            // A lane between the left and the right turn of a road that ends at other streets goes on as ahead.
            const Arm* ahead = nullptr;
            // The largest dot product with the driving direction marks the arm that needs the
            // least turning.
            for (const Arm& out : arms)
                if (&out != &in &&
                    (!ahead || Dot(Ahead(out.mouth), -Ahead(in.mouth)) > Dot(Ahead(ahead->mouth), -Ahead(in.mouth))))
                    ahead = &out;
            const Turn::Kind kind = roads[in.road].street == roads[ahead->road].street            ? Turn::Kind::Straight
                                    : SignedAngle(-Ahead(in.mouth), Ahead(ahead->mouth), kUp) > 0 ? Turn::Kind::Right
                                                                                                  : Turn::Kind::Left;
            Link(kind, in, in.lanesIn[i], *ahead, ahead->lanesOut[std::min(i, ahead->lanesOut.size() - 1)]);
        }
}

Polyline RoadGraph::TurnRound(int junction, const Pose& in, const Pose& out) const {
    const Junction& at = junctions[junction];
    // Keeps half the turning room clear of the kerb: a road 12 wide has a circle of 12, driven at
    // 9.
    const float radius = at.arms.size() == 1 ? TurningCircle(roads[at.arms[0].road].profile.width) - kTurningRoom / 2
                                             : std::max(at.size - kTurningRoom / 2, kTurningRoom);
    const Vec3 heading = Ahead(in), right = Cross(kUp, heading);
    // Right of the middle, beyond it, then left of it: an anticlockwise half circle, as traffic
    // that keeps right arrives on the right and leaves on the left.
    const Pose first{at.position + right * radius, in.rotation}, far{at.position + heading * radius, LookAlong(-right)},
        last{at.position - right * radius, LookAlong(-heading)};
    Polyline way = Swerve(in, first);
    Extend(way, Fillet(first, far));
    Extend(way, Fillet(far, last));
    Extend(way, Swerve(last, out));
    return way;
}

void RoadGraph::TraceBlocks() {
    // Stretches already followed, as the junction left and the road taken. Each direction of a
    // road has one kerb on its right, so it belongs to one loop.
    std::set<std::pair<int, int>> walked;
    for (const Lane& start : lanes) {
        // Taking every right turn goes round one block.
        Polyline kerb;
        for (int junction = start.from, road = start.road; walked.insert({junction, road}).second;) {
            Extend(kerb, Offset(SpanFrom(junction, road), roads[road].profile.width / 2));
            junction = OtherEnd(road, junction);
            const std::vector<Arm>& arms = junctions[junction].arms;
            // Arms run clockwise, so the road to the right of an arriving driver is the one
            // before. Adding the size first keeps the unsigned index from going below zero. At a
            // dead end this is the same road, and the walk goes back along its other side.
            const Arm& right = arms[(ArmIndex(junction, road) + arms.size() - 1) % arms.size()];
            // A corner runs clockwise from its own arm to the next, against the direction of this
            // walk.
            Extend(kerb, Reversed(right.corner));
            road = right.road;
        }
        // Another lane has already walked this stretch, such as a second lane in the same
        // direction.
        if (kerb.empty()) continue;
        // Closes the loop exactly, whatever rounding left between its ends. The walk round the
        // outside of the city runs anticlockwise, and its area tells it from the blocks. One such
        // loop is kept, so the roads should form one connected net.
        kerb.back() = kerb.front();
        (Area(kerb) > 0 ? blocks.emplace_back() : outerKerb) = kerb;
    }
}

// Gives the number of arms if the road does not meet the junction, so callers must pass one that
// does.
size_t RoadGraph::ArmIndex(int junction, int road) const {
    const std::vector<Arm>& arms = junctions[junction].arms;
    return std::ranges::find(arms, road, &Arm::road) - arms.begin();
}

Polyline RoadGraph::SpanFrom(int junction, int road) const {
    return roads[road].from == junction ? roads[road].span : Reversed(roads[road].span);
}
