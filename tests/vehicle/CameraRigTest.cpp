/*
 * Checks the driving camera's views, how it falls back when a view has no anchor on the car, and
 * how the chase views look back, avoid walls and orbit. The fixture sets up the rig and then a
 * car, and tests switch views by key or by call. Camera positions are read in the car's frame.
 */
#include "content/vehicles/CameraRig.h"
#include "engine/render/Camera.h"
#include "tests/vehicle/CarWorld.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Vehicle/Motra_Exterior_Cameras.h"

namespace {

using enum Motra_Camera::CameraMode;

class CameraRig : public CarWorld {
protected:
    Motra_Camera& rig = *AddDrivingCamera().Get<Motra_Camera>();
    Motra_CarController& car = Spawn();

    Vec3 SeenFromCar() const { return car.Object().ToLocal(rig.actualCamera->Object().Position()); }
    bool SeesCar() const { return rig.actualCamera->Sees(Bounds::Around(car.CenterPosition(), Vec3(0.1f))); }
};

TEST_F(CameraRig, CyclesThroughItsViewsAndKeepsTheCarInSight) {
    Launch(car, 80);
    // Two taps in a row end in TPS after CINEMATIC, hence the repeated entry.
    for (const auto mode : {FPS, WHEEL, FIXED, CINEMATIC, TPS, TPS, FPS}) {
        Tap("C");
        Advance(1.5);
        ASSERT_EQ(rig.cameraMode, mode);
        // From inside, the car's centre need not be in view, so those two modes are judged by
        // their distance from the car.
        EXPECT_TRUE(mode == FPS || mode == WHEEL ? Length(SeenFromCar()) < 3 : SeesCar()) << EnumName(mode);
    }
    rig.ChangeCamera(TOP);
    Advance(1);
    EXPECT_TRUE(SeesCar() && SeenFromCar().y > 50);
}

TEST_F(CameraRig, AViewWithoutItsAnchorIsSkippedOrGivesWayToTheChase) {
    rig.ChangeCamera(FPS);
    Frame();
    // The new car lacks the object with the exterior cameras, so the rig has to leave FPS and let
    // go of its parent.
    Spawn("Coupe", [](auto& build) { DestroyNow(&build.car.OtherAddonsManager()->ExteriorCameras()->Object()); });
    EXPECT_EQ(rig.cameraMode, TPS);
    EXPECT_EQ(rig.Object().Parent(), nullptr);
    rig.ChangeCamera(WHEEL);
    Frame();
    EXPECT_EQ(rig.cameraMode, TPS);
    // FPS and WHEEL have no anchor on this car, so one tap goes straight to FIXED.
    Tap("C");
    EXPECT_EQ(rig.cameraMode, FIXED);
}

TEST_F(CameraRig, BothChasesLookBackAndStayInFrontOfWalls) {
    for (const auto style : {Motra_Camera::TPSMode::TPS1, Motra_Camera::TPSMode::TPS2}) {
        rig.tPSMode = style;
        Hold("B");
        Advance(2);
        EXPECT_GT(SeenFromCar().z, 5);
        Hold("B", false);
        Advance(3);
        EXPECT_LT(SeenFromCar().z, -5);

        Collider& wall = AddSlab("Surfaces/Asphalt", {0, 2, -4}, {10, 4, 1});
        Frame();
        // The wall's near face is at z = -3.5, and the camera stops 0.2 m in front of it.
        EXPECT_NEAR(SeenFromCar().z, -3.3f, 0.05f);
        DestroyNow(&wall.Object());
    }
}

TEST_F(CameraRig, AnOrbitStartsFromBehindAndEndsOnceTheCarDrivesOn) {
    Motra::Transport({}, FromEuler(0, 120, 0));
    for (const auto style : {Motra_Camera::TPSMode::TPS1, Motra_Camera::TPSMode::TPS2}) {
        rig.tPSMode = style;
        Launch(car, 0);
        Advance(3);
        // Dividing by the orbit speed makes the drag independent of that setting. The ten drags
        // add 90 degrees to the car's heading of 120, hence 210.
        for (int i = 0; i < 10; ++i, Frame()) rig.OnDrag({9000 / rig.orbitXSpeed, 0});
        Advance(3);
        EXPECT_NEAR(rig.Object().Euler().y, 210, 1);
        Launch(car, 40);
        Advance(3);
        EXPECT_NEAR(rig.Object().Euler().y, 120, 2);
    }
}

}  // namespace
