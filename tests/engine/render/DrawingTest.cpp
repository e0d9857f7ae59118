/*
 * Draws small scenes offscreen and compares single pixels, pixel counts or draw costs with values
 * worked out by hand. The fixture supplies the window, the camera and the measuring helpers; Panel
 * supplies hand-made quads for the overlay tests. Measuring calls such as ColorAt, CountBetween
 * and Cost take a new picture, so a test can change a material, object or setting and see the
 * effect in its next expectation. Colours come mostly from unlit materials, which keeps the
 * expected values independent of lights.
 */
#include "engine/render/Decal.h"
#include "engine/render/Environment.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "tests/engine/render/Studio.h"

namespace {

using Drawing = Studio;
using Blend = Material::Blend;

/// Red and green below, blue and clear above.
Shared<Texture> Quarters() {
    auto texture = std::make_shared<Texture>(2, 2);
    // With nearest sampling each quarter is one flat colour, so a test may probe it anywhere and
    // not just at a texel's centre.
    texture->filter = Texture::Filter::Nearest;
    texture->Set(0, 0, Colors::red);
    texture->Set(1, 0, Colors::green);
    texture->Set(0, 1, Colors::blue);
    return texture;
}

// Source and overlay in one object: the pointer it hands out in CollectOverlays is itself, so it
// stays valid as long as the panel lives.
struct Panel : OverlaySource, Overlay {
    Panel(Vec2 min, Vec2 max, Color color) {
        // The unit corners are stretched between min and max. For {10, 10} and {50, 50} they
        // become (10, 10), (10, 50), (50, 50) and (50, 10).
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            vertices.push_back({min + (max - min) * uv, uv, Pixel::From(color)});
        // Two triangles that share the diagonal from corner 0 to corner 2.
        indices = {0, 1, 2, 0, 2, 3};
        // The one batch covers both triangles. Clip and texture are left for the tests to fill in.
        batches = {{.indexCount = 6}};
    }
    void CollectOverlays(std::vector<const Overlay*>& overlays) override { overlays.push_back(this); }
};

}  // namespace

// The first material goes to the cube's first section, the -z face, which is the one the camera
// sees; the second goes to the +z face behind it. The box spans z = 4 to 6, so the probed point is
// the centre of the near face.
TEST_F(Drawing, SectionsShowTheirMaterialsAlsoInAMirrorImage) {
    MeshRenderer& box = AddBox({0, 0, 5}, Vec3(2), Unlit(Colors::red));
    box.materials.push_back(Unlit(Colors::green));
    EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Colors::red));
    // A negative scale reverses the winding of the triangles. If culling did not allow for that,
    // the near face would vanish and the green far face would show.
    box.Object().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Colors::red));

    // With no material the near face is skipped, and the far face is seen from behind and culled,
    // so the background shows through. Making the far face two-sided then reveals it.
    box.materials[0] = nullptr;
    EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Colors::black));
    box.materials[1]->twoSided = true;
    EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Colors::green));
    camera.cullingMask = LayerMask::All().Without(Layers::kDefault);
    EXPECT_THAT(ColorAt({0, 0, 4}), LooksLike(Colors::black));
}

TEST_F(Drawing, TexturesLieUprightAndFollowEdits) {
    AddBox({0, 0, 20}, Vec3(20, 20, 1), Unlit(Colors::gray));
    const auto material = Unlit(Colors::white, Blend::Cutout);
    material->texture = Quarters();
    AddBox({0, 0, 5}, Vec3(2), material);
    // The near face runs from -1 to 1, so x = -0.5 is u = 0.25, in the left texel, and y = -0.5 is
    // in the lower one.
    EXPECT_THAT(ColorAt({-0.5f, -0.5f, 4}), LooksLike(Colors::red));
    EXPECT_THAT(ColorAt({-0.5f, 0.5f, 4}), LooksLike(Colors::blue));
    // The fourth texel is clear, so the cutout leaves a hole there and the grey box behind shows.
    EXPECT_THAT(ColorAt({0.5f, 0.5f, 4}), LooksLike(Colors::gray));

    material->texture->Set(1, 1, Colors::cyan);
    EXPECT_THAT(ColorAt({0.5f, 0.5f, 4}), LooksLike(Colors::cyan));
    // Half a texture to the side moves u from 0.25 to 0.75, out of the red texel and into the
    // green one.
    material->offset = {0.5f, 0};
    EXPECT_THAT(ColorAt({-0.5f, -0.5f, 4}), LooksLike(Colors::green));
}

// The base colour is black, so emission alone gives the boxes their colour. The clone starts out
// looking like its source; once it has taken its own material and mesh, edits to it must leave the
// left box as it was.
TEST_F(Drawing, AnOwnCopyShowsOnOneObjectOnly) {
    MeshRenderer& left = AddBox({-2, 0, 8}, Vec3(2), Material::Make(Colors::black));
    left.OwnMesh();
    left.OwnMaterial()->emission = Color{0, 0, 0.5f};
    SceneObject& right = left.Object().Clone({.pose = Pose{{2, 0, 8}}});
    EXPECT_THAT(ColorAt({2, 0, 7}), LooksLike(Color{0, 0, 0.5f}));

    right.Get<MeshRenderer>()->OwnMaterial()->emission = Color{0.5f, 0, 0};
    const auto mesh = right.Get<MeshRenderer>()->OwnMesh();
    // Positions are in the mesh's own units, and the box is scaled by 2, so the face moves up 2 m:
    // from y = -1..1 to 1..3. Its old centre turns black and (2, 2, 7) becomes the new one.
    for (Vec3& position : mesh->positions) position.y += 1;
    // The vertices were edited in place, so the mesh has to be told before the next picture can
    // show them.
    mesh->MarkChanged();
    EXPECT_THAT(ColorAt({2, 0, 7}), LooksLike(Colors::black));
    EXPECT_THAT(ColorAt({2, 2, 7}), LooksLike(Color{0.5f, 0, 0}));
    EXPECT_THAT(ColorAt({-2, 0, 7}), LooksLike(Color{0, 0, 0.5f}));
}

TEST_F(Drawing, BlendedThingsLayerByDistanceAndDepthOffset) {
    MeshRenderer& red = AddBox({0, 0, 5}, Vec3(1), Unlit(Colors::red.WithAlpha(0.5f), Blend::Transparent));
    AddBox({0, 0, 8}, Vec3(1), Unlit(Colors::blue.WithAlpha(0.5f), Blend::Transparent));
    // Far to near: half blue over black gives 0.5 blue, then half red over that gives (0.5, 0,
    // 0.25). Drawn in order of creation, red first, it would be (0.25, 0, 0.5).
    EXPECT_THAT(ColorAt(kForward), LooksLike(Color{0.5f, 0, 0.25f}));
    red.Object().SetPosition({0, 0, 11});
    AddBox({0, 0, 3}, Vec3(1), Unlit({0, 0.5f, 0}, Blend::Additive));
    // Red is now the farthest, so blue covers half of it, leaving (0.25, 0, 0.5); the additive box
    // then adds its 0.5 green without dimming anything.
    EXPECT_THAT(ColorAt(kForward), LooksLike(Color{0.25f, 0.5f, 0.5f}));

    const auto first = Unlit(Colors::cyan), second = Unlit(Colors::magenta);
    // Two opaque boxes in exactly the same place: distance cannot decide between them, so the
    // larger depthOffset must.
    for (const auto& material : {first, second}) AddBox({0, 0, 2}, Vec3(1), material);
    first->depthOffset = 1;
    EXPECT_THAT(ColorAt(kForward), LooksLike(Colors::cyan));
    second->depthOffset = 2;
    EXPECT_THAT(ColorAt(kForward), LooksLike(Colors::magenta));
}

TEST_F(Drawing, GlossMirrorsTheSkyAndHazeMeltsIntoIt) {
    camera.drawSky = true;
    Environment::Look& look = SceneObject::Create("Sky").Add<Environment>().look;
    look = {.zenith = Colors::blue, .horizon = Colors::green, .cloudCover = 0};
    const Color sky = ColorAt({0, 2, 10});
    // With a green horizon, a blue zenith and no clouds, blue grows with the height of the view
    // ray.
    EXPECT_GT(ColorAt({0, 5, 10}).b, sky.b + 0.1f);

    const auto paint = Material::Make(Colors::black);
    MeshRenderer& wall = AddBox({0, 0, 10}, {10, 10, 1}, paint);
    EXPECT_THAT(ColorAt({0, 2, 10}), LooksLike(Colors::black));
    paint->clearCoat = 1;
    // The wall faces the camera squarely, so the mirrored ray climbs as steeply as the direct one
    // and meets the same sky colour. The factor is 0.2 and not 0.04 because the square root of
    // 0.04 is 0.2: picture values are not proportional to light.
    EXPECT_THAT(ColorAt({0, 2, 10}), LooksLike(sky.Scaled(0.2f))) << "lacquer mirrors 4% of the light";

    camera.farClip = 100;
    // The ray through (0, 2, 10) reaches the wall's front, at z = 98.5, at a height of 19.7, well
    // inside its span of 15 to 25. So the wall is in the way, but this close to the far clip it
    // has faded into the sky.
    wall.Object().SetPosition({0, 20, 99});
    EXPECT_THAT(ColorAt({0, 2, 10}), LooksLike(sky));
}

TEST_F(Drawing, ADecalMarksOnlyWhatFacesItInsideItsBox) {
    LookDownOnFloor();
    const Color floor = ColorAt({});
    Decal& decal = SceneObject::Create("Decal").Add<Decal>();
    // Turned to look down, the decal covers x and z from -2 to 2, but only half a metre above and
    // below the floor.
    decal.Object().SetEuler({90, 0, 0});
    decal.size = {4, 4, 1};
    decal.material = Unlit(Colors::white);
    decal.material->texture = Quarters();
    // It stands over the green quarter, but at a height of 1 it is outside the decal's depth and
    // must keep its own colour.
    AddBox({1, 1, -1}, Vec3(1, 0.1f, 1), Unlit(Colors::cyan));

    EXPECT_THAT(ColorAt({-1, 0, -1}), LooksLike(Colors::red));
    EXPECT_THAT(ColorAt({-1, 0, 1}), LooksLike(Colors::blue));
    // The clear quarter of the texture leaves the floor as it was.
    EXPECT_THAT(ColorAt({1, 0, 1}), LooksLike(floor));
    EXPECT_THAT(ColorAt({-3, 0, -1}), LooksLike(floor));
    EXPECT_THAT(ColorAt({1, 1, -1}), LooksLike(Colors::cyan));
    // Now the decal looks up, so the floor faces the same way as it does and takes no mark.
    decal.Object().SetEuler({-90, 0, 0});
    EXPECT_THAT(ColorAt({-1, 0, -1}), LooksLike(floor));
}

TEST_F(Drawing, FlaresAndParticlesAreBatchedAndHiddenByWalls) {
    for (int i = 0; i < 10; ++i) {
        SceneObject& lamp = SceneObject::Create("Lamp");
        lamp.SetPosition({-2, 0, 8});
        lamp.Add<LensFlare>();
        auto& smoke = lamp.AddChild("Smoke", {4, 0, 0}).Add<ParticleEmitter>();
        // Every emitter gets a material object of its own, equal to the others, so batching must
        // not depend on sharing one object.
        smoke.material = Unlit(Colors::red, Blend::Transparent);
        // No time passes here, so a particle that had to fade in would still be invisible.
        smoke.fadeIn = 0;
        smoke.Emit(5);
    }
    EXPECT_THAT(ColorAt({-2, 0, 8}), LooksLike(Colors::white));
    EXPECT_THAT(ColorAt({2, 0, 8}), LooksLike(Colors::red));
    // One call for the ten flares and one for the fifty particles.
    EXPECT_EQ(Cost().drawCalls, 2);
    AddBox({0, 0, 6}, {10, 10, 1}, Unlit(Colors::black));
    EXPECT_EQ(CountBetween(0.01f, 2), 0);
}

// The monitor stands in the spy's own view while showing the spy's picture. The red box lies up
// and to the right, so a flipped picture would fail. From the main camera it is hidden behind the
// monitor, so any red must come through the texture.
TEST_F(Drawing, ACameraDrawsIntoATextureThatItMayAlsoSee) {
    Camera& spy = SceneObject::Create("Spy").Add<Camera>();
    spy.target = Texture::ForCamera(32, 32);
    spy.orthographic = true;
    spy.drawSky = false;
    spy.background = Colors::blue;
    AddBox({3, 3, 50}, Vec3(4), Unlit(Colors::red));
    const auto monitor = Unlit(Colors::white);
    monitor->texture = spy.target;
    AddBox({0, 0, 3}, Vec3(2), monitor);

    EXPECT_THAT(ColorAt({0.6f, 0.6f, 2}), LooksLike(Colors::red));
    EXPECT_THAT(ColorAt({0.6f, -0.6f, 2}), LooksLike(Colors::blue));
}

TEST_F(Drawing, ScreenOverlaysAreClippedAndUntouchedByEffects) {
    camera.Object().Add<PostVolume>().saturation = 0;
    graphics.qualityLevel = 0;
    Panel panel({10, 10}, {50, 50}, Colors::red);
    panel.batches[0].clip = {{0, 0}, {30, 100}};
    panel.batches[0].texture = std::make_shared<Texture>(1, 1, Texture::Format::Alpha);
    panel.batches[0].texture->Fill(Colors::white.WithAlpha(0.5f));

    // Half alpha over black halves the red. Had the zero saturation reached the overlay, it would
    // be grey.
    EXPECT_THAT(Picture().Get(10, 10), LooksLike(Color{0.5f, 0, 0}));
    // The clip cuts x off at 30, which leaves 10..30 by 10..50.
    EXPECT_EQ(CountBetween(0.01f, 2), 20 * 40);
    // Screen overlays need no camera to be drawn.
    camera.SetEnabled(false);
    EXPECT_EQ(CountBetween(0.01f, 2), 20 * 40);
}

TEST_F(Drawing, WorldOverlaysHideBehindThingsAndKeepToTheirLayer) {
    Panel sign({-2, -2}, {2, 2}, Colors::green);
    sign.toWorld = Mat4(1);
    (*sign.toWorld)[3].z = 8;
    sign.layer = Layers::kUi;
    // The clip is in the panel's own units and cuts off the strip from y = 1 to 2, where the
    // second expectation finds the background.
    sign.batches[0].clip = {{-2, -2}, {2, 1}};
    AddBox({1, 0, 5}, Vec3(1), Unlit(Colors::red));

    EXPECT_THAT(ColorAt({-1, 0, 8}), LooksLike(Colors::green));
    EXPECT_THAT(ColorAt({-1, 1.5f, 8}), LooksLike(Colors::black));
    // On its way to (1.5, 0, 8) the ray meets the box's front at x = 0.84, inside its span of 0.5
    // to 1.5.
    EXPECT_THAT(ColorAt({1.5f, 0, 8}), LooksLike(Colors::red));
    camera.cullingMask = LayerMask::All().Without(Layers::kUi);
    EXPECT_THAT(ColorAt({-1, 0, 8}), LooksLike(Colors::black));
}

TEST_F(Drawing, CaptureWritesAPngOrSaysWhyNot) {
    // The test makes no "shots" folder itself; the capture has to cope with that.
    const auto file = test.data.Path() / "shots" / "one.png";
    ASSERT_TRUE(Screen::Capture(file));
    EXPECT_THAT(*Files::Read(file), testing::StartsWith("\x89PNG"));
    // A file cannot serve as a folder, so writing fails. The failure comes back as the result and
    // must not be logged as an error, since TearDown expects an empty error log.
    EXPECT_FALSE(Screen::Capture(file / "under-a-file.png"));
}
