/*
 * Walks a point, in place of a car, along the navigation agent's own paths between the city's
 * junctions, and compares the way it takes with the road graph's route along the centre lines.
 */
#include <gmock/gmock.h>

#include "content/city/City.h"
#include "content/city/RoadGraph.h"
#include "engine/core/Text.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavGround.h"
#include "tests/kit/TestWorld.h"

TEST(CityNavigation, ADriverReachesEveryJunctionByAShortWayThatStaysOnTheRoad) {
    TestWorld world;
    RegisterCity();
    const RoadGraph& city = RoadGraph::OfCity();
    SceneObject::Create("Ground").Add<NavGround>().mesh = std::make_shared<NavMesh>(*city.Surface());
    NavAgent& agent = SceneObject::Create("Agent").Add<NavAgent>();
    const int count = static_cast<int>(city.junctions.size());
    for (int goal = 0; goal < count; ++goal) {
        // The start lies half the list away from the goal: of 10 junctions, goal 7 is reached from
        // 2.
        const int start = (goal + count / 2) % count;
        const Polyline route = city.Route({start, goal});
        float byCentreLines = 0, driven = 0;
        for (size_t i = 1; i < route.size(); ++i) byCentreLines += Distance(route[i - 1], route[i]);

        Vec3 car = route.front();
        agent.SetDestination(route.back());
        // Giving up at twice the route's length ends the loop for a car that circles, which then
        // fails the check of 1.1 times below.
        for (; Distance(car, route.back()) > 3 && driven < 2 * byCentreLines; driven += 2) {
            agent.SetPosition(car);
            ASSERT_TRUE(agent.HasPath() && !agent.IsPathPartial()) << Text::Of(car);
            car = Approach(car, agent.Corners()[1], 2);
            ASSERT_TRUE(NavGround::Sample(car, 1)) << Text::Of(car);
        }
        EXPECT_LT(driven, byCentreLines * 1.1f) << start << " to " << goal;
    }
}
