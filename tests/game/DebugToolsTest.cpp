#include "content/debug/DebugTools.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Performance.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Vehicle.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Ostrel.h"
#include "tests/game/GameTest.h"

using namespace testing;

namespace {

/// It makes its own controls.
class HandmadeTab : public Ostrel_DebugModule {
    COMPONENT(HandmadeTab, Ostrel_DebugModule)
public:
    ::Ref<Button> button;
    ::Ref<Slider> slider;
    int clicks = 0, updates = 0;
    float value = 0;

private:
    void OnInitialize() override {
        CreateLabel(*contentPanel, "Count");
        button = &CreateButton(*contentPanel, "Add", [this] { ++clicks; });
        button->GetWidget().SetPosition({0, 100});
        slider = &CreateSlider(*contentPanel, 0, 10, 5, [this](float to) { value = to; });
    }
    void OnModuleUpdate() override { ++updates; }
};

class DebugTools : public GameTest {
protected:
    DebugTools() {
        Ostrel_Settings::Instance()->enableDebugPanel = true;
        furnish = AddDebugTools;
        LoadScene();
    }

    static Ostrel_DebugPanel& Panel() { return Ostrel_DebugPanel::Instance(); }
    static Ostrel_DebugModule_Performance& Performance() { return *Scenes::Find<Ostrel_DebugModule_Performance>(); }
};

}  // namespace

TEST_F(DebugTools, TheConsoleKeepsTheLatestLinesAndShowsThemLiterallyOnceItIsOpen) {
    auto& console = Ostrel_DebugConsole::Instance();
    Frame();  // the bare scene reports what it lacks
    for (int line = 0; line <= 100; ++line) Ostrel::DebugLogWarning("</color><b>{}", line);
    Ostrel::DebugLog("unheard");
    Frame();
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
    tab.contentPanel->Add<Canvas>().order = 1000;
    for (const bool enabled : {false, true, false, true}) Panel().SetEnabled(enabled);
    EXPECT_EQ(tab.contentPanel->Children().size(), 3u);

    Panel().SwitchTab(4);
    Panel().SwitchTab(5);
    Frame();
    EXPECT_EQ(tab.updates, 0);
    Panel().SetVisibility(true);
    Frame();
    EXPECT_EQ(tab.updates, 1);
    Tap(*tab.button);
    Tap(*tab.slider, 0.2f);
    EXPECT_EQ(tab.clicks, 1);
    EXPECT_NEAR(tab.value, 2, 0.1f);
}

TEST_F(DebugTools, ARowSpawnsItsOwnCarWhenTheListHasAGap) {
    Ostrel_PlayerVehicles::Instance()->playerVehicles[0].vehicle = nullptr;
    LoadScene();
    Panel().SwitchTab(3);
    const auto& tab = *Scenes::Find<Ostrel_DebugModule_Vehicle>();
    tab.spawnVehicleButton->onClick();
    EXPECT_TRUE(Scenes::FindByName(tab.vehicleDropdown->SelectedText() + "(Clone)"));
}

TEST_F(DebugTools, TheLowsComeFromTheLastThreeHundredFrames) {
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
    Files::SetDataFolder(data.Path() / "file");
    Performance().ExportPerformanceLog();
    Files::SetDataFolder(data.Path());
    EXPECT_THAT(Ostrel_DebugConsole::Instance().messages.back().message, StartsWith("Performance log not exported"));
}
