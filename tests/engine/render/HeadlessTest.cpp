/*
 * Checks camera mapping, the choice of main camera, renderer bounds and particle motion without
 * opening a window. Each test builds a TestWorld of its own and reads results straight from the
 * components; particle time moves when the test calls Advance. The expected numbers follow from
 * simple geometry, noted where they are not obvious.
 */
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/Studio.h"

TEST(Headless, CameraMapsBetweenWorldAndScreen) {
    TestWorld test;
    Screen::SetSize(800, 400);
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.Object().SetPose({{0, 1, 0}, FromEuler(0, 90, 0)});
    camera.fieldOfView = 90;

    // 10 m ahead the view is 20 m high, at 20 pixels a metre. Facing +x, right is -z.
    EXPECT_LT(Distance(camera.WorldToScreen({10, 6, -2}), Vec3(440, 300, 10)), 0.01f);
    // Screen y counts upwards. The point is 5 m above the camera and 2 m to its right: 200 + 5 *
    // 20 = 300 and 400 + 2 * 20 = 440. The third number is the depth in metres, negative for
    // points behind the camera.
    EXPECT_LT(Distance(camera.ScreenToWorld({440, 300, 10}), Vec3(10, 6, -2)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({-3, 1, 0}).z, 0);
    camera.orthographic = true;
    // The size is half the height of the view: 100 m over 400 pixels is 4 pixels a metre, so 25 m
    // up gives 300 and 10 m right gives 440, whatever the depth.
    camera.orthographicSize = 50;
    EXPECT_LT(Distance(camera.WorldToScreen({99, 26, -10}), Vec3(440, 300, 99)), 0.01f);
    EXPECT_FALSE(Screen::Capture(test.data.Path() / "shot.png"));
}

TEST(Headless, TheMainCameraIsTheLastEnabledOfTheHighestPriority) {
    TestWorld test;
    const auto add = [] { return &SceneObject::Create("Camera").Add<Camera>(); };
    Camera *first = add(), *second = add();
    // The newest camera draws into a texture, which rules it out as the main one. It stays alive
    // to the end, where the answer is still null.
    add()->target = Texture::ForCamera(8, 8);
    EXPECT_EQ(Camera::Main(), second);
    first->SetEnabled(false);
    // Enabling again puts the camera at the end of the order, so it overtakes the second one.
    // Priority then outweighs that order.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    second->priority = 1;
    EXPECT_EQ(Camera::Main(), second);
    DestroyNow(first);
    DestroyNow(second);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Headless, BoundsFollowThePoseAtOnce) {
    TestWorld test;
    MeshRenderer& box = AddBox({0, 0, 10}, {4, 1, -2}, Unlit(Colors::red));
    box.Object().SetPose({{0, 0, -10}, FromEuler(0, 90, 0)});
    // A quarter turn swaps the sides: x now spans the 2 m side and z the 4 m side, so the maximum
    // is (1, 0.5, -10 + 2). The negative scale must not swap min and max, and no frame runs in
    // between.
    EXPECT_LT(Distance(box.WorldBounds().max, Vec3(1, 0.5f, -8)), 1e-4f);
}

TEST(Headless, ParticlesFollowRateGravityAndSpace) {
    TestWorld test;
    auto& smoke = SceneObject::Create("Smoke").Add<ParticleEmitter>();
    smoke.rate = 30;
    smoke.lifetime = 2;
    // Without variation or cone the particles all fly the same path, so it can be computed.
    smoke.variation = smoke.coneAngle = 0;
    smoke.startSpeed = 3;
    smoke.gravity = 1;
    test.Advance(1);
    EXPECT_NEAR(smoke.Particles().size(), 30, 1);
    // The oldest particle is nearly 1 s old: 3 m ahead, and fallen by half of 9.81. The tolerance
    // allows for its birth up to a step after the start.
    EXPECT_LT(Distance(smoke.Particles().front().position, Vec3(0, -9.81f / 2, 3)), 0.35f);
    test.Advance(3);
    // At 30 a second and 2 s of life, births and deaths balance at 60.
    EXPECT_NEAR(smoke.Particles().size(), 60, 2);

    smoke.Object().SetPosition({500, 0, 0});
    EXPECT_NEAR(smoke.WorldBounds().Center().x, 0, 0.01f) << "what is in the air stays behind";
    test.Advance(0.2);
    for (const auto& particle : smoke.Particles())
        EXPECT_TRUE(particle.position.x == 0 || particle.position.x == 500) << "a jump leaves no trail";

    smoke.emitting = false;
    // Longer than a lifetime, so the last particles have died. Switching off emission stops births
    // but does not end playing.
    test.Advance(2.1);
    EXPECT_TRUE(smoke.Particles().empty());
    EXPECT_TRUE(smoke.IsPlaying());
}

TEST(Headless, AnEmittersOffsetAndDirectionTurnWithItsObject) {
    TestWorld test;
    SceneObject& object = SceneObject::Create("Spray");
    object.SetEuler({0, 90, 0});
    auto& spray = object.Add<ParticleEmitter>();
    spray.variation = spray.coneAngle = 0;
    spray.offset = {0, 0, 2};
    spray.direction = kRight;
    spray.Emit(1);
    // The quarter turn takes +z to +x and +x to -z, so the offset ends up along x and the velocity
    // along -z.
    EXPECT_LT(Distance(spray.Particles().at(0).position, Vec3(2, 0, 0)), 1e-3f);
    EXPECT_LT(Distance(spray.Particles().at(0).velocity, Vec3(0, 0, -1)), 1e-3f);
}

TEST(Headless, ABurstPlaysUntilItsLastParticleDies) {
    TestWorld test;
    // The settings are made in the callback, before the component is enabled; afterwards
    // playOnEnable would come too late.
    auto& sparks = SceneObject::Create("Sparks").Add<ParticleEmitter>([](ParticleEmitter& emitter) {
        emitter.playOnEnable = emitter.looping = false;
        emitter.duration = 0.1f;
        emitter.rate = 0;
        emitter.burst = 50;
        emitter.maxParticles = 20;
    });
    // The second run shows that a finished burst can be played again. At 0.5 s the duration is
    // long over, but the 20 particles the limit let through are alive and keep it playing; by 1.5
    // s they must be dead.
    for (int run = 0; run < 2; ++run) {
        EXPECT_FALSE(sparks.IsPlaying());
        sparks.Play();
        test.Advance(0.5);
        EXPECT_EQ(sparks.Particles().size(), 20u);
        EXPECT_TRUE(sparks.IsPlaying());
        test.Advance(1);
    }
}
