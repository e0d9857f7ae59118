#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/kit/TestWorld.h"

/// A cube of 1 m about the origin, with a section for each face: -z, +z, -x, +x, -y, +y.
Shared<Mesh> Cube();
Shared<Material> Unlit(Color color, Material::Blend blend = Material::Blend::Opaque);
MeshRenderer& AddBox(Vec3 position, Vec3 size, Shared<Material> material);
float Brightness(Color color);

MATCHER_P(LooksLike, expected, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.03f;
}

/// A small offscreen display, and a camera at the origin that looks along z at a black background.
class Studio : public testing::Test {
protected:
    static constexpr int kWidth = 160, kHeight = 120;

    void SetUp() override;
    void TearDown() override { EXPECT_THAT(test.log.errors, testing::IsEmpty()); }

    static Texture Picture();
    /// Draws, and gives the pixel at which the camera sees that point.
    Color ColorAt(Vec3 point) const;
    float BrightnessAt(Vec3 point) const { return Brightness(ColorAt(point)); }
    /// Draws, and counts the pixels whose brightness lies between the two.
    static int CountBetween(float low, float high);
    static FrameStats Cost();

    static Light& AddLight(Light::Kind kind, Vec3 position, Vec3 euler = {});
    /// A grey floor at y = 0, with the camera 10 m above it, looking down.
    void LookDownOnFloor();

    TestWorld test;
    Graphics& graphics = Graphics::Current();
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
};
