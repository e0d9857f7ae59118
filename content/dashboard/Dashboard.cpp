/*
 * Builds the driving HUD as a template and puts an instance of it into a scene. BuildDashboard
 * adds a Motra_UIManager to the root first and hands it to each helper that makes a part it needs;
 * the helpers store pointers to their widgets in it, so the manager is what ties the parts
 * together. RegisterDashboard only stores the builders under their paths, while AddDashboard
 * instantiates the settings' canvas and returns its manager.
 */
#include "content/dashboard/Dashboard.h"

#include "content/dashboard/Switches.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_DashboardSlider.h"
#include "vehicle/Scripts/UI/Motra_UI_Drag.h"
#include "vehicle/Scripts/UI/Motra_UI_Informer.h"

using namespace Ui;
using namespace Dashboard;

namespace {

// Negative, so that canvases such as the telemetry's at 1 and the options' at 350 lie above it.
constexpr int kCanvasOrder = -10;

/// Where things lie. Insets are from the bottom right, except the dial's.
struct Plan {
    Vec2 dialAnchor, dialInset;
    float dialScale;
    Vec2 options, gears;
};
// The dial is 240 wide at this scale and so ends 28 + 240 = 268 from the right, just short of the
// options button at 272. It ends 22 + 240 = 262 above the bottom, which leaves the gears at 280
// clear of it.
constexpr Plan kForKeys{Anchor::BottomRight, {28, 22}, 1, {272, 22}, {28, 280}};
/// The dial stands between the car and the brake.
constexpr Plan kForTouch{Anchor::Bottom, {220, 20}, 0.68f, {28, 434}, {172, 298}};

// The shift buttons and the lever share one place and none is hidden here, so whoever holds the
// three pointers in `hud` has to choose what shows.
void AddGearControls(Parent parent, Motra_UIManager& hud, Vec2 inset) {
    constexpr float kSize = 72;
    const auto addShift = [&](std::string name, Icons::Icon icon, Switch type, Vec2 at) {
        Button& button = AddIconButton(parent, std::move(name), icon, Spot::At(Anchor::BottomRight, at, Vec2(kSize)));
        return &MakeSwitch(button, type).Object();
    };
    hud.gearUp = addShift("Gear up", Icons::plus, Switch::GearUp, inset);
    // Insets grow to the left from the right edge, so this one stands left of "Gear up" by a
    // button and a gap.
    hud.gearDown = addShift("Gear down", Icons::minus, Switch::GearDown, inset + Vec2(kSize + Theme::kGap, 0));

    Image& lever = AddPanel(parent, "Lever", Spot::At(Anchor::BottomRight, inset, {232, 80}), Theme::glass);
    Slider& slider = AddSlider(lever, "Slider", 0, 3, 0, Spot::Fill({16, 24, 16, 0}));
    slider.wholeNumbers = true;
    slider.Object().Add<Motra_UI_DashboardSlider>();
    constexpr std::string_view kNotches = "DNRP";
    // Four letters over the slider's range 0 to 3: D lies at 0, N at 1/3, R at 2/3 and P at 1 of
    // the track, each under the whole value that equals its index.
    for (size_t i = 0; i < kNotches.size(); ++i)
        AddLabel(*slider.track, "Notch", kNotches.substr(i, 1), Theme::body.Bold().Centered(),
                 Spot::At({i / 3.f, 0.5f}, {}, {30, 0}).PivotedAt(Anchor::Center))
            .GetWidget()
            .SetPosition({0, 30});
    hud.dnrp = &lever.Object();
}

// Both marks take the same place at the top and start hidden.
void AddRecorderMarks(Parent parent, Motra_UIManager& hud) {
    const auto add = [&](std::string name, Icons::Icon icon, Color color) {
        const Spot spot = Spot::At(Anchor::Top, {0, 230});
        // AddBadge gives back a part inside the badge, so its parent is taken to hide the icon
        // along with the text. `name` serves as both the object's name and its text, so it must
        // not be moved from.
        SceneObject& pill = *AddBadge(parent, name, icon, name, spot, color).Object().Parent();
        Animate(*pill.FindChild("Icon"), Entrance::Pulse);
        pill.SetActive(false);
        return &pill;
    };
    hud.recording = add("Recording", Icons::record, Theme::danger);
    hud.replaying = add("Replaying", Icons::play, Theme::good);
}

void AddInformer(SceneObject& root) {
    Image& toast = AddImage(root, "Informer", Spot::At(Anchor::Center, {0, 40}), Theme::glass, Theme::kPanelRadius);
    MakeColumn(toast, {24, 12}, 0);
    toast.Object().SetActive(false);
    // The component sits on the root and not on the toast, which starts inactive.
    auto& informer = root.Add<Motra_UI_Informer>();
    informer.cGroup = &toast.Object().Add<WidgetGroup>();
    informer.informerText = &AddLabel(toast, "Title", "", Theme::body.Bold().Centered());
    informer.informerDescriptionText = &AddLabel(toast, "Description", "", Theme::caption.Centered());
    Animate(*informer.informerText, Entrance::Pop);
}

void BuildDashboard(SceneObject& root) {
    // Read once, while building: the positions follow the setting as it is at that moment.
    const Plan& plan = Motra_GenericComponent::MotraSettings().mobileControllerEnabled ? kForTouch : kForKeys;
    MakeCanvas(root, kCanvasOrder);
    auto& hud = root.Add<Motra_UIManager>();
    // Comes before the other widgets, so that those added later lie over it and it gets the drags
    // they leave.
    AddBox(root, "Orbit").Object().Add<Motra_UI_Drag>();

    // Whatever hangs from this box is shown and hidden with it: dial, gears, marks and options
    // button. The touch controls, toast and options card hang from the root instead.
    hud.dashboard = &AddBox(root, "Instruments").Object();
    AddDial(*hud.dashboard, hud, plan.dialAnchor, plan.dialInset, plan.dialScale);
    AddGearControls(*hud.dashboard, hud, plan.gears);
    AddRecorderMarks(*hud.dashboard, hud);
    const Spot optionsSpot = Spot::At(Anchor::BottomRight, plan.options);
    MakeSwitch(AddIconButton(*hud.dashboard, "Driving options", Icons::tune, optionsSpot), Switch::Options);

    AddTouchControls(hud);
    AddInformer(root);
    AddOptions(hud);
}

}  // namespace

void RegisterDashboard() {
    Template::Register("Screens/Dashboard", BuildDashboard);
    Template::Register("Screens/Telemetry", BuildTelemetry);
}

Motra_UIManager& AddDashboard() {
    Motra_SceneManager::Instance().disableUIWhenNoPlayerVehicle = true;
    SceneObject& root = Motra_GenericComponent::MotraSettings().MotraCanvas->Instantiate();
    root.name = "Dashboard";
    // Needs the manager on the instance's root itself, which is where BuildDashboard puts it.
    return *root.Get<Motra_UIManager>();
}
