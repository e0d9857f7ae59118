/*
 * Attaches interface effects to one button and checks how they move, tint, show or press it as
 * time, text, pointer and keys change. The fixture builds the button with its label after the
 * scene has loaded, and each test adds the components it needs. Effects are sampled at chosen
 * moments, so the waiting times in the tests depend on the lengths of the animations.
 */
#include "content/ui/Kit.h"
#include "engine/input/SimulatedInput.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_LayoutGroupElementPopper.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_PanelEnablerOnTextChange.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_PanelTransition.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_SliderHighlighter.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_TextHighlighter.h"
#include "game/Scripts/UI/Ostrel_UI_KeyInvoker.h"
#include "tests/game/GameTest.h"

namespace {

/// A button in the middle of the screen.
class EffectWidgets : public GameTest, public Tracked {
protected:
    // Moves the pointer onto the button in the middle or into a corner, without pressing, and
    // gives the effects 0.1 s to notice.
    void Hover(bool over) {
        SimulatedInput::Pointer(over ? Vec2(640, 360) : Vec2(5, 5), false);
        Advance(0.1);
    }

    // The order of these members matters: the object and the label are both taken from the button,
    // which must exist first.
    Button& button = Ui::AddButton(Ui::AddCanvas("Screen"), "Go");
    SceneObject& object = button.Object();
    Label& label = *object.GetInChildren<Label>();
};

}  // namespace

TEST_F(EffectWidgets, APanelComesInWhilePausedGoesByItselfAndIsWholeWhenCutOff) {
    // A stopped clock shows that the transition runs on unscaled time, as a panel in a pause menu
    // needs.
    Clock::SetScale(0);
    // The options are set in the callback because the panel must already be in its starting state
    // when it is added, before a frame has run.
    object.Add<Ostrel_UI_PanelTransition>([](Ostrel_UI_PanelTransition& transition) {
        transition.transitionType = Ostrel_UI_PanelTransition::TransitionType::All;
        transition.slideDirection = Ostrel_UI_PanelTransition::SlideDirection::Left;
        transition.scaleMode = Ostrel_UI_PanelTransition::ScaleMode::ZoomIn;
        transition.autoFadeOutDelay = 2;
    });
    // Packs alpha, scale and position into one vector; a shift of 100 to the left reads as -1.
    const auto state = [&] {
        return Vec3(object.Get<WidgetGroup>()->alpha, object.LocalScale().x, button.GetWidget().Position().x / 100);
    };
    EXPECT_EQ(state(), Vec3(0, 0, -1));
    Advance(0.15);
    // Halfway through a cubic ease-out, 1 - 0.5³ = 0.875 of the way is done, which leaves -0.125
    // of the slide.
    EXPECT_LT(Distance(state(), {0.875f, 0.875f, -0.125f}), 0.1f);
    // Switching the object off midway must finish the transition, or the panel would be left half
    // faded and shrunk.
    object.SetActive(false);
    EXPECT_EQ(state(), Vec3(1, 1, 0));

    object.SetActive(true);
    Advance(2.2);
    // The delay of 2 s counts from the end of the entrance, so at 2.2 s the panel is still whole.
    EXPECT_EQ(state(), Vec3(1, 1, 0));
    Advance(0.6);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(EffectWidgets, ElementsPopInTurnAndSettle) {
    object.Add<Ostrel_UI_LayoutGroupElementPopper>();
    Frame();
    Frame();
    EXPECT_GT(object.LocalScale().x, 1.05f);
    // The label waits its turn while the button is already past its full size.
    EXPECT_EQ(label.Object().LocalScale().x, 1);
    Advance(0.05);
    EXPECT_GT(label.Object().LocalScale().x, 1.05f);
    Advance(1.6);
    EXPECT_EQ(label.Object().LocalScale().x, 1);
}

TEST_F(EffectWidgets, APanelShowsWhileItsTextChangesWithoutGrowing) {
    WidgetGroup& panel = object.Add<WidgetGroup>();
    object.Add<Ostrel_UI_PanelEnablerOnTextChange>().targetPanel = &panel;
    for (int score = 0; score < 120; ++score) {
        label.SetText(std::to_string(score));
        Frame();
        // Each change restarts the pop before the last one has ended. Growing from the current
        // scale instead of the original would add up over 120 frames and break this limit.
        ASSERT_LE(object.LocalScale().x, 1.2f);
    }
    EXPECT_EQ(panel.alpha, 1);
    Advance(1.5);
    EXPECT_LT(panel.alpha, 0.01f);
    label.SetText("More");
    Advance(0.05);
    EXPECT_GT(object.LocalScale().x, 1.1f);
}

TEST_F(EffectWidgets, HoveringSweepsOnceAndTintsOnlyAWorkingButton) {
    Image& gleam = Ui::AddImage(button, "Gleam", Spot::Sized(10, 10).Floating());
    object.Add<Ostrel_UI_SliderHighlighter>([&](auto& sweep) { sweep.slider = &gleam; });
    object.Add<Ostrel_UI_TextHighlighter>([&](auto& tint) { tint.text = &label; });
    Hover(true);
    EXPECT_TRUE(gleam.Object().IsActive());
    Advance(1.2);
    // The sweep is over although the pointer is still on the button.
    EXPECT_FALSE(gleam.Object().IsActive());
    EXPECT_LT(label.color.r, 0.01f);

    // The tint goes as soon as the button stops working, even under the pointer, while the sweep
    // still answers a new hover.
    button.interactable = false;
    Advance(0.5);
    EXPECT_NEAR(label.color.r, Theme::ink.r, 0.01f);
    Hover(false);
    Hover(true);
    EXPECT_TRUE(gleam.Object().IsActive());
}

TEST_F(EffectWidgets, AKeyPressesOnlyAWorkingButton) {
    int clicks = 0;
    button.onClick.Subscribe(this, [&] { ++clicks; });
    object.Add<Ostrel_UI_KeyInvoker>().invokerKeyAlternative = "G";
    // The same key is pressed twice, and only the press on the working button may count.
    for (const bool interactable : {true, false}) {
        button.interactable = interactable;
        for (const bool down : {true, false}) {
            ASSERT_TRUE(SimulatedInput::Key("G", down));
            Advance(0.1);
        }
    }
    EXPECT_EQ(clicks, 1);
}
