/*
 * Checks what rays, spheres and overlap queries find, and which trigger events reach listeners.
 * The query tests place shapes at known distances and ask Physics directly, without advancing
 * time. The trigger tests share a gate at the origin and a car that starts behind it; Sensors
 * write enters and exits into one journal, which After empties, so each expectation covers just
 * the time it advanced. Several callbacks change or destroy the very objects being reported.
 */
#include <gtest/gtest.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Terrain.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"

namespace {

using Journal = std::vector<std::string>;

class Queries : public testing::Test, public TestWorld {};

TEST_F(Queries, CastsMeetEachShapeFromOutsideOnly) {
    const auto place = [](float x) -> SceneObject& {
        SceneObject& object = SceneObject::Create("Shape");
        object.SetPosition({x, 0, 10});
        // Doubling the scale puts the front of all four shapes at z = 9: the hull's base, for
        // instance, goes from -0.5 to -1 around z = 10.
        object.SetLocalScale(Vec3(2));
        return object;
    };
    place(0).Add<BoxCollider>();
    place(10).Add<SphereCollider>();
    place(20).Add<CapsuleCollider>();
    place(30).Add<MeshCollider>().SetHull({{-1, -1, -0.5f}, {1, -1, -0.5f}, {0, 1, -0.5f}, {0, 0, 1}});

    for (float x : {0, 10, 20, 30}) {
        SCOPED_TRACE(x);
        // The direction has length 3, yet the distance must come out in metres, as 9 and not 3.
        const auto ray = Physics::CastRay({x, 0, 0}, kForward * 3.f, 100);
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 9, 1e-4);
        EXPECT_LT(Distance(ray->normal, -kForward), 1e-4);
        EXPECT_NEAR(Physics::CastSphere({x, 0, 0}, 0.5f, kForward, 100).value().distance, 8.5, 0.02);
        EXPECT_FALSE(Physics::CastRay({x, 0, 0}, kForward, 8.9f));
        // A cast that starts inside a shape does not report that shape.
        EXPECT_FALSE(Physics::CastRay({x, 0, 10}, kForward, 100) ||
                     Physics::CastSphere({x, 0, 10}, 0.1f, kForward, 100));
        // The centre is 1 m in front of the surface, so the two radii lie just on either side of
        // touching.
        EXPECT_EQ(Physics::InSphere({x, 0, 8}, 1.05f).size(), 1u);
        EXPECT_EQ(Physics::InSphere({x, 0, 8}, 0.95f).size(), 0u);
    }
    EXPECT_NEAR(Physics::CastRay({20, 9, 10}, -kUp, INFINITY).value().distance, 7, 1e-4);
    // A zero direction yields no hit.
    EXPECT_FALSE(Physics::CastRay({}, {}, 100));
}

TEST_F(Queries, FilterByLayerTriggerAndOwnerAndComeSorted) {
    // The farthest block is made first, so results in order of creation would fail the comparison.
    auto& far = AddBlock({{0, 0, 40}, {}}, Vec3(1));
    auto& trigger = AddBlock({{0, 0, 10}, {}}, Vec3(1));
    auto& unseen = AddBlock({{0, 0, 20}, {}}, Vec3(1));
    Body& body = AddCrate({5, 0, 30});
    auto& arm = body.Object().AddChild("Arm", {-5, 0, 0}).Add<BoxCollider>();
    trigger.SetTrigger(true);
    unseen.Object().SetLayer(Layers::kIgnoreRaycast);

    const auto along = [](const QueryFilter& filter) {
        std::vector<Collider*> met;
        for (const RayHit& hit : Physics::CastRayAll({}, kForward, 100, filter)) met.push_back(hit.collider);
        return met;
    };
    EXPECT_EQ(along({}), (std::vector<Collider*>{&arm, &far}));
    // With triggers and all layers admitted, just the arm drops out: it belongs to a child of the
    // ignored body, so the filter covers children too.
    EXPECT_EQ(along({LayerMask::All(), true, &body.Object()}), (std::vector<Collider*>{&trigger, &unseen, &far}));
    EXPECT_EQ(Physics::CastRay({}, kForward, 100)->collider, &arm);
}

TEST_F(Queries, TerrainIsWhereItsHeightsSay) {
    const auto data = std::make_shared<TerrainData>();
    data->size = {20, 4, 40};
    data->heightResolution = 3;
    data->heights = {0, 0.5f, 0, 0.25f, 1, 0, 0, 0.75f, 0.5f};
    SceneObject::Create("Hill").Add<Terrain>().SetData(data);
    EXPECT_EQ(data->HeightAt(10, 20), 4);
    // The first two points lie in the same grid cell on opposite sides of its diagonal, whichever
    // way the cell is split. Ray and HeightAt must therefore agree on the split.
    for (Vec2 at : {Vec2(3, 17), Vec2(8, 2), Vec2(10, 20), Vec2(16, 31)})
        EXPECT_NEAR(Physics::CastRay({at.x, 9, at.y}, -kUp, 20).value().point.y, data->HeightAt(at.x, at.y), 1e-4);
}

class Sensor : public Component, public TriggerListener {
    COMPONENT(Sensor, Component)
public:
    Journal* journal = nullptr;
    std::function<void(Collider&)> onEnter;
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        journal->push_back(Object().name + " + " + other.Object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { journal->push_back(Object().name + " - " + other.Object().name); }
};

class Triggers : public Queries {
protected:
    Triggers() {
        gate.SetTrigger(true);
        gate.Object().name = "gate";
        car.Object().name = "car";
        car.useGravity = false;
    }
    Sensor& Listen(SceneObject& object) {
        return object.Add<Sensor>([this](Sensor& sensor) { sensor.journal = &journal; });
    }
    Journal After(double seconds) {
        Advance(seconds);
        // Hands the events over and leaves the journal empty for the next call.
        return std::exchange(journal, {});
    }

    Journal journal;
    BoxCollider& gate = AddBlock({}, Vec3(2));
    Body& car = AddCrate({0, 0, -5});
};

TEST_F(Triggers, ReportEachColliderAlsoToDisabledComponentsAndAgainAfterReEnabling) {
    car.Object().AddChild("nose", {0, 0, 2}).Add<SphereCollider>().SetTrigger(true);
    AddGround();  // scenery in a fixed trigger is not reported
    Sensor& sensor = Listen(gate.Object());
    sensor.SetEnabled(false);
    // At 0.6 m up the car's underside is at 0.1. It overlaps the full gate, but not the one shrunk
    // to 0.1 m, whose top is at 0.05.
    car.Launch({{0, 0.6f, -5}, {}}, kForward * 5.f);
    // The nose reaches the gate after 0.3 s and the car after 0.7 s; the nose leaves at 0.9 s,
    // within the next call.
    EXPECT_EQ(After(0.8), (Journal{"gate + nose", "gate + car"}));
    EXPECT_GT(sensor.stays, 20);
    EXPECT_EQ(After(0.2), Journal{"gate - nose"});
    EXPECT_EQ(car.Velocity(), kForward * 5.f);

    car.SetVelocity({});
    car.Sleep();
    gate.Object().SetActive(false);
    // Deactivating the gate reports no exit, yet the sleeping car is announced anew once the gate
    // returns.
    EXPECT_EQ(After(0.1), Journal{});
    gate.Object().SetActive(true);
    EXPECT_EQ(After(0.1), Journal{"gate + car"});
    gate.SetSize(Vec3(0.1f));
    EXPECT_EQ(After(0.1), Journal{"gate - car"});
}

TEST_F(Triggers, SkipAnObjectDeactivatedEarlierInTheSameDispatch) {
    car.Object().AddChild("bumper").Add<BoxCollider>();
    // Car and bumper enter in the same step. The first callback switches the gate off, so the
    // second enter must not arrive.
    Listen(gate.Object()).onEnter = [&](Collider&) { gate.Object().SetActive(false); };
    car.Object().SetPosition({});
    EXPECT_EQ(After(0.1), Journal{"gate + car"});
}

TEST_F(Triggers, SurviveListenersThatDestroyTheOther) {
    Listen(car.Object());
    // The car listens too, but it is gone before its own enter could be delivered, so the journal
    // holds the gate's entry alone.
    Listen(gate.Object()).onEnter = [&](Collider& other) { DestroyNow(&other.Object()); };
    car.Object().SetPosition({});
    EXPECT_EQ(After(0.1), Journal{"gate + car"});
}

TEST_F(Triggers, MayTurnSolidAndDynamicInTheirCallback) {
    auto& cone = gate.Object().Add<Body>();
    cone.kinematic = true;
    cone.useGravity = false;
    Listen(gate.Object()).onEnter = [&](Collider&) {
        gate.SetTrigger(false);
        cone.kinematic = false;
    };
    car.SetVelocity(kForward * 11.f);
    Advance(1);
    // A 10 kg car at 11 m/s that carries along a cone of 1 kg ends at 110 / 11 = 10 m/s.
    EXPECT_NEAR(cone.Velocity().z, 10, 0.5);
}

}  // namespace
