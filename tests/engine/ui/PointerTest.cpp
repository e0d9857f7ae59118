/*
 * Feeds touches, mouse moves, wheel turns and window events to widgets and checks who hears them.
 * Relays write what they hear into one string, which shows the order across widgets, and buttons
 * add to a counter that is emptied after each tap. The tests cover capture by a finger, focus
 * loss, groups, clips and canvas order, scrolling, canvases in the world, and the search for text
 * that can be pressed.
 */
#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRelay.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetGroup.h"
#include "engine/ui/Widgets.h"
#include "tests/kit/WidgetWorld.h"

using testing::HasSubstr;

namespace {

struct PointerTest : testing::Test, WidgetWorld {
    PointerRelay& Watch(Component& parent, const Spot& spot, const std::string& name) {
        auto& relay = Make<PointerRelay>(parent, spot);
        const auto note = [&](auto& event, const char* what) {
            // Copies the name and the word into the handler, since it runs long after Watch has
            // returned and its reference parameter is gone. The string to append to is reached
            // through this.
            event.Subscribe(&canvas, [=, this] { heard += name + what + " "; });
        };
        note(relay.onDown, "Down");
        note(relay.onUp, "Up");
        note(relay.onClick, "Click");
        note(relay.onDrag, "Drag");
        note(relay.onDragEnd, "End");
        return relay;
    }
    Button& CountingButton(Component& parent, const Spot& spot) {
        Button& button = Make<Button>(parent, spot);
        button.onClick.Subscribe(&canvas, [this] { ++clicks; });
        return button;
    }
    // Takes the count and sets it back to 0, so a result speaks for its own tap alone.
    int ClicksOfTap(Vec2 pixel) {
        Tap(pixel);
        return std::exchange(clicks, 0);
    }

    std::string heard;
    int clicks = 0;
};

TEST_F(PointerTest, TwoFingersHoldTwoWidgetsAndEachStaysWithItsOwn) {
    Watch(canvas, Box(0, 0, 100, 100), "wheel");
    Watch(canvas, Box(200, 0, 100, 100), "pedal");
    Point({50, 50}, true, 1);
    Point({250, 50}, true, 2);
    // Finger 1 slides onto the pedal and lifts there, yet the wheel still hears it. Having
    // dragged, it gives Up and End but no Click, while finger 2 has not moved and clicks.
    Point({260, 50}, true, 1);
    Point({260, 50}, false, 1);
    Point({250, 50}, false, 2);
    EXPECT_EQ(heard, "wheelDown pedalDown wheelDrag wheelUp wheelEnd pedalUp pedalClick ");
}

TEST_F(PointerTest, LosingTheFocusReleasesWithoutAClick) {
    Watch(canvas, Box(0, 0, 100, 100), "pedal");
    Point({50, 50}, true, 1);
    Input::Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // The release is heard once a frame has run after the event.
    Frame();
    EXPECT_EQ(heard, "pedalDown pedalUp ");
}

TEST_F(PointerTest, GroupsCoversClipsAndOrderDecideWhatIsClicked) {
    WidgetGroup& group = Make<WidgetGroup>(canvas, Box(0, 0, 100, 100));
    // The button is twice as wide as its group, so (150, 50) lies on the button but outside the
    // group, and counts until the group clips.
    Button& button = CountingButton(group, Box(0, 0, 200, 100));
    Make<Image>(button, Spot::Fill());
    EXPECT_EQ(ClicksOfTap({150, 50}), 1) << "through its child";
    group.GetWidget().clipsChildren = true;
    EXPECT_EQ(ClicksOfTap({150, 50}), 0);

    // Each flag alone must stop the click, so it is set back before the next one is tried.
    for (bool* flag : {&group.interactable, &group.blocksPointer, &button.interactable}) {
        *flag = false;
        EXPECT_EQ(ClicksOfTap({50, 50}), 0);
        *flag = true;
    }
    // The image on the second canvas has no button but still takes the tap from the one below.
    // With order -1 that canvas goes underneath.
    Canvas& other = SceneObject::Create("Other").Add<Canvas>();
    Make<Image>(other, Spot::Fill());
    EXPECT_EQ(ClicksOfTap({50, 50}), 0);
    other.order = -1;
    EXPECT_EQ(ClicksOfTap({50, 50}), 1);
}

TEST_F(PointerTest, HoverAndPressShowAndAClickMayDestroyTheScreen) {
    Button& button = Make<Button>(canvas, Box(0, 0, 100, 100));
    const Ref<Graphic> face = button.face = &button.Object().Add<Image>();
    // The handler destroys the tree that holds the button while its own click is being delivered;
    // the frames after it must run without it. The Ref then reads as empty.
    button.onClick.Subscribe(&button, [this] { DestroyNow(&root); });
    Point({50, 50}, false);
    Advance(0.2);
    EXPECT_EQ(face->highlight, button.hoverHighlight);
    Point({50, 50}, true);
    EXPECT_EQ(face->highlight, button.pressHighlight);
    Point({50, 50}, false);
    Advance(0.2);
    EXPECT_FALSE(face);
}

TEST_F(PointerTest, DraggingAListScrollsItInsteadOfClickingItsRow) {
    ScrollView& list = Make<ScrollView>(canvas, Box(0, 0, 200, 200));
    list.content = &Make<Widget>(list, Spot::Along(Anchor::Top, 1000));
    CountingButton(*list.content, Spot::Fill());
    // A move of 4 units is still a tap, so the row gets its click.
    Point({50, 50}, true, 1);
    Point({50, 54}, true, 1);
    Point({50, 54}, false, 1);
    EXPECT_EQ(clicks, 1) << "a thumb wobbles";

    // The finger goes 60 units up from where it pressed and the list follows by as much. The count
    // stays at 1 below because a press that has scrolled does not click.
    for (const float y : {50, 70, 90, 110}) Point({50, y}, true, 1);
    EXPECT_NEAR(list.Offset(), 60, 0.1);
    Point({50, 110}, false, 1);
    Advance(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(list.Offset(), 150) << "it is flung on";

    // Puts the pointer over the list first, for the wheel to act on it.
    Point({50, 50}, false);
    SimulatedInput::Wheel(-50);
    Frame();
    // Content of 1000 in a view of 200 can scroll 800 at most; shrunk to 300, it pulls the offset
    // back to 100.
    EXPECT_FLOAT_EQ(list.Offset(), 800);
    list.content->SetSize({0, 300});
    Frame();
    EXPECT_FLOAT_EQ(list.Offset(), 100);
}

TEST_F(PointerTest, WorldCanvasIsHitThroughTheCamera) {
    // At 90 degrees the view 10 metres off is 20 metres high, so 720 pixels give 36 to a metre.
    // The board is 200 * 0.01 = 2 metres wide with its middle at 640 + 72 = 712.
    SceneObject::Create("Eye").Add<Camera>().fieldOfView = 90;
    SceneObject& board = SceneObject::Create("Board");
    board.SetPosition({2, 0, 10});
    board.SetLocalScale(Vec3(0.01f));
    Canvas& sign = board.Add<Canvas>([](Canvas& made) { made.inWorld = true; });
    sign.GetWidget().SetSize({200, 200});
    CountingButton(sign, Spot::Fill());

    // 36 pixels to a metre at that distance, so it spans 676..748.
    EXPECT_EQ(ClicksOfTap({680, 360}), 1);
    EXPECT_EQ(ClicksOfTap({672, 360}), 0);
    // Behind the camera the board's middle would still project to the centre of the screen, so the
    // tap there must be refused by depth.
    board.SetPosition({0, 0, -10});
    EXPECT_EQ(ClicksOfTap({640, 360}), 0);
}

TEST_F(PointerTest, OnlyTextInViewIsListedAndOnlyUncoveredTextCanBePressed) {
    const auto caption = [&](const char* text, const Spot& spot) -> SceneObject& {
        Button& button = Make<Button>(canvas, spot);
        Make<Label>(button).SetText(text);
        return button.Object();
    };
    caption("<b>Go</b>", Box(0, 0, 100, 50));
    caption("Off screen", Box(-300, 0, 200, 50));
    caption("Faded", Box(200, 0, 100, 50)).Add<WidgetGroup>().alpha = 0;
    caption("Inactive", Box(400, 0, 100, 50)).SetActive(false);
    Make<Label>(Make<Image>(canvas, Box(600, 0, 100, 50))).SetText("Go");

    // The two are the button and the title, both reading "Go" once the tags are gone; off screen,
    // faded and inactive ones do not count.
    EXPECT_THAT(Widgets::Texts(), testing::SizeIs(2));
    EXPECT_LT(Distance(*Widgets::PressPoint("Go"), {50, 25}), 0.01f) << "the button, not the title";
    EXPECT_THAT(Widgets::PressPoint("Faded").Error(), HasSubstr("no visible label"));
    // Made last, so it lies over the button, which stays visible to the search but can no longer
    // be pressed.
    Make<Image>(canvas, Spot::Fill());
    EXPECT_THAT(Widgets::PressPoint("Go").Error(), HasSubstr("covered"));
}

}  // namespace
