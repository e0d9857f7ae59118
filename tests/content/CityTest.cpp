/*
 * Builds the city by day as a scene of its own and probes it with rays, spheres and boxes, as a
 * car would meet it. The fixture registers the content, then adds and loads the scene, so each
 * test starts with the whole city standing. Positions come from the road graph, the sites and the
 * layout, and the physics world is asked whether what was built agrees with them. `IsClear` is the
 * shared probe for lanes, parking places, markers and ramps.
 */
#include "content/city/City.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/city/CitySites.h"
#include "content/missions/Missions.h"
#include "engine/navigation/NavGround.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "tests/kit/TestWorld.h"

using namespace Polylines;

namespace {

constexpr Vec3 kCar{2.2f, 1.5f, 5}, kBus{2.6f, 3.2f, 5};

struct CityTest : testing::Test {
    CityTest() {
        RegisterContent({});
        Scenes::Add("Bare City", [] { BuildCity(TimeOfDay::Day); });
        Scenes::LoadNow(Scenes::IndexOf("Bare City"));
    }

    TestWorld world;
    const RoadGraph& Graph() { return RoadGraph::OfCity(); }
    const CitySites& Sites() { return CitySites::OfCity(); }
};

/// Paved ground at the pose's height, nothing overhead below `size.y`, and nothing in a box of that size.
testing::AssertionResult IsClear(const Pose& pose, Vec3 size) {
    const auto failure = [&] {
        return testing::AssertionFailure() << pose.position.x << ", " << pose.position.z << ": ";
    };
    // The ray starts at the top of the space and ends 1 m below the pose, and its first hit must
    // be the paving, so a sign or a roof lower than `size.y` fails here too.
    const std::optional<RayHit> ground = Physics::CastRay(pose.position + kUp * size.y, -kUp, size.y + 1);
    if (!ground || ground->collider->Object().name != "Paved Ground") return failure() << "no paving";
    if (std::abs(ground->point.y - pose.position.y) > 0.02f) return failure() << "ground at " << ground->point.y;
    // The box is lifted by 0.2 m so that it does not find the paving itself: for a car 1.5 m high
    // it spans 0.2 to 1.7 m above the ground.
    const std::vector<Collider*> found = Physics::InBox(Within(pose, kUp * (size.y / 2 + 0.2f)), size);
    return found.empty() ? testing::AssertionSuccess() : failure() << found[0]->Object().name;
}

TEST_F(CityTest, ABusFitsEverywhereOnTheLanesAndTurns) {
    std::vector<Polyline> ways;
    for (const RoadGraph::Lane& lane : Graph().lanes) ways.push_back(lane.points);
    for (const RoadGraph::Turn& turn : Graph().turns) ways.push_back(turn.points);
    // The bus's box is 5 m long and moves on by 4.5 m, so neighbouring boxes overlap and no
    // stretch between them goes unprobed.
    for (const Polyline& way : ways)
        for (float along = 0.1f; along < LengthOf(way); along += 4.5f) ASSERT_TRUE(IsClear(At(way, along), kBus));
    for (const RoadGraph::Junction& junction : Graph().junctions)
        for (const RoadGraph::Arm& arm : junction.arms) EXPECT_TRUE(IsClear(arm.signalPole, {1, 5, 1}));
}

TEST_F(CityTest, SitesAreClearAndHaveAWayToTheRoad) {
    std::vector<Pose> starts = Sites().policeBays, markers{Sites().lobbyMarker};
    starts.push_back(Sites().spawn);
    starts.insert(starts.end(), Sites().roomSpawns.begin(), Sites().roomSpawns.end());
    for (const CitySites::Mission& mission : Sites().missions) {
        starts.insert(starts.end(), mission.slots.begin(), mission.slots.end());
        markers.push_back(mission.marker);
    }
    for (const CitySites::Forecourt& forecourt : {Sites().fuelStation, Sites().repairStation, Sites().garage}) {
        EXPECT_TRUE(IsClear(forecourt.bay, {7, 3, 7}));
        // Turned by 180 degrees on the spot, for a car leaves a forecourt's bay the opposite way
        // to the one the bay faces.
        starts.push_back(Within(forecourt.bay, {}, 180));
    }
    for (const Pose& start : starts) {
        EXPECT_TRUE(IsClear(start, kCar));
        const Vec3 lane = Graph().LanePoseNear(start.position).position;
        // A sphere of radius 1 at a height of 1.3 m passes 0.3 m above the ground, so the paving
        // does not stop it. It goes straight ahead of the parked car, not towards the lane, for as
        // far as the nearest lane is away.
        EXPECT_FALSE(Physics::CastSphere(start.position + kUp * 1.3f, 1, Ahead(start), Distance(start.position, lane)))
            << start.position.x << ", " << start.position.z;
    }
    for (const Pose& marker : markers) EXPECT_TRUE(IsClear(marker, {12, 4, 12}));
    for (const Pose& spot : Sites().propSpots) EXPECT_TRUE(IsClear(spot, {1.6f, 2, 1.6f}));
    for (const Pose& bay : Sites().policeBays) EXPECT_TRUE(NavGround::Sample(bay.position, 2));
}

// Else a player who wins a race at full speed past a parked police car is busted at the finish.
TEST_F(CityTest, NoMissionRouteRunsPastThePolice) {
    const std::vector<Shared<MissionFile>> files = MissionFiles();
    ASSERT_FALSE(files.empty());
    const auto inFolder = std::filesystem::directory_iterator(Files::AssetFolder() / "Missions");
    // A mission that fails to read would just be absent from the list and its route never checked.
    // Every entry of the folder is counted, whatever its kind.
    EXPECT_EQ(files.size(), std::ranges::distance(begin(inFolder), end(inFolder))) << "a file does not read";
    for (const Shared<MissionFile>& file : files) {
        const Polyline route = file->mission.Route();
        for (const Pose& bay : Sites().policeBays)
            EXPECT_GT(DistanceTo(route, bay.position), Ostrel_Player::kPoliceNearby)
                << file->mission.name << " passes the bay at " << bay.position.x << ", " << bay.position.z;
    }
}

TEST_F(CityTest, RampsHaveAClearRunUpAndLanding) {
    for (const CitySites::Ramp& ramp : Sites().ramps) {
        // Boxes 5 m long every 4 m overlap by 1 m, and starting 3 m in keeps them within the
        // strip's ends.
        for (float z = -ramp.strip.size.y / 2 + 3; z < ramp.strip.size.y / 2 - 3; z += 4) {
            const Pose place = ramp.strip.At(0, z);
            const float pastFoot = ramp.foot.ToLocal(place.position).z;
            // The ramp itself would fill the box here. A box reaches 2.5 m either way from its
            // middle, so the margin of 3 m leaves half a metre.
            if (pastFoot > -3 && pastFoot < ramp.size.z + 3) continue;
            ASSERT_TRUE(IsClear(place, {ramp.size.x, 12, 5}));
        }
        // Comes down on a point 0.1 m inside the upper edge, since a ray right on the edge could
        // miss the ramp.
        const auto lip = Physics::CastRay(ramp.foot.ToWorld({0, 9, ramp.size.z - 0.1f}), -kUp, 9);
        ASSERT_TRUE(lip);
        EXPECT_NEAR(lip->point.y, ramp.size.y, 0.2f);
    }
}

TEST_F(CityTest, TheGroundHasNoHolesUpToAWallThatClosesTheWorld) {
    const Vec3 above = OnGround(CityLayout::Get().centre, 36);
    for (float bearing = 0.3f; bearing < 360; bearing += 1.5f) {
        const Vec3 outwards = Yaw(bearing) * kForward;
        const std::vector<RayHit> hits = Physics::CastRayAll(above, outwards, 750);
        // The rays go on through buildings, so what counts is the last hit, which must be the far
        // wall. This relies on the hits being ordered by distance.
        ASSERT_TRUE(!hits.empty() && hits.back().distance > 450) << bearing;
        // The probe is 36 m above the ground's level and looks 37 m down, so ground more than 1 m
        // lower counts as a hole.
        for (float out = 0; out < hits.back().distance - 0.5f; out += 5)
            ASSERT_TRUE(Physics::CastRay(above + outwards * out, -kUp, 37)) << bearing << " " << out;
    }
    EXPECT_TRUE(Physics::InSphere({}, 400).empty()) << "pools are made at the origin";
}

TEST_F(CityTest, TheParkIsGrassWithGravelPaths) {
    const Terrain& terrain = *Scenes::Find<Terrain>();
    const auto gravelAt = [&](Vec2 place) {
        const TerrainData& data = *terrain.Data();
        EXPECT_EQ(Physics::CastRay(OnGround(place, 9), -kUp, 10).value().collider, &terrain);
        // The place as a share of the terrain's size, which the next line scales to the splat map:
        // 50 m into a terrain 200 m wide is 0.25, or column 128 of 512. Layer 1 is the gravel.
        const Vec3 share = (OnGround(place) - terrain.Object().Position()) / data.size;
        return data.Weight(share.x * data.splatWidth, share.z * data.splatHeight, 1);
    };
    const Vec2 fork = CityLayout::Get().parkPaths[0][1];
    EXPECT_EQ(gravelAt(fork), 1);
    EXPECT_EQ(gravelAt(fork + Vec2(14, -30)), 0);
}

}  // namespace
