/*
 * Places widgets on a canvas and compares their rectangles on the screen, in pixels from the
 * bottom left, with sums done by hand. The cases go from anchors and screen scale through columns,
 * rows, grids and wrapped text to creation hooks and animation. Most expectations read a rectangle
 * straight after a change, with no frame between, so asking for it must give the settled layout.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/StateAnimation.h"
#include "engine/ui/WidgetGroup.h"
#include "tests/kit/WidgetWorld.h"

namespace {

MATCHER_P4(Covers, x, y, width, height, "") {
    // The rectangle is in pixels, not canvas units, and its min is the lower left corner.
    const Rect rect = arg.Object().template Get<Widget>()->ScreenRect();
    *result_listener << fmt::format("at {} {} sized {} {}", rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    return Distance(rect.min, Vec2(x, y)) < 0.01f && Distance(rect.Size(), Vec2(width, height)) < 0.01f;
}

// Keeps the position seen inside OnCreate, so that a test can tell whether the layout was settled
// when the hook ran.
class PositionAtCreation : public Component {
    COMPONENT(PositionAtCreation, Component)
public:
    Vec2 seen;

private:
    void OnCreate() override { seen = Object().Position(); }
};

struct LayoutTest : testing::Test, WidgetWorld {
    Layout& MakeLayout(Component& parent, const Spot& spot, const LayoutStyle& style) {
        Layout& layout = Make<Layout>(parent, spot);
        layout.EditStyle() = style;
        return layout;
    }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAndScaleWithIt) {
    // On 1280 by 720 the corner starts at 1280 - 20 - 100 = 1160 and 720 - 10 - 50 = 660. The
    // bar's insets are left, top, right and bottom: 1280 - 10 - 30 = 1240 wide, 5 up.
    Widget& corner = Make<Widget>(canvas, Spot::At(Anchor::TopRight, {20, 10}, {100, 50}));
    Widget& bar = Make<Widget>(canvas, Spot::Along(Anchor::Bottom, 40, {10, 0, 30, 5}));
    EXPECT_THAT(corner, Covers(1160, 660, 100, 50));
    EXPECT_THAT(bar, Covers(10, 5, 1240, 40));

    // The scale is the smaller of the two ratios to 1280 by 720, here 1440 / 720 = 2, and the
    // extra width goes to the canvas: 3360 - 2 * 120 = 3120.
    Screen::SetSize(3360, 1440);  // 21:9, two pixels a unit
    EXPECT_THAT(corner, Covers(3120, 1320, 200, 100));
    EXPECT_THAT(bar, Covers(20, 10, 3280, 80));

    Screen::SetSize(640, 480);  // 4:3, half a pixel a unit
    EXPECT_THAT(corner, Covers(580, 450, 50, 25));
}

TEST_F(LayoutTest, MovingTurningAndScalingTheObjectMovesTheWidget) {
    Widget& needle = Make<Widget>(canvas, {.pivot = Anchor::Bottom, .size = {4, 100}});
    // The needle turns about its pivot, the middle of its bottom edge at (640, 360), so it now
    // runs 100 to the right and is 4 high, from 358.
    needle.Object().SetLocalEuler({0, 0, -90});
    EXPECT_THAT(needle, Covers(640, 358, 100, 4)) << "a negative angle turns clockwise";

    needle.Object().SetLocalPosition({30, 0, 0});
    needle.Object().SetLocalScale(Vec3(2));
    needle.SetSize({4, 50});
    EXPECT_THAT(needle, Covers(670, 356, 100, 8));
    // Position is in the parent's units, untouched by the widget's own scale.
    EXPECT_EQ(needle.Position(), Vec2(30, 0));
}

TEST_F(LayoutTest, ColumnFitsItsActiveRowsInTheirOrder) {
    // Height is padding, rows and gaps: 5 + 20 + 10 + 30 + 10 + 40 + 5 = 120, with the floating
    // widget left out. A row of width 0 is stretched to 200 - 10 = 190, while c keeps its 50.
    Layout& column = MakeLayout(canvas, Box(0, 0, 200, 0), {.spacing = 10, .padding = 5});
    Widget &a = Make<Widget>(column, Spot::Sized(0, 20)), &b = Make<Widget>(column, Spot::Sized(0, 30));
    Widget& c = Make<Widget>(column, Spot::Sized(50, 40));
    Make<Widget>(column, Spot::Fill().Floating());
    EXPECT_THAT(column, Covers(0, 0, 200, 120));
    EXPECT_THAT(a, Covers(5, 95, 190, 20));
    EXPECT_THAT(c, Covers(5, 5, 50, 40));

    // An inactive row gives up its gap as well as its height: 120 - 30 - 10 = 80.
    b.Object().SetActive(false);
    EXPECT_THAT(column, Covers(0, 0, 200, 80));
    c.Object().SetSiblingIndex(0);
    Frame();
    EXPECT_THAT(a, Covers(5, 5, 190, 20));
    DestroyNow(&c.Object());
    Frame();
    EXPECT_THAT(column, Covers(0, 0, 200, 30));
}

TEST_F(LayoutTest, RowSharesSpareRoomAndGridWraps) {
    // After the fixed 100 and two gaps of 10, 300 are left, shared 1 to 2 as 100 and 200.
    Layout& row = MakeLayout(canvas, Box(0, 0, 420, 50), {.flow = Flow::Row, .spacing = 10});
    Make<Widget>(row, Spot::Sized(100, 0));
    Widget &one = Make<Widget>(row, Spot::Grow(1)), &two = Make<Widget>(row, Spot::Grow(2));
    EXPECT_THAT(one, Covers(110, 0, 100, 50));
    EXPECT_THAT(two, Covers(220, 0, 200, 50));

    // Three cells and two gaps fill the 320 exactly, so the fifth cell is the second of the lower
    // row, and two rows make 40 + 10 + 40 = 90.
    Layout& grid = MakeLayout(canvas, Box(0, 0, 320, 0), {.flow = Flow::Grid, .spacing = 10, .cellSize = {100, 40}});
    for (int i = 0; i < 4; ++i) Make<Widget>(grid);
    EXPECT_THAT(Make<Widget>(grid), Covers(110, 0, 100, 40));
    EXPECT_THAT(grid, Covers(0, 0, 320, 90));
}

TEST_F(LayoutTest, WrappedTextMakesItsNestedContainersTaller) {
    // The fixed widget leaves the label 140 - 40 = 100, room for one word a line. Three lines of
    // 25 must then pass up through the row to the column.
    Layout& column = MakeLayout(canvas, Box(0, 0, 140, 0), {});
    Layout& row = MakeLayout(column, {}, {.flow = Flow::Row});
    Make<Widget>(row, Spot::Sized(40, 10));
    Label& label = Make<Label>(row);
    label.EditStyle() = {.size = 20, .wrap = true};
    label.SetText("Harbour");
    EXPECT_THAT(column, Covers(0, 0, 140, 25));
    label.SetText("Harbour Harbour Harbour");
    EXPECT_THAT(label, Covers(40, 0, 100, 75));
}

TEST_F(LayoutTest, CreationHooksSeeTheFinishedLayout) {
    const Template row("Row", [](SceneObject& object) {
        object.Add<Widget>().SetSpot(Spot::Sized(0, 100));
        object.Add<PositionAtCreation>();
    });
    Layout& column = MakeLayout(canvas, Spot::Fill(), {});
    row.Instantiate({.parent = &column.Object()});
    // The second row's middle is 720 - 100 - 50 = 570 up, so its hook must run after the column
    // has placed it below the first.
    EXPECT_EQ(row.Instantiate({.parent = &column.Object()}).Get<PositionAtCreation>()->seen, Vec2(640, 570));

    Scenes::Add("Screen", [] {
        Canvas& screen = SceneObject::Create("Canvas").Add<Canvas>();
        Make<PositionAtCreation>(screen, Spot::At(Anchor::TopLeft, {10, 20}));
    });
    Scenes::LoadNow(0);
    EXPECT_EQ(Scenes::Find<PositionAtCreation>()->seen, Vec2(10, 700));
}

TEST_F(LayoutTest, AnimationShiftsFromTheLaidOutPlaceWhilePausedAndRestartsWithoutDrift) {
    WidgetGroup& toast = Make<WidgetGroup>(canvas, Box(100, 100, 50, 50));
    auto& animation = toast.Object().Add<StateAnimation>();
    animation.states = {{"Show",
                         {{StateAnimation::Property::Y, Curve::Linear({{0, -40}, {1, 0}})},
                          {StateAnimation::Property::Alpha, Curve::Linear({{0, 0}, {0.5f, 1}})}}}};
    // Stops the game's clock; the animation has to run on regardless.
    Clock::SetScale(0);
    animation.Play("Show");
    // A quarter of the way from -40 to 0 is -30, so the widget shows at 70, and alpha is halfway
    // through its half second.
    Advance(0.25);
    EXPECT_THAT(toast, Covers(100, 70, 50, 50));
    EXPECT_NEAR(toast.alpha, 0.5f, 1e-3f);

    animation.Restart();
    // Copied in mid-play: the twin must not take a shifted place for its laid-out one, or it would
    // come to rest away from 100.
    SceneObject& twin = toast.Object().Clone({.parent = &root});
    Advance(1.1);
    EXPECT_THAT(toast, Covers(100, 100, 50, 50));
    EXPECT_THAT(*twin.Get<Widget>(), Covers(100, 100, 50, 50));
    EXPECT_FALSE(animation.IsPlaying());
}

}  // namespace
