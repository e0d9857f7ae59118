/*
 * Measures how the state of the game shows on screen: the arrow to a target, smoke and health
 * bars, lens flares, camera shake and the width of the view. The fixture puts the chase camera
 * into the gameplay scene and waits until the countdown is over. The tests then set health, speed
 * or position directly, let game time run and compare angles and intensities with numbers.
 */
#include "content/indicators/Indicators.h"

#include "content/game/Police.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Cameras/Ostrel_Camera.h"
#include "game/Scripts/Cameras/Ostrel_Camera_Enhanced.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_ArrowIndicator.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_HealthBar.h"
#include "game/Scripts/Misc/VFX/Ostrel_EngineSmoke.h"
#include "game/Scripts/Misc/VFX/Ostrel_LensFlare.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

class Indicators : public GameplayTest {
protected:
    Indicators() {
        AddGameCamera(Rig().Object());
        Rig().actualCamera->priority = 1;
        AwaitStart();
        // Gives the camera time to settle behind the car before a test measures it.
        Advance(1);
    }

    static Motra_Camera& Rig() { return *Scenes::Find<Motra_Camera>(); }
    static Ostrel_Camera_Enhanced& Effects() { return *Ostrel_Camera_Enhanced::Instance(); }

    /// The greatest turn of the camera's pivot in that time, in degrees.
    float WorstShake(double seconds, double fps = 60) {
        // Runs whole frames, 63 of them for 2.1 s at 30 fps, and compares the pivot with its
        // unturned pose after each one. A peak between two frames is not seen.
        float worst = 0;
        for (int frames = RoundToInt(seconds * fps); frames > 0; --frames) {
            world->RunFrame(1 / fps);
            worst = std::max(worst, Angle(Rig().pivot->LocalRotation(), Quat()));
        }
        return worst;
    }
};

TEST_F(Indicators, ArrowPointsAtTheTargetWhileThePlayerCanDriveThere) {
    const SceneObject& arrow = Rig().Object().Get<Ostrel_Camera>()->ArrowIndicator()->Object();
    StartTheMission();
    EXPECT_FALSE(arrow.IsActive());

    // The bearing is turned about the vertical at the spawn, and the target is so far off that the
    // arrow's yaw should match it within 2 degrees. On screen the arrow stays centred, three
    // quarters of the way up.
    for (float bearing : {0.f, 90.f, 200.f}) {
        mission->currentTarget = kSpawn + AroundAxis(kUp, bearing) * kForward * 500.f;
        Advance(2);
        ASSERT_TRUE(arrow.IsActive());
        EXPECT_NEAR(AngleDifference(arrow.Euler().y, bearing), 0, 2);
        const Vec3 seen = Camera::Main()->WorldToViewport(arrow.Position());
        EXPECT_NEAR(seen.x, 0.5f, 0.02f);
        EXPECT_NEAR(seen.y, 0.75f, 0.1f);
    }
    Player().Busted();
    Advance(0.1);
    EXPECT_FALSE(arrow.IsActive());
}

TEST_F(Indicators, HealthShowsAsSmokeOnAnyCarAndAsABarOverOthers) {
    AddPolice({});
    SceneObject& cop = *Ostrel::CreateCop(kSpawn + kForward * 15.f);
    const ParticleEmitter& smoke = *cop.GetInChildren<Ostrel_EngineSmoke>()->engineSmokeParticle;
    const Slider& bar = *cop.GetInChildren<Ostrel_HealthBar>()->DamageSlider();
    // Smoke starts below 40, not at it. The last round restores full health to show that the smoke
    // ends again, and 2.5 s leave the old particles time to die.
    for (const auto& [health, smokes] : {std::pair(40.f, false), {39.f, true}, {100.f, false}}) {
        cop.Get<AOstrel_Vehicle>()->health = health;
        Advance(2.5);
        EXPECT_EQ(!smoke.Particles().empty(), smokes) << health;
        EXPECT_FLOAT_EQ(bar.Value(), health / 100);
    }
    // The cop's bar is shown, the player's own is not.
    EXPECT_TRUE(bar.IsRunning());
    EXPECT_FALSE(Player().Object().GetInChildren<Ostrel_HealthBar>()->DamageSlider()->IsRunning());
}

TEST_F(Indicators, FlareDimsOffTheBeamAndWithDistance) {
    SceneObject& lamp = SceneObject::Create("Lamp");
    lamp.Add<Light>().intensity = 2;
    const auto& flare = lamp.Add<LensFlare>();
    auto& dimmer = lamp.Add<Ostrel_LensFlare>();
    const auto seenFrom = [&](float distance, float angle) {
        // The lamp stands behind the camera's position along the world's forward axis and faces
        // forward, so angle 0 points the beam straight at the camera.
        lamp.SetPose({Camera::Main()->Object().Position() - kForward * distance, FromEuler(0, angle, 0)});
        Frame();
        return flare.intensity;
    };
    EXPECT_NEAR(seenFrom(300, 50), 0.25f, 0.005f);
    EXPECT_EQ(seenFrom(20, 120), 0);
    EXPECT_EQ(seenFrom(700, 10), 0);
    // Without the camera angle, the lamp that was dark at 120 degrees shines at its full intensity
    // of 2.
    dimmer.useCameraAngle = false;
    EXPECT_EQ(seenFrom(20, 120), 2);
}

TEST_F(Indicators, ShakeIsAsStrongAtAnyFrameRateAndLeavesNothingBehind) {
    // The upper bound is the length of the three swings together: the root of 2.25 + 2.25 + 4 is
    // 2.915, just under 2.92. Each round runs until the shake is over, so the pivot must be back
    // in its place.
    for (double fps : {30, 60, 240}) {
        Effects().ManualShake(1, 2, 20, 1);
        // At full intensity the three swings are 1.5, 1.5 and 2 degrees.
        EXPECT_THAT(WorstShake(2.1, fps), testing::AllOf(testing::Gt(1), testing::Lt(2.92f))) << fps;
        EXPECT_LT(Length(Rig().pivot->LocalPosition()), 1e-4f);
    }
}

TEST_F(Indicators, CrashesAndLongFallsShakeTheChaseViewOnly) {
    const auto drop = [&](float height, Vec3 place = kSpawn) {
        Motra::Transport(&Car(), place + kUp * height, Quat());
        return WorstShake(3);
    };
    // Switched off so that the falls are measured without the shake that collisions add.
    Effects().enableEnhancedCollision = false;
    EXPECT_GT(drop(6), 0.3f);
    EXPECT_LT(drop(0.6f), 0.1f);
    // A hop is measured from where it began, not from where the car last came down.
    const Vec3 roof = kSpawn + Vec3(0, 4, 30);
    // The block is 4 high and centred 2 below the roof point, so its top is level with that point.
    // A drop of 0.6 onto it ends 4 above the road, and the move back down must not count as a fall
    // of 4.
    AddBlock(roof - kUp * 2.f, {12, 4, 12});
    EXPECT_LT(drop(0.6f, roof), 0.1f);
    EXPECT_LT(drop(0), 0.1f);
    EXPECT_LT(drop(0.6f), 0.1f);

    Effects().enableEnhancedCollision = true;
    // The wall stands 8 ahead, so at 14 m/s the car meets it after about half a second, well
    // within the 2 s watched.
    AddBlock(kSpawn + kForward * 8.f, {10, 6, 1});
    Car().Rigid().SetVelocity(kForward * 14.f);
    EXPECT_GT(WorstShake(2), 0.5f);

    Rig().ChangeCamera(Motra_Camera::CameraMode::FPS);
    Effects().ManualShake(1, 2, 20, 1);
    EXPECT_LT(WorstShake(1), 0.1f);
    EXPECT_FLOAT_EQ(Camera::Main()->nearClip, 0.1f);
}

TEST_F(Indicators, ACarWithoutWheelsNeverDrifts) {
    // The car points 30 degrees away from its motion, a sideways slip that could pass for a drift.
    // It starts 30 up, so it is still in the air when checked.
    Car().Rigid().Launch({kSpawn + kUp * 30.f, FromEuler(0, 30, 0)}, kForward * 20.f);
    // Works on a copy of the list, because destroying a wheel takes it out of the car's own list
    // during the loop.
    for (Motra_WheelCollider* wheel :
         std::vector<Motra_WheelCollider*>(Car().AllWheelColliders().begin(), Car().AllWheelColliders().end()))
        DestroyNow(wheel);
    Advance(0.5);
    EXPECT_THAT(Car().AllWheelColliders(), testing::IsEmpty());
    EXPECT_EQ(Effects().currentDriftIntensity, 0);
}

TEST_F(Indicators, HighSpeedWidensTheViewWithoutShakingItMuch) {
    Effects().extremeSpeedThreshold = 150;
    Effects().extremeSpeedFOVBoost = 15;
    for (const auto& [speed, wider] : {std::pair(140.f, 0.f), {200.f, 7.5f}}) {
        for (int frame = 0; frame < 90; ++frame) {
            // Set anew in each frame, so that drag cannot slow the car; 200 km/h is about 55.6
            // m/s.
            Car().Rigid().SetVelocity(kForward * speed / kKmhPerMps);
            EXPECT_LT(WorstShake(1.0 / 60), 0.5f);
        }
        const float withEffects = Rig().targetFieldOfView;
        // The same speed is measured once more without the effects, since the chase camera may
        // widen the view by itself. Only the difference is the boost: 0 below the threshold and
        // half of 15 at 200.
        Effects().enableSpeedEffects = false;
        Frame();
        EXPECT_NEAR(withEffects - Rig().targetFieldOfView, wider, 0.3f);
        Effects().enableSpeedEffects = true;
    }
}

TEST_F(Indicators, FieldOfViewKickPeaksHalfWayAndWaitsOutAPause) {
    const float rest = Rig().targetFieldOfView;
    Effects().ManualFOVEffect(10, 2);
    Advance(1);
    EXPECT_NEAR(Rig().targetFieldOfView, rest + 10, 0.3f);
    // Paused at the peak, the kick must hold its value. The 1.1 s after the pause complete its 2
    // s, which they would not need to do if the pause had counted.
    Ostrel::PauseGame();
    Advance(3);
    EXPECT_NEAR(Rig().targetFieldOfView, rest + 10, 0.3f);
    Ostrel::ResumeGame();
    Advance(1.1);
    EXPECT_NEAR(Rig().targetFieldOfView, rest, 0.1f);
}

}  // namespace
