/*
 * Builds the pages of the debug panel's four tabs and stores the controls in the fields of the tab
 * components that work them. AddTab makes the component under the panel and a Page under `pages`,
 * then passes both to the Furnish overload for that type of tab. A Page adds controls to its
 * current line, so the order of calls in a Furnish is the layout on the screen. A few buttons are
 * bound here straight to the panel; the others are only handed to their tab.
 */
#include "content/debug/DebugTabs.h"

#include "content/ui/Kit.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Mission.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Multiplayer.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Performance.h"
#include "game/Scripts/Debug/Ostrel_DebugModule_Vehicle.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"

namespace {

using Ui::Look;

constexpr float kReadoutWidth = 370, kCaptionWidth = 210;
constexpr int kGift = 10000;  // $
const Theme::Type kReadout = Theme::body.Sized(17).Digits().Wrapped().Aligned(Anchor::TopLeft);

/// A tab's screen: lines of controls at the left, readouts at the right. It makes the controls; the tab gives them
/// their ranges and values.
class Page {
public:
    Page(Ostrel_DebugModule& tab, SceneObject& pages) {
        // The page takes the name of the tab's object, so the two can be matched in the scene
        // although they hang under different parents.
        Layout& page = Ui::AddRow(pages, tab.Object().name, Spot::Fill(), Theme::kTight);
        page.EditStyle().stretch = true;
        // The tab's way to its page, which is not among the tab object's own children.
        tab.contentPanel = &page.Object();
        controls_ = Ui::AddScrollList(page, "Controls").content;
        readouts_ = Ui::AddScrollList(page, "Readouts", Spot::Sized(kReadoutWidth, 0)).content;
    }

    /// The controls that follow share it.
    void NewLine() { line_ = &Ui::AddRow(*controls_, "Line", {}, Theme::kTight); }

    // Goes on the current line, so NewLine must have been called before; the same holds for the
    // other controls apart from AddSlider, which starts a line itself.
    Button* AddButton(std::string_view text, Look look = Look::Secondary) {
        return &Ui::AddButton(*line_, text, {.look = look, .spot = Spot::Grow()});
    }
    Dropdown* AddDropdown(std::string name) { return &Ui::AddDropdown(*line_, std::move(name), {}, Spot::Grow(2)); }
    TextField* AddField(const std::string& name) { return &Ui::AddTextField(*line_, name, name, Spot::Grow(2)); }
    Toggle* AddToggle(const std::string& caption, bool on = false) {
        // The cell holds the caption and the switch side by side. The toggle's parent therefore
        // leads back to the caption, which the Multiplayer tab relies on for its mode text.
        Layout& cell = AddCell(caption);
        Ui::AddLabel(cell, "Caption", caption, kCaption, Spot::Grow());
        return &Ui::AddToggle(cell, "Switch", on);
    }
    /// On a line of its own, with a caption for its value.
    Slider* AddSlider(std::string name, Ref<Label>& caption, bool wholeNumbers = true) {
        // The slider's line stays the current one afterwards. Whatever follows needs its own
        // NewLine, or it would be squeezed in beside the slider's cell.
        NewLine();
        Layout& cell = AddCell(std::move(name));
        // Written straight into the tab's field through the reference, so the caption can be used
        // as soon as AddSlider returns. Its fixed width lines up the sliders of a page and keeps
        // them in place while the digits change.
        caption = &Ui::AddLabel(cell, "Caption", "", kCaption.Digits(), Spot::Sized(kCaptionWidth, 0));
        Slider& slider = Ui::AddSlider(cell, "Slider", 0, 1, 0, Spot::Grow());
        slider.wholeNumbers = wholeNumbers;
        return &slider;
    }

    // Goes into the column at the right, whatever the current line is; AddReadoutToLine puts the
    // same kind of box among the controls instead.
    Label* AddReadout(std::string name) { return AddReadout(*readouts_, std::move(name), {}); }
    Label* AddReadoutToLine(std::string name) { return AddReadout(*line_, std::move(name), Spot::Grow()); }

private:
    static inline const Theme::Type kCaption = Theme::body.Sized(18);

    // A faintly tinted box that takes an equal share of the line. Its padding is 16 at one end and
    // 10 at the other, with no gap of its own between what it holds.
    Layout& AddCell(std::string name) {
        const Color color = Theme::raised.WithAlpha(0.06f);
        return Ui::MakeRow(Ui::AddImage(*line_, std::move(name), Spot::Grow(), color, Theme::kControlRadius),
                           {16, 0, 10, 0}, 0);
    }
    // The name goes to the box, while the result is the empty label inside it, since the text is
    // what the tab has to change.
    static Label* AddReadout(Ui::Parent parent, std::string name, const Spot& spot) {
        Image& box = Ui::AddImage(parent, std::move(name), spot, Theme::sunken, Theme::kControlRadius);
        return &Ui::AddLabel(Ui::MakeColumn(box, {16, 12}), "Text", "", kReadout);
    }

    Widget *controls_, *readouts_;
    // Null until the first NewLine or AddSlider. A Furnish must begin with one of them, as the
    // other controls dereference this at once.
    Layout* line_ = nullptr;
};

// The page comes by value: it holds just pointers into the scene, so the copy works on the same
// widgets and can go when the method returns.
void Furnish(Ostrel_DebugModule_Mission& tab, Page page, Ostrel_DebugPanel& panel) {
    page.NewLine();
    tab.missionDropdown = page.AddDropdown("Mission");
    tab.startMissionButton = page.AddButton("Start", Look::Primary);
    page.NewLine();
    tab.completeMissionButton = page.AddButton("Complete");
    tab.failMissionButton = page.AddButton("Fail");
    tab.cancelMissionButton = page.AddButton("Cancel");
    page.NewLine();
    tab.skipCheckpointButton = page.AddButton("Skip");
    // The tab gets the button's own label too, looked up among the button's children, so the
    // button has to exist first.
    tab.skipCheckpointButtonText = tab.skipCheckpointButton->Object().GetInChildren<Label>();
    tab.teleportToObjectiveButton = page.AddButton("Teleport to Objective");
    tab.timerSlider = page.AddSlider("Timer", tab.timerText);
    // Hangs inside the slider's caption, which the call above has just stored in `timerText`. It
    // starts 68 from the left of a caption 210 wide, which leaves the first 68 to the value and
    // 142 to these words.
    Ui::AddLabel(*tab.timerText, "Name", "time left", Theme::caption, Spot::At(Anchor::Left, {68, 0}));
    page.NewLine();
    tab.infiniteTimerToggle = page.AddToggle("Infinite timer");
    tab.autoCompleteToggle = page.AddToggle("Auto-complete");
    page.NewLine();
    tab.rewardOverrideInput = page.AddField("Reward");
    tab.rewardOverrideInput->accepts = TextField::Accepts::WholeNumber;
    tab.applyRewardButton = page.AddButton("Apply Reward");
    page.NewLine();
    using enum Ostrel_GameStates::GameState;
    // Each button carries its state in the binding, so both share one method of the panel and need
    // no field in the tab.
    for (const auto state : {Stopped, Started})
        page.AddButton("Set " + EnumName(state))->onClick.Bind(&panel, &Ostrel_DebugPanel::SetGameState, state);

    tab.currentMissionText = page.AddReadout("Mission");
    tab.objectivesText = page.AddReadout("Objectives");
    tab.missionStatsText = page.AddReadout("Totals");
}

// The panel goes unnamed here as nothing is bound to it; the parameter stays so that AddTab can
// call every overload alike.
void Furnish(Ostrel_DebugModule_Multiplayer& tab, Page page, Ostrel_DebugPanel&) {
    page.NewLine();
    tab.connectButton = page.AddButton("Connect", Look::Primary);
    tab.disconnectButton = page.AddButton("Disconnect");
    page.NewLine();
    tab.networkModeToggle = page.AddToggle("Mode");
    // Reaches the caption "Mode" by way of the cell that AddToggle made around the switch. A
    // second label placed before the caption in that cell would be found in its stead.
    tab.networkModeText = tab.networkModeToggle->Object().Parent()->GetInChildren<Label>();
    tab.autoReconnectToggle = page.AddToggle("Auto-reconnect (log only)", true);
    page.NewLine();
    tab.roomNameInput = page.AddField("Room name");
    tab.createRoomButton = page.AddButton("Create");
    tab.joinRoomButton = page.AddButton("Join");
    page.NewLine();
    tab.joinRandomButton = page.AddButton("Join Random");
    tab.debugRoomButton = page.AddButton("Debug Room");
    tab.leaveRoomButton = page.AddButton("Leave Room");
    tab.maxPlayersSlider = page.AddSlider("Max players", tab.maxPlayersText);
    page.NewLine();
    tab.roomVisibleToggle = page.AddToggle("Visible");
    tab.roomOpenToggle = page.AddToggle("Open");
    tab.latencySlider = page.AddSlider("Latency", tab.latencyText);
    tab.packetLossSlider = page.AddSlider("Loss", tab.packetLossText);
    // Goes into the slider's own cell, after the slider, so that one row holds the amount and its
    // switch. AddToggle would have made a new cell with a second caption.
    tab.packetLossToggle = &Ui::AddToggle(*tab.packetLossSlider->Object().Parent(), "Switch");
    page.NewLine();
    tab.spawnAIButton = page.AddButton("Spawn AI");
    tab.kickAllButton = page.AddButton("Kick All", Look::Danger);

    tab.connectionStatusText = page.AddReadout("Connection");
    tab.roomInfoText = page.AddReadout("Room");
    tab.networkStatsText = page.AddReadout("Traffic");
    tab.playerListText = page.AddReadout("Players");
}

void Furnish(Ostrel_DebugModule_Performance& tab, Page page, Ostrel_DebugPanel&) {
    page.NewLine();
    tab.qualityDropdown = page.AddDropdown("Quality");
    tab.exportLogButton = page.AddButton("Export Log", Look::Primary);
    tab.targetFPSSlider = page.AddSlider("Target FPS", tab.targetFPSText);
    page.NewLine();
    tab.vsyncToggle = page.AddToggle("VSync");
    tab.shadowsToggle = page.AddToggle("Shadows");
    page.NewLine();
    tab.postProcessToggle = page.AddToggle("Post-processing");
    tab.profilerOverlayToggle = page.AddToggle("Profiler overlay (log only)");
    tab.trafficDensitySlider = page.AddSlider("Density", tab.trafficDensityText);
    page.NewLine();
    tab.trafficToggle = page.AddToggle("Traffic", true);
    page.NewLine();
    tab.gcButton = page.AddButton("Trim Heap");
    tab.clearCacheButton = page.AddButton("Clear Cache");
    page.NewLine();
    // These two share a line below the controls, while the three that follow fill the column at
    // the right.
    tab.physicsStatsText = page.AddReadoutToLine("Physics");
    tab.objectCountsText = page.AddReadoutToLine("Objects");

    tab.fpsStatsText = page.AddReadout("Frame rate");
    tab.memoryStatsText = page.AddReadout("Memory");
    tab.renderStatsText = page.AddReadout("Rendering");
}

void Furnish(Ostrel_DebugModule_Vehicle& tab, Page page, Ostrel_DebugPanel& panel) {
    page.NewLine();
    tab.vehicleDropdown = page.AddDropdown("Car");
    tab.spawnVehicleButton = page.AddButton("Spawn", Look::Primary);
    page.NewLine();
    tab.repairButton = page.AddButton("Repair");
    tab.flipVehicleButton = page.AddButton("Flip Upright");
    tab.resetPositionButton = page.AddButton("Reset Position");
    tab.healthSlider = page.AddSlider("Health", tab.healthText);
    // The one slider of these tabs that takes fractions; the others keep to whole numbers.
    tab.torqueSlider = page.AddSlider("Torque", tab.torqueText, false);
    page.NewLine();
    tab.invincibleToggle = page.AddToggle("Invincible");
    tab.shadowsToggle = page.AddToggle("Shadows (stored)");
    page.NewLine();
    tab.unlimitedFuelToggle = page.AddToggle("Unlimited fuel");
    tab.unlimitedNosToggle = page.AddToggle("Unlimited NOS");
    page.NewLine();
    // The caption and the amount come from the same constant, so they cannot drift apart: 10000
    // reads "Add $10000" and adds 10000.
    page.AddButton(fmt::format("Add ${}", kGift))->onClick.Bind(&panel, &Ostrel_DebugPanel::AddMoney, kGift);
    page.AddButton("Unlock All Cars")->onClick.Bind(&panel, &Ostrel_DebugPanel::UnlockAllVehicles);

    tab.vehicleInfoText = page.AddReadout("Vehicle");
    tab.physicsInfoText = page.AddReadout("Body");
}

// The type picks the Furnish overload at compile time, so a new kind of tab needs an overload of
// its own and a line in AddDebugTabs.
template <class Tab>
void AddTab(Ostrel_DebugPanel& panel, SceneObject& pages, std::string name) {
    // The component has to be there before its Page, which reads the name of its object and sets
    // its `contentPanel`.
    Tab& tab = panel.Object().AddChild(std::move(name)).Add<Tab>();
    Furnish(tab, Page(tab, pages), panel);
}

}  // namespace

void AddDebugTabs(Ostrel_DebugPanel& panel, SceneObject& pages) {
    // The order of these calls is the order of the tab objects under the panel and of the pages
    // under `pages`.
    AddTab<Ostrel_DebugModule_Mission>(panel, pages, "Missions");
    AddTab<Ostrel_DebugModule_Multiplayer>(panel, pages, "Multiplayer");
    AddTab<Ostrel_DebugModule_Performance>(panel, pages, "Performance");
    AddTab<Ostrel_DebugModule_Vehicle>(panel, pages, "Vehicle");
}
