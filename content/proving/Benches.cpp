/*
 * Sets up two scenes for trying out vehicles. Both start from BuildGround, put their test
 * component on the object it returns, and then build the same two-card overlay with their own key
 * hints. The overlay's widgets are handed to the components as pointers, so the screen must exist
 * before those fields can be filled. No car is placed here: the components get a spawn point, and
 * the runner also a list of templates.
 */
#include "content/proving/Benches.h"

#include "content/dashboard/Dashboard.h"
#include "content/proving/ProvingGround.h"
#include "content/ui/Kit.h"
#include "content/vehicles/CameraRig.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Testing/Ostrel_PrototypeUI.h"
#include "game/Scripts/Testing/Ostrel_VehiclePrototypeManager.h"
#include "game/Scripts/Testing/Ostrel_VehicleTelemetry.h"

using namespace Ui;

namespace {

constexpr float kCardWidth = 270;
constexpr Vec2 kCorner{Theme::kMargin, Theme::kMargin};

/// Shows a badge while the bench records.
class TelemetryLamp : public Component {
    COMPONENT(TelemetryLamp, Component)
public:
    Ref<Ostrel_VehiclePrototypeManager> bench;
    Ref<SceneObject> badge;

    FIELDS(bench, badge)

private:
    // Runs every frame and also hides the badge while the bench has no telemetry. Neither `bench`
    // nor `badge` is checked, so both must be set before the first late frame.
    void OnLateFrame() override { badge->SetActive(bench->telemetry && bench->telemetry->isRecording); }
};

struct KeyHint {
    const char *keys, *action;
};

// Holds references to widgets that belong to the canvas, so it must not be used after they are
// gone.
struct Overlay {
    SceneObject& root;
    Dropdown& vehicles;
    Label& readout;
};

Overlay AddOverlay(Canvas& canvas, std::initializer_list<KeyHint> hints) {
    Widget& root = AddBox(canvas, "Overlay");
    Layout& card = AddCard(root, "Vehicle", Spot::At(Anchor::TopLeft, kCorner, {kCardWidth, 0}));
    MakeColumn(card, 16);
    // Starts without entries, as the overlay does not know which vehicles there are.
    Dropdown& vehicles = AddDropdown(card, "Vehicles", {});
    Label& readout = AddLabel(card, "Readout", "", Theme::body.Sized(17).Digits());

    Layout& keys = AddCard(root, "Keys", Spot::At(Anchor::TopRight, kCorner, {kCardWidth, 0}));
    MakeColumn(keys, 16, Theme::kTight);
    for (const KeyHint& hint : hints) {
        Layout& row = AddRow(keys, hint.action);
        // The fixed width of 80 lines up the actions of all rows, however long the keys are.
        AddLabel(row, "Keys", hint.keys, Theme::caption.In(Theme::accent).Bold(), Spot::Sized(80, 0));
        AddLabel(row, "Action", hint.action, Theme::caption.In(Theme::ink));
    }
    return {root.Object(), vehicles, readout};
}

/// Returns the bench's object, which stands where cars start.
SceneObject& BuildGround() {
    ProvingGround::BuildScenery();
    ProvingGround::BuildYard();
    AddDrivingCamera();
    AddDashboard();
    return SceneObject::Create("Bench");
}

void BuildRunner() {
    auto& runner = BuildGround().Add<Ostrel_PrototypeRunner>();
    // The bench's object is its own spawn point, so moving it moves the place where cars appear.
    runner.spawnPoint = &runner.Object();
    runner.vehiclePrefabs = Resources::LoadFolder<Template>("Demo Vehicles");

    const Overlay overlay = AddOverlay(AddCanvas("Bench screen"), {{"-  =", "Change car"},
                                                                   {"Space", "Start afresh"},
                                                                   {"R", "Repair"},
                                                                   {"F", "Set upright"},
                                                                   {"Left Shift", "Slow motion"},
                                                                   {"Tab", "Hide"}});
    auto& ui = runner.Object().Add<Ostrel_PrototypeUI>();
    // This is the box around both cards and not the canvas, so switching it off leaves the canvas
    // itself active.
    ui.rootCanvasObject = &overlay.root;
    ui.vehicleSelector = &overlay.vehicles;
    ui.telemetryText = &overlay.readout;
}

void BuildManager() {
    auto& bench = BuildGround().Add<Ostrel_VehiclePrototypeManager>();
    bench.spawnPoint = &bench.Object();

    Canvas& canvas = AddCanvas("Bench screen");
    const Overlay overlay = AddOverlay(canvas, {{"1-9  T  Y", "Change car"},
                                                {"H", "Repair"},
                                                {"R", "Set upright"},
                                                {"K", "Damage on, off"},
                                                {"G", "Record, export"}});
    // The badge below hangs on the canvas, outside this panel, so hiding the panel does not take
    // the recording sign with it.
    bench.debugPanel = &overlay.root;
    bench.vehicleDropdown = &overlay.vehicles;
    bench.debugText = &overlay.readout;

    const Spot corner = Spot::At(Anchor::BottomLeft, kCorner);
    // The lamp sits on the canvas because it switches the badge's object on and off, and its own
    // object must not be the one it hides.
    auto& lamp = canvas.Object().Add<TelemetryLamp>();
    lamp.bench = &bench;
    // The lamp is given the parent of what AddBadge returns, so everything under that parent
    // disappears together.
    lamp.badge = AddBadge(canvas, "Recording", Icons::record, "Telemetry", corner, Theme::danger).Object().Parent();
}

}  // namespace

void Benches::AddScenes() {
    Scenes::Add(kRunnerScene, BuildRunner);
    Scenes::Add(kManagerScene, BuildManager);
}
