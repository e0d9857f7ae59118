/*
 * Edits the street list in a copy of the assets and runs the content's start on it, to see which
 * networks are refused and which are built. A refused shape is judged by the error text that Start
 * returns. For an accepted one Start returns an empty text, after which CityLayout::Get() feeds a
 * RoadGraph whose lanes, turns, surface and routes are measured. Each case has its own TestWorld
 * and ShippedCopy, and the edit must be written to the file before Start reads it.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/city/CityLayout.h"
#include "content/city/RoadGraph.h"
#include "tests/content/RoadReach.h"
#include "tests/content/ShippedCopy.h"

using namespace testing;
using namespace Polylines;

namespace {

using Node = nlohmann::json;

/// The shipped streets, as the file holds them, and the index of one by its name.
struct Streets {
    // Copies the list, so it keeps the streets as they were before a case edits the file. The
    // parentheses matter: braces around a JSON value can wrap it in an array of one element.
    explicit Streets(const ShippedCopy& assets) : list(assets.Read("CityLayout").at("streets")) {}
    // Gives the first street of that name. The index also holds in an edited list, because the
    // cases only append streets or change them in place. An unknown name throws, which fails the
    // test instead of indexing past the end.
    size_t Of(const std::string& name) const {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].at("name") == name) return i;
        throw std::runtime_error("no street " + name);
    }
    Node list;
};

// A street to append to the list, with no roadClass given. Its points are [x, z] pairs.
Node Street(const Node& points) { return {{"name", "Elm Close"}, {"points", points}}; }

// Compares the directions of neighbouring segments. Segments of 1 cm or less are left out, since
// joined lines may repeat a point and such a segment has no direction to speak of. Fewer than
// three points give 0.
float SharpestBend(const Polyline& line) {
    float sharpest = 0;
    for (size_t i = 2; i < line.size(); ++i)
        if (Distance(line[i - 1], line[i - 2]) > 0.01f && Distance(line[i], line[i - 1]) > 0.01f)
            sharpest = std::max(sharpest, Angle(line[i - 1] - line[i - 2], line[i] - line[i - 1]));
    return sharpest;
}

/// Each shape of the network that the city cannot be built from, on the shipped layout, and what the start says: the
/// street, its point and why.
TEST(StreetNetwork, AShapeThatCannotBeBuiltIsRefusedNamingTheStreetThePointAndWhy) {
    // `change` edits a copy of the list, while `error` reads the unedited one. A list of N streets
    // has indices 0 to N - 1, so an appended street is named by list.size().
    const struct {
        const char* shape;
        std::function<void(Node& streets, const Streets& shipped)> change;
        std::function<std::string(const Streets& shipped)> error;
    } cases[] = {
        {"a loop joined to nothing",
         [](Node& streets, const Streets&) {
             streets.push_back(Street({{1150, 870}, {1170, 880}, {1160, 900}, {1150, 870}}));
         },
         [](const Streets& s) {
             return fmt::format("'streets.{}': a loop from (1150, 870) back to it that meets no other street",
                                s.list.size());
         }},
        {"a street joined to nothing, across another",
         [](Node& streets, const Streets&) {
             streets.push_back(Street({{1160, 1290}, {1160, 1380}}));
         },
         [](const Streets& s) {
             return fmt::format("'streets.{}': (1160, 1290) to (1160, 1380) is joined to none of the streets",
                                s.list.size());
         }},
        {"a crossing without a junction",
         [](Node& streets, const Streets&) {
             // Two thirds of the way along, at z 1190, this line is at x 1283.3, within a metre of
             // the place that the message names, but it has no point there to make a junction.
             streets.push_back(Street({{1210, 1070}, {1320, 1250}}));
         },
         [](const Streets& s) {
             return fmt::format(
                 "'streets.{}.points.1': (1320, 1250) passes 0.7 m from the line of 'streets.{}' "
                 "(Hill Avenue) near (1284, 1190), which it meets at no junction",
                 s.list.size(), s.Of("Hill Avenue"));
         }},
        {"an end 10 m off its junction",
         [](Node& streets, const Streets& s) {
             streets[s.Of("Canal Street")]["points"].back() = {1470, 830};
         },
         [](const Streets& s) {
             // Only the value of the last point was changed, not the number of points, so its
             // index can be taken from the unedited list.
             return fmt::format(
                 "'streets.{}.points.{}': (1470, 830) passes 0.5 m from the line of 'streets.{}' "
                 "(Ring Road)",
                 s.Of("Canal Street"), s.list[s.Of("Canal Street")]["points"].size() - 1, s.Of("Ring Road"));
         }},
        {"an end 12 m off its junction, beside the road",
         [](Node& streets, const Streets& s) {
             streets[s.Of("Depot Road")]["points"].back() = {1452, 682};
         },
         [](const Streets& s) {
             // The beginning of the message is enough, as the match below looks for a substring.
             return fmt::format("'streets.{}.points.{}': (1452, 682) passes 4.1 m", s.Of("Depot Road"),
                                s.list[s.Of("Depot Road")]["points"].size() - 1);
         }},
        {"roads that part too narrowly",
         [](Node& streets, const Streets&) {
             streets.push_back(Street({{1210, 1190}, {1160, 1380}}));
         },
         [](const Streets& s) {
             return fmt::format(
                 "'streets.{}.points.0': (1210, 1190) is a junction where its road parts from that of "
                 "'streets.{}' (Harbour Avenue) at 18.2 degrees; the roads of a junction part at 30 "
                 "degrees at least",
                 s.list.size(), s.Of("Harbour Avenue"));
         }},
        {"a road with no room between its junctions",
         [](Node& streets, const Streets&) {
             // The street is 46.1 m long, the root of 30 * 30 + 35 * 35. With 1 m left between
             // them, the corners of its two junctions take up some 45 m.
             streets.push_back(Street({{1090, 950}, {1120, 985}}));
         },
         [](const Streets& s) {
             return fmt::format(
                 "'streets.{}.points.1': (1090, 950) to (1120, 985) leaves 1 m of road between the "
                 "junctions' corners; a road runs 20 m at least",
                 s.list.size());
         }},
    };
    for (const auto& [shape, change, error] : cases) {
        TestWorld world;
        // Declared after the world and so destroyed before it; its destructor sets the asset
        // folder back for the next case.
        ShippedCopy assets;
        const Streets shipped(assets);
        Node streets = shipped.list;
        change(streets, shipped);
        assets.Change("CityLayout", "/streets", streets);
        EXPECT_THAT(assets.Start(), HasSubstr("assets/CityLayout.json: " + error(shipped))) << shape;
    }
}

/// Shapes that the city builds: a dead end, a street that goes on under another name at a bend, and one that goes on as
/// an avenue. Traffic reaches every road from every lane, the ground between the kerbs is laid once, and a route
/// turns round in the dead end.
TEST(StreetNetwork, ADeadEndAndAStreetRenamedOrWidenedAreBuiltAndDrivenThrough) {
    const struct {
        const char* shape;
        std::function<void(Node& streets, const Streets& shipped)> change;
    } cases[] = {
        {"a dead end",
         [](Node& streets, const Streets&) {
             streets.push_back(Street({{1090, 820}, {1150, 870}}));
         }},
        {"a street renamed at its bend",
         [](Node& streets, const Streets& s) {
             // Its second point is shared with no other street.
             Node& points = streets[s.Of("Depot Road")]["points"];
             // The tail has to be copied before the erase takes it away. The old street keeps
             // points 0 and 1 and the new one starts at point 1, so the two share the point that
             // joins them. `points` is not used after push_back, which may move the streets in
             // memory.
             const Node rest(points.begin() + 1, points.end());
             points.erase(points.begin() + 2, points.end());
             streets.push_back({{"name", "Depot Lane"}, {"points", rest}});
         }},
        {"a street that goes on as an avenue",
         [](Node& streets, const Streets& s) {
             Node& points = streets[s.Of("Canal Street")]["points"];
             // The same split, at point 4: the old street keeps points 0 to 4, and the avenue runs
             // on from point 4.
             const Node rest(points.begin() + 4, points.end());
             points.erase(points.begin() + 5, points.end());
             streets.push_back({{"name", "Canal Street"}, {"roadClass", "Avenue"}, {"points", rest}});
         }},
    };
    for (const auto& [shape, change] : cases) {
        TestWorld world;
        ShippedCopy assets;
        const Streets shipped(assets);
        Node streets = shipped.list;
        change(streets, shipped);
        assets.Change("CityLayout", "/streets", streets);
        // Stops here on an error, since the layout read next would not be the edited one.
        ASSERT_EQ(assets.Start(), "") << shape;
        const RoadGraph graph(CityLayout::Get());
        ExpectEveryRoadReachedBothWays(graph, shape);

        const Shared<Mesh> surface = graph.Surface();
        // The triangles and the blocks together should fill the outer kerb. Ground laid twice
        // makes the sum too large and a gap makes it too small. A double keeps the small triangles
        // from being rounded away as the sum grows.
        double area = 0;
        for (size_t i = 0; i < surface->indices.size(); i += 3) {
            const auto corner = [&](size_t n) { return surface->positions[surface->indices[i + n]]; };
            // Area is signed, so a triangle wound the wrong way comes out negative; one without
            // area is allowed.
            const float triangle = Area({corner(0), corner(1), corner(2)});
            EXPECT_GE(triangle, 0) << shape << " at " << corner(0).x << ", " << corner(0).z << " " << corner(1).x
                                   << ", " << corner(1).z << " " << corner(2).x << ", " << corner(2).z;
            area += triangle;
        }
        for (const Polyline& block : graph.blocks) area += Area(block);
        // The outer kerb is wound the other way from the blocks, hence the minus.
        EXPECT_NEAR(area, -Area(graph.outerKerb), 5) << shape;
    }
}

TEST(StreetNetwork, TrafficAndRoutesTurnRoundInADeadEndsCircleWithoutLeavingIt) {
    TestWorld world;
    ShippedCopy assets;
    Node streets = Streets(assets).list;
    streets.push_back(Street({{1090, 820}, {1150, 870}}));
    assets.Change("CityLayout", "/streets", streets);
    ASSERT_EQ(assets.Start(), "");
    const RoadGraph graph(CityLayout::Get());
    const Vec3 end{1150, 0, 870};
    const int deadEnd = graph.JunctionNear(end);
    // Both a check that the end stayed a dead end and the condition for reading arms[0] below.
    ASSERT_EQ(graph.junctions[deadEnd].arms.size(), 1u);
    const float circle = RoadGraph::TurningCircle(graph.roads[graph.junctions[deadEnd].arms[0].road].profile.width);

    int rounds = 0;
    for (const RoadGraph::Turn& turn : graph.turns) {
        if (turn.kind != RoadGraph::Turn::Kind::Round) continue;
        ++rounds;
        // Checked for the round turns of the whole graph, so one at another junction fails here.
        EXPECT_EQ(graph.lanes[turn.from].to, deadEnd);
        EXPECT_EQ(graph.lanes[turn.to].road, graph.lanes[turn.from].road);
        // A metre clear of the kerb, in the circle or on the road before it.
        const RoadGraph::Road& road = graph.roads[graph.lanes[turn.from].road];
        // The circle is used as a radius about the street's end. A point may lie outside it only
        // while it is over the road, less than half the width minus a metre from the centre line.
        for (Vec3 point : turn.points)
            EXPECT_TRUE(Distance(point, end) < circle - 1 ||
                        DistanceTo(road.centreLine, point) < road.profile.width / 2 - 1)
                << point.x << ", " << point.z;
        // The lane in, the turn and the lane out are measured as one line, so that a kink where
        // they join counts too.
        Polyline way = graph.lanes[turn.from].points;
        Extend(way, turn.points);
        Extend(way, graph.lanes[turn.to].points);
        EXPECT_LT(SharpestBend(way), 30);
    }
    // With the checks above, as many round turns as there are lanes into the dead end, and none
    // elsewhere.
    EXPECT_EQ(rounds, graph.junctions[deadEnd].arms[0].lanesIn.size());

    // In from the junction, round the circle and on to the next junction along Foundry Street.
    const Polyline route =
        graph.Route({graph.JunctionNear({1090, 0, 820}), deadEnd, graph.JunctionNear({1090, 0, 950})});
    // Has to come first: std::min and the comparisons in SharpestBend pass over a NaN without a
    // trace, so a broken route could meet the limits below.
    ASSERT_TRUE(std::ranges::all_of(route, [](Vec3 point) { return IsFinite(point); }));
    float nearest = INFINITY;
    for (Vec3 point : route) nearest = std::min(nearest, Distance(point, end));
    // The route really goes into the circle and does not turn back on the road before it.
    EXPECT_LT(nearest, circle);
    EXPECT_LT(SharpestBend(route), 30);
}

}  // namespace
