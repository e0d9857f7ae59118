/*
 * Drives the debug console, the tabbed debug panel and its modules through simulated keys, taps
 * and direct calls. Three fixtures give the panel a bare scene, a gameplay scene with a mission,
 * or a room whose master is this client. Each one switches the panel on in the settings and
 * changes the furnishing before it loads the scene again, because the base fixture has already
 * loaded one without the tools. The tests then look at widget text, module fields, events and the
 * captured log.
 */
#include "content/debug/DebugTools.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Multiplayer.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Performance.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Vehicle.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "online/client/NetView.h"
#include "tests/game/RoomPlay.h"

using namespace testing;

namespace {

/// It makes its own controls.
class HandmadeTab : public Ostrel_DebugModule {
    COMPONENT(HandmadeTab, Ostrel_DebugModule)
public:
    ::Ref<Button> button;
    ::Ref<Slider> slider;
    // Both counts start at zero, so a test can tell exactly how often the panel or a tap has
    // reached the tab.
    int clicks = 0, updates = 0;
    float value = 0;

private:
    // Adds three children to the page: a label, a button and a slider. A second initialization
    // would double them, which is what the test counts.
    void OnInitialize() override {
        CreateLabel(*contentPanel, "Count");
        button = &CreateButton(*contentPanel, "Add", [this] { ++clicks; });
        // Moved away from the slider, so that a tap on one control does not land on the other.
        button->GetWidget().SetPosition({0, 100});
        slider = &CreateSlider(*contentPanel, 0, 10, 5, [this](float to) { value = to; });
    }
    void OnModuleUpdate() override { ++updates; }
};

// Loads the bare scene with only the debug tools as furnishing. The setting and the furnishing
// must both be in place before the load.
class DebugTools : public GameTest {
protected:
    DebugTools() {
        Ostrel_Settings::Instance()->enableDebugPanel = true;
        furnish = AddDebugTools;
        LoadScene();
    }

    static Ostrel_DebugPanel& Panel() { return Ostrel_DebugPanel::Instance(); }
    // Dereferences the search result at once, so it may be called only while the scene holds the
    // module.
    static Ostrel_DebugModule_Performance& Performance() { return *Scenes::Find<Ostrel_DebugModule_Performance>(); }
};

/// Adds the panel, switched on, to what a scene is furnished with.
void WithDebugTools(std::function<void()>& furnish) {
    Ostrel_Settings::Instance()->enableDebugPanel = true;
    // The old furnishing is copied into the closure before the assignment replaces it, so the new
    // function calls the old one and not itself, and the gameplay exists before the tools are
    // added.
    furnish = [gameplay = furnish] {
        gameplay();
        AddDebugTools();
    };
}

/// The panel in a gameplay scene, with a player and a mission.
class DebugCommands : public GameplayTest {
protected:
    // The gameplay fixture has set its own furnishing by now, which is wrapped here and built
    // again with the panel.
    DebugCommands() {
        WithDebugTools(furnish);
        LoadScene();
        AwaitStart();
    }

    static Ostrel_DebugPanel& Panel() { return Ostrel_DebugPanel::Instance(); }
};

/// The panel in a room of which this client is the master.
class DebugRoom : public RoomPlay {
protected:
    // The game is started alone first, and the room is entered only once it is running.
    DebugRoom() {
        WithDebugTools(furnish);
        LoadScene();
        AwaitStart();
        EnterWithCars(Master::Me);
    }

    // The id under which a remote call reaches the panel on this client.
    static int PanelView() { return Scenes::Find<Ostrel_DebugPanel>()->Object().Get<NetView>()->ViewId(); }
};

}  // namespace

TEST_F(DebugTools, TheConsoleKeepsTheLatestLinesAndShowsThemLiterallyOnceItIsOpen) {
    auto& console = Ostrel_DebugConsole::Instance();
    Frame();  // the bare scene reports what it lacks
    for (int line = 0; line <= 100; ++line) Ostrel::DebugLogWarning("</color><b>{}", line);
    Ostrel::DebugLog("unheard");
    Frame();
    // The text is not filled in while the console is closed, though the lines are already stored.
    EXPECT_EQ(console.consoleText->GetText(), "");

    console.ToggleVisibility();
    Frame();
    EXPECT_THAT(console.consoleText->PlainText(), MatchesRegex("\\[[0-9:]{8}\\] </color><b>1\n.*</color><b>100\n"));
    Tap(*console.clearButton);
    EXPECT_EQ(console.consoleText->GetText(), "");
}

TEST_F(DebugTools, ATabIsInitializedOnceAndUpdatedOnlyInView) {
    auto& tab = Panel().Object().AddChild("Handmade").Add<HandmadeTab>();
    tab.contentPanel = &SceneObject::Create("Page");
    // The high order puts the page above the other canvases, so the taps below reach its controls.
    tab.contentPanel->Add<Canvas>().order = 1000;
    // Enabling the panel again must not initialize the tab again, so the page still has three
    // children afterwards.
    for (const bool enabled : {false, true, false, true}) Panel().SetEnabled(enabled);
    EXPECT_EQ(tab.contentPanel->Children().size(), 3u);

    Panel().SwitchTab(4);
    Panel().SwitchTab(5);
    Frame();
    // Being selected is not enough: a hidden panel updates no tab.
    EXPECT_EQ(tab.updates, 0);
    Panel().SetVisibility(true);
    Frame();
    EXPECT_EQ(tab.updates, 1);
    Tap(*tab.button);
    // A fifth of the way along a slider from 0 to 10 is 2.
    Tap(*tab.slider, 0.2f);
    EXPECT_EQ(tab.clicks, 1);
    EXPECT_NEAR(tab.value, 2, 0.1f);
}

TEST_F(DebugTools, HiddenTogetherWithItsOwnObjectThePanelStillHearsItsKey) {
    Ostrel_DebugPanel& panel = Panel();
    // The group sits on the panel's own object. Hiding by switching that object off would also
    // stop the panel from hearing the key that brings it back, so only alpha may change.
    panel.canvasGroup = &panel.Object().GetOrAdd<WidgetGroup>();
    for (const bool shown : {true, false, true}) {
        // The key has to be released between presses, or the next one would not count as new.
        for (const bool down : {true, false}) {
            ASSERT_TRUE(SimulatedInput::Key("F12", down));
            Frame();
        }
        EXPECT_EQ(panel.isVisible, shown);
        EXPECT_EQ(panel.canvasGroup->alpha, shown ? 1 : 0);
        EXPECT_TRUE(panel.IsRunning());
    }
}

TEST_F(DebugTools, ARowSpawnsItsOwnCarWhenTheListHasAGap) {
    // With entry 0 empty, rows in the dropdown and indices in the list no longer match, so a row
    // used directly as an index would pick the wrong car. The scene is loaded again to build the
    // tab from the changed list.
    Ostrel_PlayerVehicles::Instance()->playerVehicles[0].vehicle = nullptr;
    LoadScene();
    Panel().SwitchTab(3);
    const auto& tab = *Scenes::Find<Ostrel_DebugModule_Vehicle>();
    tab.spawnVehicleButton->onClick();
    EXPECT_TRUE(Scenes::FindByName(tab.vehicleDropdown->SelectedText() + "(Clone)"));
}

TEST_F(DebugTools, TheLowsComeFromTheLastThreeHundredFrames) {
    // Of the rates 1 to 310 only the last 300 remain, 11 to 310. One percent of 300 is 3, and
    // position 3 counted from zero holds 14; a tenth of a percent rounds down to position 0, which
    // holds 11. The average is (11 + 310) / 2 = 160.5.
    for (int fps = 1; fps <= 310; ++fps) {
        Performance().deltaTime = 1.f / fps;
        Performance().TrackFPSHistory();
    }
    Performance().CalculatePercentiles();
    EXPECT_FLOAT_EQ(Performance().fps1Percent, 14);
    EXPECT_FLOAT_EQ(Performance().fpsPoint1Percent, 11);
    EXPECT_NEAR(Performance().averageFPS, 160.5f, 0.01f);
}

TEST_F(DebugTools, AnExportThatFailsSaysSo) {
    ASSERT_TRUE(Files::Write(data.Path() / "file", ""));
    // A data folder that is really a file cannot hold a log, so the write fails. The proper folder
    // is put back before the result is checked.
    Files::SetDataFolder(data.Path() / "file");
    Performance().ExportPerformanceLog();
    Files::SetDataFolder(data.Path());
    EXPECT_THAT(Ostrel_DebugConsole::Instance().messages.back().message, StartsWith("Performance log not exported"));
}

TEST_F(DebugCommands, OnlyAMissionThatRunsCanBeCompletedOrFailed) {
    int ended = 0;
    Ostrel_Events::OnMissionCompleted.Subscribe(this, [&] { ++ended; });
    // With no mission running, neither call may raise the event or pay anything.
    Panel().CompleteCurrentMission();
    Panel().FailCurrentMission();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Earned(), 0);

    for (const bool success : {true, false}) {
        StartTheMission();
        success ? Panel().CompleteCurrentMission() : Panel().FailCurrentMission();
        EXPECT_EQ(Ostrel_DebugPanel::RunningMission(), nullptr);
    }
    // The event is raised for the failure as well, but only the success has paid, so one reward is
    // earned.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Earned(), mission->reward);
}

TEST_F(DebugRoom, AnotherMemberCannotStartAMissionForTheRoom) {
    log.warnings.clear();
    // The rival calls the panel's view directly, without going through its buttons, so the refusal
    // has to come from the receiving side.
    RivalSends("RPC_StartMissionWithSpawns", {0, std::vector{rival.LocalActor()}, std::vector{0}}, PanelView());
    EXPECT_THAT(log.warnings, Contains(HasSubstr("the sender may not make it")));
    EXPECT_EQ(Ostrel_DebugPanel::RunningMission(), nullptr);
}

TEST_F(DebugRoom, ATestCarThatCannotBeCreatedIsReported) {
    // The template builds an object without components, so there is no vehicle to be found on it.
    // It replaces the whole list, so the outcome does not depend on which entry is picked.
    const auto stray = std::make_shared<Template>("Stray", [](SceneObject&) {});
    for (Ostrel_PlayerVehicles::PlayerVehicle& entry : Ostrel_PlayerVehicles::Instance()->playerVehicles)
        entry.vehicle = stray;
    Scenes::Find<Ostrel_DebugModule_Multiplayer>()->spawnAIButton->onClick();
    EXPECT_THAT(log.errors, Contains(HasSubstr("Could not spawn test AI vehicle: Stray")));
}
