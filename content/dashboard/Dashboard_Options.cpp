/*
 * Builds the card of driving options that opens over the game, with a second page for rebinding
 * controls. AddOptions hangs it under the manager's object on a canvas of its own, hidden until
 * wanted. Each choice is a dropdown whose selected index goes to a component on the same object,
 * while the on/off buttons go through MakeSwitch. OptionPages swaps the two pages within the card.
 */
#include "content/dashboard/Dashboard.h"
#include "content/dashboard/Switches.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_SetAudio.h"
#include "vehicle/Scripts/UI/Motra_UI_SetBehaviorType.h"
#include "vehicle/Scripts/UI/Motra_UI_SetGearbox.h"
#include "vehicle/Scripts/UI/Motra_UI_SetMobileController.h"
#include "vehicle/Scripts/UI/Motra_UI_SetQuality.h"

using namespace Ui;
using namespace Dashboard;

namespace {

/// Over the readouts and tutorials of the game, and under its pause menu.
constexpr int kCanvasOrder = 350;
// Two columns of 386 with 40 between them take 812, which leaves 24 on either side.
constexpr Vec2 kCardSize{860, 480};

/// Shows either the options or the bindings; the options whenever the card opens.
class OptionPages : public Component {
    COMPONENT(OptionPages, Component)
public:
    Ref<SceneObject> options, bindings;

    // Sets both pages at once, so that exactly one is active after each call.
    void ShowBindings(bool shown) {
        options->SetActive(!shown);
        bindings->SetActive(shown);
    }

    FIELDS(options, bindings)

private:
    // Uses both refs, so they have to be set before the component is first enabled.
    void OnEnable() override { ShowBindings(false); }
};

// `Option` is deduced from the member function passed as `apply`; a component of that class is
// added to the dropdown and receives the chosen index. The order of `items` is therefore part of
// the meaning: a handler sees 0 for the first.
template <class Option>
Layout& AddChoice(Parent parent, std::string caption, std::vector<std::string> items, void (Option::*apply)(int)) {
    Layout& row = AddSetting(parent, std::move(caption));
    Dropdown& dropdown = AddDropdown(row, "Dropdown", std::move(items), Spot::Sized(214, 48));
    dropdown.onChanged.Bind(&dropdown.Object().Add<Option>(), apply);
    return row;
}

void AddChoices(Layout& column) {
    std::vector<std::string> presets, levels;
    // Kept in the settings' own order, so that an item's index is also the preset's index there.
    for (const auto& preset : Motra_GenericComponent::MotraSettings().behaviorTypes)
        presets.push_back(preset.behaviorName);
    for (int level = 0; level < Graphics::kQualityLevels; ++level) levels.emplace_back(Graphics::QualityAt(level).name);

    AddChoice(column, "Handling", presets, &Motra_UI_SetBehaviorType::SetBehaviorType);
    // In spite of its name, GetGearbox is the handler for a new choice: picking "Manual" calls it
    // with 2.
    AddChoice(column, "Gearbox", {"Automatic", "D-N-R-P lever", "Manual"}, &Motra_UI_SetGearbox::GetGearbox);
    AddTouchSteeringChoice(column);
    AddChoice(column, "Graphics", levels, &Motra_UI_SetQuality::SetQualityLevel);
    // "On" comes first and so arrives as 0, "Off" as 1.
    AddChoice(column, "Sound", {"On", "Off"}, &Motra_UI_SetAudio::SetAudio);
}

// The buttons of a row share its width through Spot::Grow, however many there are.
void AddSwitchRow(Layout& column, std::initializer_list<std::pair<std::string_view, Switch>> switches) {
    Layout& row = AddRow(column, "Switches", {}, Theme::kTight);
    for (const auto& [text, type] : switches) {
        Button& button = AddButton(row, text, {.spot = Spot::Grow()});
        // Without padding, a caption gets the full width of its narrow button.
        button.Object().Get<Layout>()->EditStyle().padding = {};
        // ShowState is for buttons that should display whether their switch is on.
        ShowState(MakeSwitch(button, type));
    }
}

void AddVehicleSwitches(Layout& column) {
    using enum Switch;
    AddLabel(column, "Heading", "DRIVING AIDS", Theme::overline);
    AddSwitchRow(column, {{"ABS", ABS}, {"ESP", ESP}, {"TCS", TCS}});
    AddSwitchRow(column,
                 {{"Steering", SteeringHelper}, {"Traction", TractionHelper}, {"Stability", AngularDragHelper}});
    AddLabel(column, "Heading", "VEHICLE", Theme::overline);
    AddSwitchRow(column, {{"Engine on / off", StartEngine}, {"Unhitch trailer", TrailAttachDetach}});
}

SceneObject& AddOptionsPage(OptionPages& pages, Motra_UIManager& hud) {
    Layout& page = AddColumn(pages, "Options", Spot::Fill(Theme::kPadding), 20);
    Layout& header = AddRow(page, "Header");
    AddLabel(header, "Title", "Driving", Theme::title, Spot::Grow());
    hud.rebindInputsButton = &AddButton(header, "Controls", {.icon = Icons::keyboard});
    hud.rebindInputsButton->onClick.Bind(&pages, &OptionPages::ShowBindings, true);
    // The same switch as the dashboard's "Driving options" button, so one action both opens and
    // closes the card.
    MakeSwitch(AddIconButton(header, "Close", Icons::close, {}, Look::Secondary), Switch::Options);

    Layout& columns = AddRow(page, "Columns", {}, 40);
    columns.EditStyle().align = Anchor::TopLeft;
    AddChoices(AddColumn(columns, "Choices", Spot::Sized(386, 0)));
    AddVehicleSwitches(AddColumn(columns, "Vehicle", Spot::Sized(386, 0)));
    return page.Object();
}

SceneObject& AddBindingsPage(OptionPages& pages) {
    Layout& page = AddColumn(pages, "Bindings", Spot::Fill(Theme::kPadding));
    // Hidden from the start, as the options page is the one that comes first.
    page.Object().SetActive(false);
    Layout& header = AddRow(page, "Header");
    AddIconButton(header, "Back", Icons::back, {}, Look::Secondary)
        .onClick.Bind(&pages, &OptionPages::ShowBindings, false);
    AddLabel(header, "Title", "Controls", Theme::heading);
    // Called once the header holds its back button and title, since the reset button goes after
    // whatever is already there.
    AddBindingList(page, header);
    return page.Object();
}

}  // namespace

// The handler gets 0 for buttons, 1 for tilt, 2 for the wheel and 3 for the joystick, so
// reordering the names would change what each one selects.
Layout& AddTouchSteeringChoice(Parent parent) {
    return AddChoice(parent, "Touch steering", {"Buttons", "Tilt", "Wheel", "Joystick"},
                     &Motra_UI_SetMobileController::SetMobileController);
}

void Dashboard::AddOptions(Motra_UIManager& hud) {
    hud.settings = &hud.Object().AddChild("Settings");
    // Switched off before anything is added: OptionPages uses both its pages on being enabled, and
    // they are set only at the end of this function.
    hud.settings->SetActive(false);
    MakeCanvas(*hud.settings, kCanvasOrder);
    // Covers the whole screen and takes the pointer, so that touches beside the card do not reach
    // the controls beneath.
    AddImage(*hud.settings, "Veil", Spot::Fill(), Theme::veil).catchesPointer = true;
    // Fully opaque, so the drive does not show through the text.
    Image& card = AddPanel(*hud.settings, "Card", {.size = kCardSize}, Theme::panel.WithAlpha(1));
    Animate(card, Entrance::Pop);

    auto& pages = card.Object().Add<OptionPages>();
    pages.options = &AddOptionsPage(pages, hud);
    // The manager and OptionPages refer to the same object here.
    pages.bindings = hud.rebindInputs = &AddBindingsPage(pages);
}
