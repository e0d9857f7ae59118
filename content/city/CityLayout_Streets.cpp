/*
 * Checks the streets as a network, in two stages. The first works on the plan's points alone: it
 * splits the streets into stretches at shared points, numbers the junctions, and refuses closed
 * loops and pieces that are cut off. Only then is a RoadGraph built, and its curved roads are
 * tested for narrow junctions, short roads and roads that come too near each other. Each stage
 * returns at its first failure, and names a street and mostly one of its points for the message.
 */
#include <map>
#include <numeric>

#include "content/city/CityLayout.h"
#include "content/city/RoadGraph.h"

using namespace Polylines;

namespace {

/// The roads between the junctions of the layout, as the road graph splits its streets, before any is built.
struct Stretch {
    // The stretch takes in both `from` and `to`, and the next one on the same street starts at
    // this one's `to`.
    size_t street, from, to;  ///< points
    // Numbered by CheckStreets in the order it meets them; they are not used as places in the
    // graph's list of junctions.
    int ends[2];              ///< junctions
};

/// Joins junctions into the pieces of the network that they belong to.
struct Pieces {
    // Each junction starts as its own parent, which makes it a piece by itself.
    explicit Pieces(size_t count) : parent(count) { std::iota(parent.begin(), parent.end(), 0); }
    // Climbs to the junction that stands for the whole piece, and hangs each one it passes on its
    // grandparent, so that later climbs are shorter. With parents 0 to 1 to 2 to 3, Of(0) steps to
    // 2, then 3, and leaves 0 hanging on 2.
    size_t Of(size_t junction) {
        while (parent[junction] != junction) junction = parent[junction] = parent[parent[junction]];
        return junction;
    }
    // Links the two tops, not `a` and `b` themselves, so whole pieces merge. Joining a piece to
    // itself changes nothing.
    void Join(size_t a, size_t b) { parent[Of(a)] = Of(b); }
    std::vector<size_t> parent;
};

// Prints a place in full, as the layout gives it, so that it can be searched for there. The other
// overload rounds to whole metres, for places worked out along a curve.
std::string Place(Vec2 place) { return fmt::format("({}, {})", place.x, place.y); }
std::string Place(Vec3 place) { return fmt::format("({:.0f}, {:.0f})", place.x, place.z); }

}  // namespace

Status CityLayout::CheckStreets() const {
    const auto less = [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
    // The streets that give each point, matched by exact coordinates. Streets are visited in
    // order, so comparing with the last entry is enough to list each once, and a street that meets
    // only itself at a point makes no junction there.
    std::map<Vec2, std::vector<size_t>, decltype(less)> passing(less);
    for (size_t i = 0; i < streets.size(); ++i)
        for (Vec2 point : streets[i].points)
            if (std::vector<size_t>& by = passing[point]; by.empty() || by.back() != i) by.push_back(i);
    std::map<Vec2, int, decltype(less)> junctions(less);
    // The size is read before the point goes in, so new junctions are numbered 0, 1, 2 and so on,
    // and a known one keeps its number.
    const auto junctionAt = [&](Vec2 point) { return junctions.try_emplace(point, junctions.size()).first->second; };

    std::vector<Stretch> stretches;
    for (size_t i = 0; i < streets.size(); ++i) {
        const std::vector<Vec2>& points = streets[i].points;
        // Cuts a street at its last point and wherever another street shares one: five points with
        // the third shared give 0 to 2 and 2 to 4. A street's own ends count as junctions even
        // when nothing else meets them.
        for (size_t from = 0, to = 1; to < points.size(); ++to)
            if (to + 1 == points.size() || passing[points[to]].size() > 1) {
                stretches.push_back({i, from, to, {junctionAt(points[from]), junctionAt(points[to])}});
                from = to;
            }
    }
    // A street through A, B, C and back to A, with neither B nor C shared, is one stretch from A
    // to A and fails here.
    for (const Stretch& stretch : stretches)
        if (stretch.ends[0] == stretch.ends[1])
            return Fail(
                "'streets.{}': a loop from {} back to it that meets no other street on the way; a loop passes two "
                "points at least that other streets share",
                stretch.street, Place(streets[stretch.street].points[stretch.from]));

    // One network, so that traffic, the police and every route reach every street.
    Pieces pieces(junctions.size());
    for (const Stretch& stretch : stretches) pieces.Join(stretch.ends[0], stretch.ends[1]);
    // Counts stretches, not whole streets, by the top of their piece. It has to wait until all are
    // joined, since a top can change with each join.
    std::map<size_t, size_t> streetsOf;
    for (const Stretch& stretch : stretches) ++streetsOf[pieces.Of(stretch.ends[0])];
    // The piece with the most stretches is taken as the city, so that the error names the small
    // piece that is cut off. There must be a stretch by now, as the result is read without a test
    // for none.
    const size_t network = std::ranges::max_element(streetsOf, {}, &std::pair<const size_t, size_t>::second)->first;
    for (const Stretch& stretch : stretches)
        if (pieces.Of(stretch.ends[0]) != network)
            return Fail(
                "'streets.{}': {} to {} is joined to none of the streets of 'streets.{}'; each street is reached from "
                "every other, through points that two of them share",
                stretch.street, Place(streets[stretch.street].points[stretch.from]),
                Place(streets[stretch.street].points[stretch.to]),
                std::ranges::find_if(stretches, [&](const Stretch& s) {
                    return pieces.Of(s.ends[0]) == network;
                })->street);

    const RoadGraph graph(*this);
    // Finds which of the street's points, within this road's part of it, an error should name. The
    // earlier one wins a tie.
    const auto nearestPoint = [&](const RoadGraph::Road& road, Vec3 place) {
        size_t nearest = road.point[0];
        for (size_t i = road.point[0]; i <= road.point[1]; ++i)
            if (Distance(OnGround(streets[road.streetIndex].points[i]), place) <
                Distance(OnGround(streets[road.streetIndex].points[nearest]), place))
                nearest = i;
        return nearest;
    };

    // The arms of a junction part widely enough for their kerbs to turn round a corner between them, as the roads
    // leave its middle: where they part too narrowly, the corners would take more than the roads.
    const auto leaving = [&](int junction, const RoadGraph::Arm& arm) {
        // A road that ends at the junction is reversed first, so that the bearing is always the
        // one it leaves by: a road that comes in heading north leaves to the south.
        const RoadGraph::Road& road = graph.roads[arm.road];
        return Bearing(Ahead(At(road.from == junction ? road.centreLine : Reversed(road.centreLine), 0)));
    };
    for (const RoadGraph::Junction& junction : graph.junctions) {
        // The junction's index comes from its address, so the loop has to hold a reference into
        // the list and not a copy.
        const int at = &junction - graph.junctions.data();
        for (const RoadGraph::Arm& arm : junction.arms)
            for (const RoadGraph::Arm& next : junction.arms) {
                // Stops at the arm itself, so each pair is compared once and no arm with itself.
                if (&next == &arm) break;
                // Roads that leave at 40 and 62 degrees part by 22 and are refused; at exactly 30
                // they pass.
                const float angle = std::abs(AngleDifference(leaving(at, arm), leaving(at, next)));
                if (angle >= kNarrowestJunction) continue;
                // The later street is named, as the one just added.
                const RoadGraph::Road &a = graph.roads[arm.road], &b = graph.roads[next.road];
                const RoadGraph::Road &road = a.streetIndex >= b.streetIndex ? a : b, &other = &road == &a ? b : a;
                return Fail(
                    "'streets.{}.points.{}': {} is a junction where its road parts from that of 'streets.{}' ({}) at "
                    "{:.1f} degrees; the roads of a junction part at {} degrees at least",
                    road.streetIndex, road.from == at ? road.point[0] : road.point[1], Place(junction.position),
                    other.streetIndex, other.street, angle, kNarrowestJunction);
            }
    }

    // Traffic turns off in the last stretch of a road, and a road shorter than that leaves no room to.
    for (const RoadGraph::Road& road : graph.roads)
        if (const float length =
                NearestAlong(road.centreLine, road.span.back()) - NearestAlong(road.centreLine, road.span.front());
            length < kShortestRoad)
            return Fail(
                "'streets.{}.points.{}': {} to {} leaves {:.0f} m of road between the junctions' corners; a road runs "
                "{} m at least between them",
                road.streetIndex, road.point[1], Place(streets[road.streetIndex].points[road.point[0]]),
                Place(streets[road.streetIndex].points[road.point[1]]), std::max(length, 0.f), kShortestRoad);

    // Roads that meet at no junction keep their kerbs and pavements apart; a dead end, its turning circle.
    struct Sample {
        Vec3 place;
        float reach;  ///< m from the line to the outside of the pavement
        // Distance from the road's start, used when a road is compared with itself. Samples 2 m
        // apart would always clash, so with a reach of 9.5 m each, those less than 38 m apart
        // along the road are skipped.
        float along;
    };
    // Filled completely before the comparison below, which keeps pointers to single samples.
    std::vector<std::vector<Sample>> samples(graph.roads.size());
    std::vector<std::pair<Vec3, Vec3>> boxes;
    for (size_t i = 0; i < graph.roads.size(); ++i) {
        const RoadGraph::Road& road = graph.roads[i];
        const Polyline line = Resampled(road.centreLine, 2);
        for (size_t k = 0; k < line.size(); ++k)
            samples[i].push_back({line[k], road.profile.width / 2 + pavementWidth, 2.f * k});
        // A junction with one arm is a dead end. It gets one more sample, as wide as its turning
        // circle and the pavement round it.
        for (int end : {road.from, road.to})
            if (graph.junctions[end].arms.size() == 1)
                samples[i].push_back({graph.junctions[end].position,
                                      RoadGraph::TurningCircle(road.profile.width) + pavementWidth,
                                      end == road.from ? 0 : LengthOf(road.centreLine)});
        Vec3 low = line.front(), high = line.front();
        for (const Sample& sample : samples[i]) {
            low = glm::min(low, sample.place - Vec3(sample.reach)),
            high = glm::max(high, sample.place + Vec3(sample.reach));
        }
        boxes.emplace_back(low, high);
    }
    // Rules out pairs of roads cheaply. The boxes already include each sample's reach, so roads
    // whose boxes lie apart cannot come too near.
    const auto overlap = [&](size_t a, size_t b) {
        return boxes[a].first.x <= boxes[b].second.x && boxes[b].first.x <= boxes[a].second.x &&
               boxes[a].first.z <= boxes[b].second.z && boxes[b].first.z <= boxes[a].second.z;
    };
    // Takes in j = i, so that a road which curves back on itself is found too.
    for (size_t i = 0; i < graph.roads.size(); ++i)
        for (size_t j = 0; j <= i; ++j) {
            if (!overlap(i, j)) continue;
            const RoadGraph::Road &road = graph.roads[i], &other = graph.roads[j];
            // Junctions that both roads end at, where they are bound to come together. A road
            // compared with itself shares both its ends.
            std::vector<const RoadGraph::Junction*> shared;
            for (int end : {road.from, road.to})
                if (end == other.from || end == other.to) shared.push_back(&graph.junctions[end]);
            // The nearest of their places that come too near, so that the error tells how far off it is.
            const Sample *worst = nullptr, *worstNear = nullptr;
            // Starting from 0 lets roads pass whose pavements just touch.
            float most = 0;
            for (const Sample& sample : samples[i])
                for (const Sample& near : samples[j]) {
                    const float within = sample.reach + near.reach - Distance(sample.place, near.place);
                    if (within <= most) continue;
                    // Along one road, only its far stretches, which a curve brings back, are kept apart.
                    if (i == j && std::abs(sample.along - near.along) < 2 * (sample.reach + near.reach)) continue;
                    const auto nearJunction = [&](const RoadGraph::Junction* junction) {
                        // The clear distance grows with the junction's size and both reaches, and
                        // it is enough for one of the two samples to lie within it.
                        const float clear = junction->size + sample.reach + near.reach;
                        return Distance(sample.place, junction->position) < clear ||
                               Distance(near.place, junction->position) < clear;
                    };
                    // Only a shared junction excuses a pair: a road that passes close to a
                    // junction it does not join is still refused.
                    if (std::ranges::any_of(shared, nearJunction)) continue;
                    worst = &sample, worstNear = &near, most = within;
                }
            if (!worst) continue;
            const size_t point = nearestPoint(road, worst->place);
            return Fail(
                "'streets.{}.points.{}': {} passes {:.1f} m from the line of 'streets.{}' ({}) near {}, which it meets "
                "at no junction; streets meet at points that both give, and elsewhere keep their roads and pavements "
                "apart, {:.1f} m here between their lines (a dead end's turning circle reaches {:.0f} m round its "
                "last point)",
                road.streetIndex, point, Place(streets[road.streetIndex].points[point]),
                Distance(worst->place, worstNear->place), other.streetIndex, other.street,
                Place((worst->place + worstNear->place) / 2.f), worst->reach + worstNear->reach,
                RoadGraph::TurningCircle(road.profile.width));
        }
    return {};
}
