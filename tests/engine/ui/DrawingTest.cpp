/*
 * Draws widgets into an offscreen window, takes a snapshot and measures it by summing the red of
 * its pixels. Since the picture is white on black, that sum is the lit area in pixels and can be
 * held against plain geometry. Single pixels then tell which side is lit, and a count of grey
 * pixels tells how smooth the edges are. Rows count upwards from the bottom of the picture.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetGroup.h"
#include "tests/kit/WidgetWorld.h"

namespace {

/// White on black, 200 pixels square at a pixel to a unit.
struct DrawingTest : testing::Test, WidgetWorld {
    void SetUp() override {
        Screen::SetSize(200, 200);
        canvas.referenceSize = {200, 200};
        // A drawn sky would add to the sums of red, which need a black background.
        SceneObject::Create("Eye").Add<Camera>().drawSky = false;
        const Status opened = Window::Open(Window::Mode::Offscreen);
        ASSERT_TRUE(opened) << opened.Error();
    }

    static Texture Picture() { return Window::Current()->Snapshot(); }
    /// The sum of `weight(red)` over the pixels.
    template <class Weight = std::identity>
    static float Ink(const Texture& picture, Weight weight = {}) {
        // With IsGrey as the weight a pixel adds 0 or 1, so the sum becomes a count of half-lit
        // pixels.
        float sum = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) sum += weight(picture.Get(x, y).r);
        return sum;
    }
    static bool IsGrey(float red) { return red > 0.1f && red < 0.9f; }
};

TEST_F(DrawingTest, ShapesAndFillsCoverTheirAreaOnTheRightSide) {
    struct Case {
        float radius, ring;
        Fill fill;
        float amount, area;
        glm::ivec2 lit, dark;
    };
    // The square spans 50 to 150 on both axes. Corners of radius 20 take (4 - pi) * 400, about
    // 343, off its 10000. An amount of 7 fills no more than the whole, and a radial fill runs
    // clockwise from the top, so at 0.8 the upper left is still dark.
    const Case cases[] = {
        {0, 0, Fill::None, 0, 10000, {50, 50}, {49, 50}},
        {20, 0, Fill::None, 0, 10000 - (4 - kPi) * 400, {100, 50}, {52, 52}},
        {Image::kRound, 10, Fill::None, 0, kPi * (2500 - 1600), {100, 55}, {100, 100}},
        {0, 0, Fill::Rightwards, 0.3f, 3000, {60, 100}, {90, 100}},
        {0, 0, Fill::Downwards, 0.3f, 3000, {100, 140}, {100, 110}},
        {0, 0, Fill::Upwards, 7, 10000, {100, 140}, {100, 160}},
        {Image::kRound, 0, Fill::Radial, 0.25f, kPi * 2500 / 4, {120, 120}, {80, 120}},
        {Image::kRound, 0, Fill::Radial, 0.8f, kPi * 2500 * 0.8f, {80, 80}, {80, 120}},
    };
    Image& image = Make<Image>(canvas, Spot::Sized(100, 100));
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        std::tie(image.cornerRadius, image.ringWidth, image.fill, image.fillAmount) =
            std::tie(c.radius, c.ring, c.fill, c.amount);
        const Texture picture = Picture();
        EXPECT_NEAR(Ink(picture), c.area, c.area * 0.01f);
        EXPECT_GT(picture.Get(c.lit.x, c.lit.y).r, 0.98f);
        EXPECT_LT(picture.Get(c.dark.x, c.dark.y).r, 0.02f);
        EXPECT_EQ(Ink(picture, IsGrey) > 20, c.radius > 0) << "curves are smoothed, straight edges are not";
    }
}

TEST_F(DrawingTest, ClipsAndGroupsActWithinOneBatchAndSpritesStandUpright) {
    WidgetGroup& group = Make<WidgetGroup>(canvas, Box(0, 0, 50, 40));
    group.GetWidget().clipsChildren = true;
    group.alpha = 0.5f;
    Make<Image>(group, Box(-20, 10, 200, 200));
    Make<Label>(group, Box(60, 0, 100, 40)).SetText("Clipped");
    // The clip leaves 50 by 30 of the image, as it starts 10 above the group's bottom, and alpha
    // halves that to 750. The label starts at 60, outside the clip, and adds nothing.
    EXPECT_NEAR(Ink(Picture()), 50 * 30 * 0.5f, 10);
    Make<Label>(canvas).SetText("Shown");
    EXPECT_EQ(canvas.Paint().batches.size(), 1u);

    // Eight texels over 200 pixels make 25 each, so texel (1, 6) covers 25 to 50 across and 150 to
    // 175 up, with (37, 162) in its middle. Drawn upside down, the green would be near the bottom.
    Image& image = Make<Image>(canvas, Spot::Fill());
    image.sprite = std::make_shared<Texture>(8, 8);
    image.sprite->Fill(Colors::blue);
    image.sprite->Set(1, 6, Colors::green);
    EXPECT_GT(Picture().Get(37, 162).g, 0.9f);
}

TEST_F(DrawingTest, TextIsRasterisedForTheScreenRatherThanStretched) {
    Label& label = Make<Label>(canvas);
    label.SetText("Hello, Київ");
    const Texture small = Picture();
    Screen::SetSize(800, 800);
    const Texture large = Picture();

    // Four times the size: sixteen times the ink, but edges only four times as long and no wider.
    EXPECT_NEAR(Ink(large) / Ink(small), 16, 2);
    EXPECT_LT(Ink(large, IsGrey) / Ink(small, IsGrey), 6);
}

TEST_F(DrawingTest, TextSurvivesAFullAtlas) {
    Make<Label>(canvas).SetText("Steady");
    // Lies outside the 200 unit canvas, so it uses up the atlas without adding ink.
    Label& flood = Make<Label>(canvas, Box(1000, 1000, 0, 0));
    flood.SetText("WMQ@");
    const float ink = Ink(Picture());
    const int generation = Service<GlyphAtlas>().Generation();
    // Each new size asks for new glyphs until the atlas starts a new generation. The picture
    // during which that happens is compared too, before the loop ends.
    for (int size = 400; Service<GlyphAtlas>().Generation() == generation; ++size) {
        flood.EditStyle().size = size;
        ASSERT_FLOAT_EQ(Ink(Picture()), ink);
    }
}

}  // namespace
