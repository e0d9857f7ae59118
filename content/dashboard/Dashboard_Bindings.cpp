/*
 * Builds the list in which a player rebinds controls, one line per entry of kRows and one cell per
 * entry of kColumns. A cell finds its binding by an id joined from both, starts the rebinding when
 * clicked, and shares a single waiting dialog with all other cells. The reset button in the header
 * collects the cells as they are made. BindingStore, on the page, loads the stored bindings and
 * saves each change.
 */
#include "content/dashboard/Dashboard.h"
#include "content/dashboard/PadPictures.h"
#include "engine/input/InputActions.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Inputs/Motra_RebindSaveLoad.h"
#include "vehicle/Scripts/UI/Motra_UI_RebindInputReset.h"

using namespace Ui;

namespace {

// Shared by buttons and gaps, so that the columns stay aligned where a binding is absent.
constexpr Spot kCell{.size = {180, 44}};

struct Row {
    const char *caption, *map, *action;
    const char* id;  ///< of its bindings, before the column's ending
};
// `map` and `action` together look up the input action, and `id` has to match the start of its
// binding ids. An entry that matches nothing raises no error but shows as gaps. The order here is
// the order on screen.
constexpr Row kRows[] = {
    {"Accelerate", "Vehicle", "Throttle", "throttle"},
    {"Brake and reverse", "Vehicle", "Brake", "brake"},
    {"Steer", "Vehicle", "Steering", "steering"},
    {"Handbrake", "Vehicle", "Handbrake", "handbrake"},
    {"Nitrous", "Vehicle", "NOS", "nos"},
    {"Change camera", "Camera", "Change Camera", "camera"},
    {"Look back", "Camera", "Look Back", "lookBack"},
    {"Headlights", "Vehicle", "Low Beam Lights", "lowBeam"},
    {"High beam", "Vehicle", "High Beam Lights", "highBeam"},
    {"Indicate left", "Vehicle", "Indicator Left", "indicatorLeft"},
    {"Indicate right", "Vehicle", "Indicator Right", "indicatorRight"},
    {"Hazard lights", "Vehicle", "Indicator Hazard", "hazard"},
    {"Engine", "Vehicle", "Start/Stop Engine", "engine"},
    {"Shift up", "Vehicle", "Gear Shift Up", "shiftUp"},
    {"Shift down", "Vehicle", "Gear Shift Down", "shiftDown"},
    {"Clutch", "Vehicle", "Clutch", "clutch"},
    {"Gear 1", "Vehicle", "Gear_1", "gear1"},
    {"Gear 2", "Vehicle", "Gear_2", "gear2"},
    {"Gear 3", "Vehicle", "Gear_3", "gear3"},
    {"Gear 4", "Vehicle", "Gear_4", "gear4"},
    {"Gear 5", "Vehicle", "Gear_5", "gear5"},
    {"Gear 6", "Vehicle", "Gear_6", "gear6"},
    {"Neutral", "Vehicle", "Gear_N", "gearN"},
    {"Reverse gear", "Vehicle", "Gear_R", "gearR"},
    {"Unhitch trailer", "Vehicle", "Trail Detach", "trailer"},
    {"Record drive", "Optional", "Record", "record"},
    {"Replay drive", "Optional", "Replay", "replay"},
};
// The endings of the binding ids: the row "throttle" asks for "throttle.key", "throttle.key2" and
// "throttle.pad".
constexpr const char* kColumns[] = {"key", "key2", "pad"};

/// Stores each change at once: a menu has no vehicle registry to do it, and a phone may end the game without notice.
class BindingStore : public Motra_GenericComponent {
    COMPONENT(BindingStore, Motra_GenericComponent)

    void OnCreate() override {
        // With automatic storing switched off, bindings are neither loaded nor saved here.
        if (!MotraSettings().autoSaveLoadInputRebind) return;
        Motra_RebindSaveLoad::Load();
        // Subscribes only after loading, so that changes made by Load cannot set off a Save from
        // here.
        InputActions::onBindingsChanged.Subscribe(this, [] { Motra_RebindSaveLoad::Save(); });
    }
};

/// An action without a binding for the column leaves a gap, and gives null.
Motra_UI_RebindInput* AddCell(Layout& line, const Row& row, std::string_view column) {
    const Motra_UI_RebindInput::ActionReference reference{row.map, row.action};
    const std::string id = fmt::format("{}.{}", row.id, column);
    const InputAction* action = reference.Find();
    // Both an unknown action and a known one that lacks this id end in a gap; the null check has
    // to come first, since the second test uses the action.
    if (!action || action->FindBinding(id) < 0) {
        AddBox(line, "Gap", kCell);
        return nullptr;
    }
    // The caption is empty because the cell writes the binding's name into the button's label,
    // which it gets below as `bindingText`. The object is named by the binding id.
    Button& button = AddButton(line, "", {.spot = kCell, .name = id});
    button.Object().Get<Layout>()->EditStyle().padding = {8, 0};
    // Hidden at first, so a cell starts out with text alone.
    AddImage(button, "ActionBindingIcon", Spot::Sized(36, 36)).Object().SetActive(false);

    auto& cell = button.Object().Add<Motra_UI_RebindInput>();
    cell.actionReference = reference;
    cell.bindingId = id;
    cell.bindingText = button.Object().GetInChildren<Label>();
    cell.bindingText->EditStyle().literal = true;
    // The names of a stick's two ways are too long for one line.
    if (column == "pad") cell.bindingText->EditStyle() = Theme::caption.Bold().Sized(14).Centered().Wrapped().style;
    button.onClick.Bind(&cell, &Motra_UI_RebindInput::StartInteractiveRebind);
    return &cell;
}

}  // namespace

void AddBindingList(Parent page, Parent header) {
    page.object.Add<BindingStore>();
    // Takes up the free width after what the header already holds, which pushes the reset button
    // to the far end.
    AddSpacer(header);
    Button& resetButton = AddButton(header, "Reset all", {.icon = Icons::restore});
    auto& reset = resetButton.Object().Add<Motra_UI_RebindInputReset>();
    resetButton.onClick.Bind(&reset, &Motra_UI_RebindInputReset::OnClick);

    ScrollView& list = AddScrollList(page, "List");
    // One dialog serves every cell. It is added after the list so that it covers it, and with its
    // rounded corners it fits the page.
    const Dialog waiting = AddDialog(page, "Waiting", "Press a key or button");
    waiting.root.Get<Image>()->cornerRadius = Theme::kControlRadius;
    // No buttons are needed, since Escape or a click ends the wait.
    waiting.buttons.Object().SetActive(false);
    Label& prompt = AddLabel(waiting.body, "Prompt", "");
    AddLabel(waiting.body, "Hint", "Escape or a click cancels.", Theme::caption);

    // Makes up to 27 × 3 = 81 cells.
    for (const Row& row : kRows) {
        Layout& line = AddListRow(*list.content, row.caption);
        AddLabel(line, "Caption", row.caption, Theme::body, Spot::Grow());
        for (const char* column : kColumns)
            if (Motra_UI_RebindInput* cell = AddCell(line, row, column)) {
                cell->rebindOverlay = &waiting.root;
                cell->rebindPrompt = &prompt;
                // Only real cells are handed over, so the reset never meets the null that AddCell
                // gives for a gap.
                reset.rebindInputs.push_back(cell);
            }
    }
    PaintPadPictures(list.Object().Add<Motra_GamepadIcons>());
}
