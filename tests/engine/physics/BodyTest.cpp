/*
 * Drives rigid bodies, crash reports and joints through a simulated world and compares the outcome
 * with values worked out by hand. Each test builds its scene with the kit's helpers, advances the
 * clock and then reads positions, velocities or recorded contacts. The crash tests hang a
 * CrashRecorder on a body: it counts what the contact callbacks deliver and keeps the first begin
 * that matters, so it has to be added before the collision. Loops over `variant` run one scenario
 * in several shapes, speeds or step lengths and destroy the moving object before the next round.
 */
#include <gtest/gtest.h>

#include "engine/physics/Contacts.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"

namespace {

class Bodies : public testing::Test, public TestWorld {};
using Crashes = Bodies;
using Joints = Bodies;

// Counts the callbacks and keeps the details of the first begin whose other collider is not
// `unheeded`. Later begins leave the record alone, because `other` is set by then. Impulses of the
// remaining touches are summed per step, so a test can add them to the recorded one.
class CrashRecorder : public Component, public ContactListener {
    COMPONENT(CrashRecorder, Component)
public:
    int begins = 0, stays = 0, ends = 0;
    Vec3 impulse, relativeVelocity, normal, velocityAfter;
    Vec3 alongside;  ///< what the other touches applied in the step of the recorded begin
    Collider* other = nullptr;
    const Collider* unheeded = nullptr;  ///< its begins are counted, not recorded

private:
    void OnContactBegin(const Contact& contact) override {
        ++begins;
        if (!other && &contact.other != unheeded) {
            impulse = contact.impulse;
            relativeVelocity = contact.relativeVelocity;
            normal = contact.points[0].normal;
            velocityAfter = Object().Get<Body>()->Velocity();
            other = &contact.other;
            recordedAt_ = Clock::GameTime();
        }
        // Must come after `other` is set, or the recorded impulse would be counted among the
        // others as well.
        Note(contact);
    }
    void OnContactStay(const Contact& contact) override {
        ++stays;
        Note(contact);
    }
    void OnContactEnd(const Contact&) override { ++ends; }

    // Sums are kept per step: a new game time clears `others_`. Touches reported before the
    // recorded begin in the same step are already in the sum when it is copied to `alongside`, and
    // later ones update the copy, so the order of the callbacks does not matter.
    void Note(const Contact& contact) {
        if (Clock::GameTime() != stepTime_) stepTime_ = Clock::GameTime(), others_ = {};
        if (&contact.other != other) others_ += contact.impulse;
        if (stepTime_ == recordedAt_) alongside = others_;
    }

    // Starting below zero keeps `recordedAt_` from matching a step until a begin has been
    // recorded.
    double stepTime_ = -1, recordedAt_ = -1;
    Vec3 others_;
};

/// Two triangles that face along the pose's z.
MeshCollider& AddSheet(const Pose& center, float size) {
    auto mesh = std::make_shared<Mesh>();
    const float h = size / 2;
    mesh->positions = {{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    SceneObject& sheet = SceneObject::Create("Sheet");
    sheet.SetPose(center);
    return sheet.Add<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(mesh); });
}

// Needs a BoxCollider on the object or below it. The hull is added before the box is destroyed,
// since the box supplies both the size and the object; references to the box are dead afterwards.
void SwapBoxForHull(SceneObject& object) {
    auto& box = *object.GetInChildren<BoxCollider>();
    std::vector<Vec3> corners;
    // The three bits of i pick the low or high side of x, y and z: i = 5 gives (1, 0, 1) - 0.5,
    // the corner at (0.5, -0.5, 0.5) times the size.
    for (int i = 0; i < 8; ++i) corners.push_back(box.Size() * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    box.Object().Add<MeshCollider>().SetHull(corners);
    DestroyNow(&box);
}

TEST_F(Bodies, FallAndAreDampedByTheRatePerSecond) {
    Body &falling = AddCrate({}), &coasting = AddCrate({10, 0, 0});
    coasting.useGravity = false;
    coasting.linearDamping = 0.5f;
    coasting.AddForce({100, 0, 0}, Push::Impulse);
    Advance(2);
    EXPECT_NEAR(falling.Velocity().y, -19.62, 0.01);
    // An impulse of 100 on 10 kg gives 10 m/s, and a damping of 0.5 per second over 2 s leaves a
    // factor of exp(-1). Damping applied per step instead of per second would miss this.
    EXPECT_NEAR(coasting.Velocity().x, 10 * std::exp(-1), 0.03);
}

TEST_F(Bodies, AreShownSmoothlyBetweenStepsAndTeleportWithoutGainingSpeed) {
    Body& body = AddCrate({});
    SceneObject& object = body.Object();
    body.useGravity = false;
    body.SetVelocity({12, 0, 0});
    Advance(0.1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = object.Position().x;
        object.SetEuler({0, 90, 0});  // there and back, as when something measures it
        object.SetEuler({});
        Frame(1.0 / 120);
        // At 12 m/s a frame of 1/120 s covers 0.1 m. A pose that moved only in whole, longer steps
        // would stand still in some frames and jump in others.
        EXPECT_NEAR(object.Position().x - before, 0.1, 1e-4);
    }

    object.SetPosition({500, 0, 0});
    EXPECT_TRUE(Physics::CastRay({500, 5, 0}, -kUp, 10)) << "queries see the write at once";
    Advance(1);
    EXPECT_EQ(body.Velocity(), Vec3(12, 0, 0));
    // One step of 0.02 s covers 0.24 m, so the tolerance leaves room for about one step of lag.
    EXPECT_NEAR(body.Position().x, 512, 0.25);
}

TEST_F(Bodies, CompoundFollowsItsChildrenAndKeepsAnExplicitCentreOfMass) {
    Body& body = AddCrate({});
    auto& arm = body.Object().AddChild("Arm", {2, 0, 0}).Add<BoxCollider>();
    body.Object().AddChild("Sensor", {0, 0, 9}).Add<BoxCollider>().SetTrigger(true);
    // Two equal boxes at x = 0 and 2 balance at 1. Counting the trigger as a third would pull the
    // centre to z = 3.
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(1, 0, 0));
    // Each cube has 5 kg and sits 1 m from the common centre: 5 / 6 about its own axis plus 5 *
    // 1², twice over.
    EXPECT_NEAR(body.Inertia().y, 10 * (1 + 1 / 6.f), 1e-3);

    // A body on the child takes the arm's collider away from the parent, so the centre returns to
    // the crate; destroying that body gives the collider back.
    Body& inner = arm.Object().Add<Body>();
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3());
    DestroyNow(&inner);
    arm.Object().SetLocalPosition({4, 0, 0});
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(2, 0, 0));

    body.centerOfMass = Vec3(0, -0.2f, 0);
    arm.Object().SetParent(nullptr);
    AddGround().Object().SetPosition({0, -3, 0});
    Advance(3);
    EXPECT_EQ(body.LocalCenterOfMass(), Vec3(0, -0.2f, 0));
    // The crate rests with its centre half a metre above the surface, which therefore lies at -2,
    // one metre above the ground object's own position.
    EXPECT_NEAR(body.Position().y, -1.5, 0.01);
    EXPECT_EQ(Physics::CastRay({4, 5, 0}, -kUp, 5)->collider, &arm) << "the arm stayed behind as scenery";
}

TEST_F(Bodies, SleepUntilTheirSupportGoesOrAKinematicBodyPushes) {
    AddGround();
    auto& shelf = AddBlock({{0, 1, 0}, {}}, {2, 2, 2});
    Body &crate = AddCrate({0, 2.5f, 0}), &pusher = AddCrate({-3, 0.5f, 0});
    pusher.kinematic = true;
    Advance(3);
    EXPECT_TRUE(crate.IsAsleep());
    // The sleeping crate stands on the shelf's top at 2 m. Nothing touches the crate itself here,
    // so it falls only if losing its support wakes it.
    Destroy(&shelf.Object());
    Advance(4);
    EXPECT_NEAR(crate.Position().y, 0.5, 0.01);
    EXPECT_TRUE(crate.IsAsleep());

    for (int step = 0; step < 150; ++step) {
        pusher.MoveTo(pusher.Position() + kRight * 0.04f);
        Frame(0.02);
    }
    EXPECT_NEAR(pusher.Velocity().x, 2, 0.01);
    // 150 moves of 0.04 m take the pusher from -3 to 3. Its front face is then at 3.5, and the
    // crate's centre half a metre further on.
    EXPECT_NEAR(crate.Position().x, 4, 0.15);
}

TEST_F(Bodies, PassThroughIgnoredCollidersAndLayers) {
    auto& ground = AddGround();
    Body &ignoring = AddCrate({0, 0.5f, 0}), &ghost = AddCrate({5, 0.5f, 0}), &solid = AddCrate({10, 0.5f, 0});
    // The crates settle first, so ignoring has to undo contacts that already exist.
    Advance(0.5);
    Physics::IgnoreCollision(*ignoring.Object().Get<Collider>(), ground);
    Layers::SetCollide(Layers::Define("Ghost"), Layers::kDefault, false);
    ghost.Object().SetLayer(Layers::Named("Ghost"));
    Advance(1);
    // Free fall over 1 s is about 4.9 m, from 0.5 down to roughly -4.4.
    EXPECT_LT(ignoring.Position().y, -4);
    EXPECT_LT(ghost.Position().y, -4);
    EXPECT_NEAR(solid.Position().y, 0.5, 0.01);
}

TEST_F(Crashes, ReportTheChangeOfMomentumAndNothingTunnelsAt300) {
    const Collider& ground = AddGround();
    float x = 0;
    for (int variant = 0; variant < 32; ++variant, x += 30) {
        // The five bits of `variant` give all 32 combinations. Variant 13 = 8 + 4 + 1 is a sheet
        // hit sideways at 300 km/h by a car with its box, in steps of 0.02 s.
        const bool sheet = variant & 1, hull = variant & 2, sideways = variant & 4;
        const float speed = (variant & 8 ? 300 : 50) / kKmhPerMps;
        Clock::SetStepLength(variant & 16 ? 0.005f : 0.02f);
        SCOPED_TRACE(variant);

        // The distance grows by 0.11 m per variant, so the cars meet the walls at different points
        // within a step. At 300 km/h a step of 0.02 s covers 1.67 m, far more than the 0.05 m
        // wall.
        const Pose wallPose{{x, 0, 6 + 0.11f * static_cast<float>(variant)}, FromEuler(0, 180, 0)};
        Collider& wall = sheet ? AddSheet(wallPose, 20) : static_cast<Collider&>(AddBlock(wallPose, {20, 20, 0.05f}));
        PlainCar car;
        if (hull) SwapBoxForHull(car.object);
        // Without this the tyres of a car launched sideways would brake it before it reaches the
        // wall.
        for (Wheel* wheel : car.wheels) wheel->sidewaysFriction.stiffness = 0;
        auto& crash = car.object.Add<CrashRecorder>();
        crash.unheeded = &ground;  // a crash at 300 may throw the car down in the last step of the wall's
        car.body.Launch({{x, 0, 0}, FromEuler(0, sideways ? 90 : 0, 0)}, kForward * speed);
        // At 50 km/h the car could cover 9.7 m in this time, enough to reach the farthest wall at
        // 9.41 m.
        Advance(0.7);

        EXPECT_LT(car.body.Position().z, wallPose.position.z);
        EXPECT_EQ(crash.other, &wall);
        EXPECT_NEAR(crash.relativeVelocity.z / -speed, 1, 0.02);
        EXPECT_NEAR(crash.normal.z, -1, 0.01);
        // The ground, where the car is thrown down, may push it on into the wall in the same step.
        const float told = crash.impulse.z + crash.alongside.z;
        EXPECT_NEAR(told / (PlainCar::kMass * (crash.velocityAfter.z - speed)), 1, 0.03);
        // Across two triangles the first touch is lopsided, and turns the car as well as stopping it.
        EXPECT_NEAR(told / (PlainCar::kMass * -speed), 1, sheet ? 0.25 : 0.1);
        DestroyNow(&car.object);
    }
}

TEST_F(Crashes, BetweenBodiesConserveMomentumAndReportToBoth) {
    Body &heavy = AddCrate({0, 0, 0}, Vec3(1), 30), &light = AddCrate({10, 0, 0}, Vec3(0.3f), 10);
    heavy.useGravity = light.useGravity = false;
    heavy.SetVelocity({80, 0, 0});
    auto &first = heavy.Object().Add<CrashRecorder>(), &second = light.Object().Add<CrashRecorder>();
    Advance(0.2);
    // The bodies stay together: 30 * 80 / 40 = 60 m/s. The light one goes from 0 to 60, which
    // takes an impulse of 10 * 60 = 600.
    EXPECT_NEAR(heavy.Velocity().x, 60, 1);
    EXPECT_NEAR(second.impulse.x, 600, 20);
    EXPECT_EQ(first.impulse, -second.impulse);
    EXPECT_EQ(first.normal, -second.normal);

    light.Object().SetPosition({0, 50, 0});
    Advance(0.1);
    EXPECT_EQ(first.begins, first.ends);
    EXPECT_GT(first.stays, 0);
}

TEST_F(Crashes, ThatPushNothingBeginInTheirFirstStepAndEndWhenApart) {
    Body& crate = AddCrate({0, 0, 0});
    crate.useGravity = false;
    SwapBoxForHull(crate.Object());           // boxes meet only once they overlap
    AddBlock({{1.003f, 0, 0}, {}}, Vec3(1));  // a hair's gap away
    auto& touch = crate.Object().Add<CrashRecorder>();
    Frame(0.02);
    EXPECT_EQ(touch.begins, 1);
    EXPECT_EQ(touch.impulse, Vec3());
    crate.Object().SetPosition({-1, 0, 0});
    Frame(0.02);
    EXPECT_EQ(touch.ends, 1);
}

TEST_F(Crashes, DoNotHappenAtTheSeamsOfARoad) {
    for (int piece = 0; piece < 40; ++piece) {
        AddBlock({{0, -0.5f, 10.f * piece}, {}}, {10, 1, 10});
        AddSheet({{20, 0, 10.f * piece}, FromEuler(-90, 0, 0)}, 10);
    }
    const auto ice = std::make_shared<SurfaceMaterial>();
    ice->friction = -0.6f;  // the mean with the road's is zero
    for (int variant = 0; variant < 4; ++variant) {
        // Bit 1 of `variant` chooses the lane, blocks at x = 0 or sheets at x = 20, and bit 2 the
        // hull. The sledge starts at its resting height of 0.25, so the limit of 0.29 below allows
        // a hop of 4 cm.
        Body& sledge = AddCrate({variant & 1 ? 20 : 0, 0.25f, 0}, {1.8f, 0.5f, 4}, 1000);
        if (variant & 2) SwapBoxForHull(sledge.Object());
        sledge.Object().Get<Collider>()->material = ice;
        Advance(0.5);
        sledge.SetVelocity(kForward * 61.f);
        float highest = 0;
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
            highest = std::max(highest, sledge.Position().y);
        }
        EXPECT_NEAR(sledge.Velocity().z, 61, 0.1) << variant;
        EXPECT_LT(highest, 0.29) << variant;
        DestroyNow(&sledge.Object());
    }
}

TEST_F(Joints, AOneWayDoorRidesSwingsToItsLimitAndFallsOffWithoutPullingTheCar) {
    Body& car = AddCrate({0, 5, 0}, {2, 1, 4}, 20);
    car.useGravity = false;
    Body& door = AddCrate({1.05f, 5, 0}, {0.1f, 0.8f, 1}, 10);
    door.Object().SetParent(&car.Object());
    auto& hinge = door.Object().Add<Joint>();
    hinge.connectedBody = &car;
    hinge.anchor = {0, 0, 0.5f};
    // With a scale of 0 the car feels nothing of the door, which is why its velocity can be
    // compared exactly at the end.
    hinge.connectedMassScale = 0;
    hinge.lowAngle.y = -60;
    hinge.SetAllMotions(JointMotion::Locked);
    car.SetVelocity(kForward * 30.f);
    Advance(1);
    EXPECT_LT(Distance(door.Object().LocalPosition(), {1.05f, 0, 0}), 1e-4);
    EXPECT_EQ(door.Velocity(), car.Velocity());

    // Only the turn about y is released; the other motions stay locked, so the hinge point must
    // keep its place on the car while the door swings.
    hinge.angularMotion[1] = JointMotion::Limited;
    for (int frame = 0; frame < 120; ++frame) {
        door.AddTorque(-kUp * 10.f);
        Frame();
    }
    EXPECT_NEAR(AngleDifference(0, door.Object().LocalEuler().y), -60, 2);
    EXPECT_LT(Distance(car.Object().ToLocal(door.Object().ToWorld(hinge.anchor)), {1.05f, 0, 0.5f}), 0.02);

    car.Object().SetPosition({100, 5, 0});
    Advance(0.2);
    EXPECT_LT(Distance(door.Position(), car.Position()), 2) << "a teleport takes the door along";

    hinge.SetAllMotions(JointMotion::Free);
    Advance(1);
    EXPECT_LT(door.Position().y, 1);
    EXPECT_EQ(car.Velocity(), kForward * 30.f);
}

TEST_F(Joints, AHitchSharesMomentumAndOutlivesEitherBody) {
    Body &car = AddCrate({}, Vec3(1), 30), &trailer = AddCrate({0, 0, -3}, Vec3(1), 10);
    car.useGravity = trailer.useGravity = false;
    auto& hitch = trailer.Object().Add<Joint>();
    hitch.connectedBody = &car;
    // The joint sits 2 m ahead of the trailer and 1 m behind the car. Only linear motion is
    // locked, so the two may still turn about it.
    hitch.anchor = {0, 0, 2};
    hitch.linearMotion.fill(JointMotion::Locked);
    car.SetVelocity(kForward * 8.f);
    Advance(1);
    // The car shares its momentum with the trailer: 30 * 8 / 40 = 6 m/s.
    EXPECT_NEAR(trailer.Velocity().z, 6, 0.05);
    EXPECT_NEAR(Distance(car.Position(), trailer.Position()), 3, 0.01);

    hitch.SetAllMotions(JointMotion::Free);
    car.SetVelocity({0, 9, 0});
    Advance(1);
    EXPECT_NEAR(trailer.Velocity().y, 0, 1e-3);

    hitch.linearMotion.fill(JointMotion::Locked);
    Advance(0.1);
    // The joint is locked again and under load when its other body vanishes; the trailer must
    // carry on with finite numbers.
    DestroyNow(&car.Object());
    Advance(1);
    EXPECT_TRUE(IsFinite(trailer.Position()));
}

}  // namespace
