/*
 * These tests cover the two kinds of notice on the screen: short toasts and tutorial popups. Both
 * are queued by static calls and shown one at a time, so the tests advance the clock to chosen
 * moments and read the labels. Toasts live in game time and stand still in a pause, while
 * tutorials close in real time. Tutorials also remember across restarts and scene changes what has
 * been shown.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopup.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopupParent.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "tests/game/GameTest.h"
#include "vehicle/Data/Motra_InputActions.h"
#include "vehicle/Data/Motra_RuntimeSettings.h"
#include "vehicle/Data/Motra_Settings.h"

using namespace testing;

namespace {

class Toast : public GameTest {
protected:
    /// The visible texts, joined by slashes.
    static std::string Shown() {
        std::vector<std::string> texts;
        for (const Label* label : Ostrel_UI_Informer::Instance()->Object().GetAllInChildren<Label>())
            texts.push_back(label->GetText());
        return fmt::format("{}", fmt::join(texts, "/"));
    }
};

TEST_F(Toast, MessagesTakeTurnsAndOnlyAWaitingTwinIsDropped) {
    Ostrel_UI_Informer::Show("A");
    Ostrel_UI_Informer::Show("B", "more");
    Ostrel_UI_Informer::Show("B", "more");
    Ostrel_UI_Informer::Show("B");
    // "A" is queued again because the first one is already on show and not waiting. Of the B
    // messages only the exact repeat is dropped; one with another subtitle is a message of its
    // own.
    Ostrel_UI_Informer::Show("A");
    for (const char* expected : {"A", "B/more", "B", "A"}) {
        // Each turn is sampled at 1.4 s, when the text is up, and at 1.6 s, when it is gone. A
        // turn takes 1.72 s in all, so a change in the timing of toasts adds up over the four
        // turns.
        Advance(1.4);
        EXPECT_EQ(Shown(), expected);
        Advance(0.2);
        EXPECT_EQ(Shown(), "");
        Advance(0.12);
    }
    EXPECT_EQ(Shown(), "");
}

TEST_F(Toast, StaysThroughAPauseAndStartsAfreshOnceCleared) {
    Ostrel_UI_Informer::Show("A");
    Ostrel_UI_Informer::Show("B");
    Advance(1);
    Ostrel::PauseGame();
    Advance(5);
    EXPECT_EQ(Shown(), "A");
    Ostrel::ResumeGame();

    // Takes away the message on show as well as the waiting "B", so "C" starts at once with its
    // full time.
    Ostrel_UI_Informer::Instance()->ClearQueue();
    EXPECT_EQ(Shown(), "");
    Ostrel_UI_Informer::Show("C");
    Advance(1.4);
    EXPECT_EQ(Shown(), "C");

    DestroyNow(Ostrel_UI_Informer::Instance());
    // Without an informer the call must simply do nothing; the test passes if it returns.
    Ostrel_UI_Informer::Show("Nobody hears this");
}

class Tutorials : public GameTest {
protected:
    using enum Ostrel_TutorialData::TutorialID;

    static Ostrel_TutorialManager& Manager() { return *Ostrel_TutorialManager::Instance(); }
    // Looked up afresh on each call, because popups come and go with the queue. It is null between
    // two of them, which Title turns into an empty string.
    static Ostrel_TutorialPopup* Popup() { return Scenes::Find<Ostrel_TutorialPopup>(); }
    static std::string Title() { return Popup() ? Popup()->titleText->GetText() : ""; }
};

TEST_F(Tutorials, EachShowsOnceInALifeAndClosesInRealTime) {
    // Paused throughout, so the popup that closes about 8 s later shows that tutorials do not wait
    // for game time.
    Ostrel::PauseGame();
    Ostrel_TutorialManager::Request({DrivingControls_Handbrake, DrivingControls_Handbrake, DrivingControls_Camera});
    Advance(7.9);
    EXPECT_EQ(Title(), "Handbrake");
    Advance(0.4);
    EXPECT_EQ(Title(), "");
    Advance(0.6);
    ASSERT_EQ(Title(), "Camera");
    Tap(*Popup()->skipMessageButton);
    Advance(1);
    EXPECT_EQ(Title(), "");

    Restart();
    EXPECT_FALSE(Manager().ShowTutorial(DrivingControls_Camera));
    // Two tutorials seen out of 16 make 12.5 percent. The handbrake counts once although it was
    // requested twice.
    EXPECT_EQ(Manager().GetCompletionPercentage(), 12.5f);
    Manager().ResetAllTutorials();
    EXPECT_TRUE(Manager().ShowTutorial(DrivingControls_Camera));
}

TEST_F(Tutorials, SkippingAllHoldsForGood) {
    Ostrel_TutorialManager::Request({Progression_Money, Progression_SaveSystem});
    Advance(0.5);
    Tap(*Popup()->skipAllButton);
    Advance(1);
    EXPECT_EQ(Title(), "");
    // Skipping all marks tutorials as completed, and the mark outlives a restart, so the one still
    // waiting is refused too.
    EXPECT_TRUE(Manager().IsTutorialCompleted(Progression_Money));
    Restart();
    EXPECT_FALSE(Manager().ShowTutorial(Progression_SaveSystem));
}

TEST_F(Tutorials, TheQueueGoesOnInTheNextSceneEvenIfThatHasNoPlaceForIt) {
    Ostrel_TutorialManager::Request({Progression_Money, Progression_SaveSystem});
    LoadScene();
    // Removes the place where popups are normally attached, so the manager has to create one
    // itself and warn about it.
    DestroyNow(Scenes::Find<Ostrel_TutorialPopupParent>());
    Advance(1);
    // The second request is on show and not the first: the queue carries on after the change of
    // scene and does not start over.
    EXPECT_EQ(Title(), "Saving");
    EXPECT_THAT(log.warnings, Contains(HasSubstr("Auto-created fallback")));
}

TEST_F(Tutorials, NameTheKeysAsTheyAreBoundOrTheControlsOnTheScreen) {
    const auto describe = [](Ostrel_TutorialData::TutorialID id) {
        return Manager().GetTutorialData(id)->Description();
    };
    InputAction& handbrake = *Motra_InputActions::Instance()->inputActions.Find("Vehicle", "Handbrake");
    // Overrides the binding at run time, so the text must be put together from the current
    // bindings when it is asked for.
    handbrake.SetOverride(handbrake.FindBinding("handbrake.key"), Controls::FromPath("Keyboard/X"));
    EXPECT_THAT(describe(DrivingControls_Handbrake), HasSubstr("<b>X</b>"));
    EXPECT_THAT(describe(DrivingControls_Basic), HasSubstr("<b>A / D</b>"));
    // Walks the ids as plain numbers, which relies on them running from 0 to
    // Progression_SaveSystem without gaps. A brace left in a text would be a placeholder that was
    // not filled in.
    for (int id = 0; id <= static_cast<int>(Progression_SaveSystem); ++id)
        EXPECT_THAT(describe(static_cast<Ostrel_TutorialData::TutorialID>(id)), Not(HasSubstr("{")));

    Motra_RuntimeSettings::MotraSettingsInstance().mobileControllerEnabled = true;
    EXPECT_THAT(describe(DrivingControls_Basic), HasSubstr("pedal"));
    EXPECT_THAT(describe(Progression_Money), HasSubstr("money"));
}

}  // namespace
