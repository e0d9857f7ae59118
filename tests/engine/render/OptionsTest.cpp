/*
 * Checks what the settings of lights, camera, graphics and post volume do to the picture. The
 * tests measure a brightness or a pixel count, change one setting and measure again, so most
 * limits are relative to the scene's own lit and dark values. Floor tests start with
 * LookDownOnFloor, which places the camera; tests that need another view move it afterwards.
 */
#include "engine/render/PostVolume.h"
#include "tests/engine/render/Studio.h"

using DrawingOptions = Studio;
using Kind = Light::Kind;

TEST_F(DrawingOptions, ShadowsFallAwayFromTheSunAndSharpenWithTheirSettings) {
    LookDownOnFloor();
    // Taken before any light exists, this is the brightness a fully shadowed floor should have.
    const float shade = BrightnessAt({});
    AddLight(Kind::Sun, {}, {45, 90, 0});
    const float lit = BrightnessAt({});
    // The sun shines along +x and 45 degrees down, so a roof 20 m up and 20 m back throws its
    // shadow on the origin. It hangs above the camera, which looks down from 10 m.
    MeshRenderer& roof = AddBox({-20, 20, 0}, {4, 0.1f, 4}, Unlit(Colors::black));
    // The turn makes the shadow's edges run slantwise across the texels of the shadow map.
    roof.Object().SetEuler({0, 20, 0});
    EXPECT_NEAR(BrightnessAt({}), lit, 0.01f);

    camera.shadows = true;
    EXPECT_NEAR(BrightnessAt({}), shade, 0.01f) << "a caster outside the view casts into it";
    EXPECT_NEAR(BrightnessAt({5, 0, 0}), lit, 0.01f);
    // Counts the pixels that are neither fully lit nor fully shaded, that is, the width of the
    // shadow's edge. It sets both options itself, so the order in which two calls in one
    // expectation run does not matter.
    const auto edgePixels = [&](int mapSize, bool soft) {
        graphics.shadowMapSize = mapSize;
        graphics.softShadows = soft;
        return CountBetween(shade + 0.02f, lit - 0.02f);
    };
    EXPECT_GT(edgePixels(256, true), 2 * edgePixels(1024, true));
    EXPECT_GT(edgePixels(1024, true), 2 * edgePixels(1024, false));
    roof.castShadows = false;
    // With no caster but the floor, any darker pixel would be the floor's shadow on itself.
    EXPECT_EQ(CountBetween(0, lit - 0.02f), 0) << "the floor does not shade itself";
}

TEST_F(DrawingOptions, ShadowsHoldStillWhileTheCameraCreeps) {
    LookDownOnFloor();
    AddLight(Kind::Sun, {}, {50, 30, 0});
    AddBox({0, 2, 0}, {3, 0.1f, 3}, Unlit(Colors::black));
    camera.shadows = true;
    graphics.shadowMapSize = 256;
    const Texture before = Picture();

    // One pixel's worth of floor, which is under a third of a shadow texel.
    camera.Object().SetPosition(camera.ScreenToWorld({kWidth / 2 + 1, kHeight / 2, 10}) + kUp * 10.f);
    const Texture after = Picture();
    // This row crosses the shadow but misses the box. The box's edge at z = 1.5, 2 m up, hides the
    // floor only to about 1.9, and the box itself would shift by more than a pixel.
    const int row = static_cast<int>(camera.WorldToScreen({0, 0, 2.6f}).y);
    // The camera moved one pixel to the right, so what was at x is now at x - 1. Counting starts
    // at 1 to keep that inside the picture.
    for (int x = 1; x < kWidth; ++x) EXPECT_NEAR(after.Get(x - 1, row).r, before.Get(x, row).r, 0.01f) << x;
}

TEST_F(DrawingOptions, TheLightCountKeepsTheLampsThatMatterMost) {
    LookDownOnFloor();
    const float dark = BrightnessAt({});
    std::vector<Light*> lamps;
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: x = -4.5, -1.5, 1.5, 4.5 and z = -2 or 2, by integer division. At 3 m
        // apart, pools of light from a range of 1.4 do not overlap.
        lamps.push_back(&AddLight(Kind::Point, {i % 4 * 3 - 4.5f, 0.5f, i / 4 * 4 - 2}));
        lamps.back()->range = 1.4f;
        // Each lamp has 0.6 of the strength of the one before (8, 4.8, 2.88 and so on), so a limit
        // of n must keep exactly the first n.
        lamps.back()->intensity = 8 * std::pow(0.6f, i);
    }
    AddLight(Kind::Point, {0, 25, 0}).intensity = 1000;  // out of view: it takes no place
    const auto isLit = [&](Light* lamp) { return BrightnessAt(Flat(lamp->Object().Position())) > dark + 0.02f; };

    for (int count : {0, 1, 3, 8}) {
        graphics.maxLights = count;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(isLit(lamps[i]), i < count) << "lamp " << i << " of " << count;
    }
    graphics.maxLights = 1;
    // Importance outweighs strength: lamp 2, at 2.88, takes the only place from lamp 0, at 8.
    lamps[2]->importance = Light::Importance::High;
    EXPECT_TRUE(isLit(lamps[2]));
    EXPECT_FALSE(isLit(lamps[0]));
}

TEST_F(DrawingOptions, ASpotLightsOnlyItsCone) {
    LookDownOnFloor();
    const float dark = BrightnessAt({});
    AddLight(Kind::Spot, {0, 3, 0}, {90, 0, 0}).spotAngle = 90;
    // From 3 m up, a 90 degree cone reaches 45 degrees to each side and lights a circle of 3 m
    // radius: 1.5 is inside, 3.3 outside.
    EXPECT_GT(BrightnessAt({1.5f, 0, 0}), dark + 0.1f);
    EXPECT_NEAR(BrightnessAt({3.3f, 0, 0}), dark, 0.01f);
}

TEST_F(DrawingOptions, EachAntialiasingSoftensSlantedEdgesOnly) {
    AddBox({0, 0, 5}, Vec3(2), Unlit(Colors::white)).Object().SetEuler({0, 0, 20});
    EXPECT_EQ(CountBetween(0.1f, 0.9f), 0);
    // The area of the box in pixels. Smoothing may blur its outline but must not grow or shrink it
    // noticeably.
    const int area = CountBetween(0.5f, 2);
    for (Antialiasing mode : {Antialiasing::Fast, Antialiasing::Fine}) {
        camera.antialiasing = mode;
        EXPECT_THAT(CountBetween(0.1f, 0.9f), testing::AllOf(testing::Gt(80), testing::Lt(300))) << EnumName(mode);
        EXPECT_NEAR(CountBetween(0.5f, 2), area, 60);
    }
}

TEST_F(DrawingOptions, BloomSpreadsFromWhatGlowsWhileTheVolumeAndTheCameraAllow) {
    const auto lamp = Unlit(Colors::white);
    AddBox({0, 0, 5}, Vec3(1), lamp);
    PostVolume& volume = camera.Object().Add<PostVolume>();
    // Beside the box, whose side is at x = 0.5 and front at z = 4.5, so light here can only have
    // spread from it.
    const Vec3 beside(0.7f, 0, 4.5f);
    EXPECT_LT(BrightnessAt(beside), 0.01f);
    // Plain white did not bloom; emission lifts the box well above white.
    lamp->emission = Colors::white.Scaled(3);
    EXPECT_GT(BrightnessAt(beside), 0.1f);

    camera.postProcessing = false;
    EXPECT_LT(BrightnessAt(beside), 0.01f);
    camera.postProcessing = true;
    volume.SetEnabled(false);
    EXPECT_LT(BrightnessAt(beside), 0.01f);
}

TEST_F(DrawingOptions, AmbientOcclusionDarkensCreasesButNotOpenGround) {
    LookDownOnFloor();
    // The box stands on the floor with its front at z = 0, so the crease runs along that line.
    AddBox({0, 2, 2}, {20, 4, 4}, Material::Make(Colors::gray));
    camera.Object().SetPose({{0, 4, -6}, FromEuler(35, 0, 0)});
    const float open = BrightnessAt({0, 0, -3}), crease = BrightnessAt({0, 0, -0.1f});
    graphics.ambientOcclusion = true;
    for (Antialiasing mode : {Antialiasing::None, Antialiasing::Fine}) {
        camera.antialiasing = mode;
        EXPECT_NEAR(BrightnessAt({0, 0, -3}), open, 0.01f);
        EXPECT_LT(BrightnessAt({0, 0, -0.1f}), crease * 0.92f);
    }
}

TEST_F(DrawingOptions, QualityLevelsAndTheFarClipDecideHowFarThingsShow) {
    const auto material = Unlit(Colors::white);
    // Placed so that each step up in quality brings one more box within reach, the last one beyond
    // the nominal draw distance. A box is 12 triangles; the lowest level draws one triangle more.
    for (float z : {40, 60, 90, 115}) AddBox({0, 0, z}, Vec3(5), material).drawDistance = 100;
    for (int level = 0; level < Graphics::kQualityLevels; ++level) {
        graphics.qualityLevel = level;
        const int finishingPass = level == 0 ? 1 : 0;
        EXPECT_EQ(Cost().triangles, 12 * (level + 1) + finishingPass);
    }
    // The loop leaves the highest level set, so it is the far clip that drops all but the box at
    // 40.
    camera.farClip = 50;
    EXPECT_EQ(Cost().triangles, 12);
}
