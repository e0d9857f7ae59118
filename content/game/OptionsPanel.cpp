/*
 * Builds the options card as two pages that share it: the settings, and the controls page, which
 * starts hidden. AddOptionsPanel creates the card, then the options component, and builds both
 * pages while that component is being set up, so that each control can be bound to one of its
 * handlers. In the other direction, the component's fields receive pointers to the controls made
 * here. Column carries the layout and the component together through the helpers that add the
 * rows.
 */
#include "content/game/OptionsPanel.h"

#include "content/dashboard/Dashboard.h"
#include "game/Scripts/Base/Ostrel_Version.h"
#include "game/Scripts/UI/Ostrel_UI_Options.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

using namespace Ui;

namespace {

using Options = Ostrel_UI_Options;

// Two columns take 844 of the default card's 940. The 96 left over has to hold four times
// Theme::kPadding: one at each side of the page and two between the columns.
constexpr float kColumnWidth = 422;
constexpr Spot kField{.size = {200, 48}};

/// Adds labelled controls to one column of the settings page, each bound to a handler of the options.
struct Column {
    Column(Layout& page, std::string name, Options& options)
        : rows(AddColumn(page, std::move(name), Spot::Sized(kColumnWidth, 0), 0)), options(options) {}

    void Heading(std::string_view text) const { AddLabel(rows, "Heading", text, Theme::overline, Spot::Sized(0, 24)); }
    void Gap() const { AddBox(rows, "Gap", Spot::Sized(0, Theme::kPadding)); }

    Toggle* Switch(std::string caption, void (Options::*handler)(bool)) const {
        Toggle& toggle = AddToggle(AddSetting(rows, std::move(caption)), "Toggle");
        toggle.onChanged.Bind(&options, handler);
        return &toggle;
    }

    Dropdown* Choice(std::string caption, void (Options::*handler)(int)) const {
        Dropdown& dropdown = AddDropdown(AddSetting(rows, std::move(caption)), "Dropdown", {}, kField);
        dropdown.onChanged.Bind(&options, handler);
        return &dropdown;
    }

    // The readout is an out-parameter: when given, it receives a label made before the slider,
    // which therefore precedes it in the row. With null the row has just the slider next to its
    // caption. The slider is created with a range of 0 to 1 and a value of 0.
    Slider* Range(std::string caption, void (Options::*handler)(float), Ref<Label>* readout = nullptr) const {
        Layout& row = AddSetting(rows, std::move(caption));
        if (readout) *readout = &AddLabel(row, "Value", "", Theme::caption.Digits());
        Slider& slider = AddSlider(row, "Slider", 0, 1, 0, Spot::Sized(kField.size.x, 0));
        slider.onChanged.Bind(&options, handler);
        return &slider;
    }

    Layout& rows;
    Options& options;
};

void AddQualityButtons(const Column& column, Options& options) {
    Layout& row = AddRow(column.rows, "Quality", Spot::Sized(0, Theme::kControlHeight), Theme::kTight);
    const auto add = [&](std::string_view text, int level) {
        // Four buttons and three gaps fill the column exactly: with a gap of 8, say, each gets
        // (422 - 24) / 4 = 99.5. A fifth button needs both numbers changed.
        Button& button = AddButton(row, text, {.spot = Spot::Sized((kColumnWidth - 3 * Theme::kTight) / 4, 48)});
        button.Object().Get<Layout>()->EditStyle().padding = {};
        // One handler serves the four buttons; the level bound here is what tells them apart.
        button.onClick.Bind(&options, &Options::SetQualityLevel, level);
        return &button;
    };
    options.lowQualityButton = add("Low", 0);
    options.medQualityButton = add("Medium", 1);
    options.highQualityButton = add("High", 2);
    options.ultraQualityButton = add("Ultra", 3);
    options.currentQualityColor = Color::Hex(0xd98a0b);
    options.otherQualityColor = Theme::raised;
}

void AddGraphics(const Column& column, Options& options) {
    column.Heading("GRAPHICS");
    AddQualityButtons(column, options);
    options.drawDistanceSlider = column.Range("Draw distance", &Options::SetDrawDistance, &options.drawDistanceText);
    options.realtimeLightsSlider = column.Range("Lights", &Options::SetMaxRealtimeLights, &options.realtimeLightsText);
    options.antialiasingDropdown = column.Choice("Anti-aliasing", &Options::SetAntialiasingMode);
    options.shadowResolutionDropdown = column.Choice("Shadow detail", &Options::SetShadowResolution);
    options.shadowsToggle = column.Switch("Shadows", &Options::SetShadows);
    options.softShadowsToggle = column.Switch("Soft shadows", &Options::SetSoftShadows);
    options.imageFXToggle = column.Switch("Image effects", &Options::SetImageEffects);
}

void AddSoundAndDriving(const Column& column, Options& options) {
    column.Heading("SOUND");
    options.audioSlider = column.Range("Volume", &Options::SetAudioVolume);
    options.musicSlider = column.Range("Music", &Options::SetMusicVolume);
    column.Gap();
    column.Heading("DRIVING");
    options.trafficDensitySlider = column.Range("Traffic", &Options::SetTrafficDensity, &options.trafficDensityText);
    options.autoHandbrakeToggle = column.Switch("Drift assist", &Options::SetAutoHandbrake);
    // Checked once, while the panel is built: a later change of the setting neither adds nor
    // removes this row in a panel that exists.
    if (Motra_GenericComponent::MotraSettings().mobileControllerEnabled) AddTouchSteeringChoice(column.rows);
}

void AddButtons(Widget& page, Options& options, bool withMultiplayerButton) {
    // This block hangs from the page's bottom right corner rather than standing in the columns,
    // with one column's width, so the rows of the game column must end above it.
    Layout& column = AddColumn(page, "Buttons", Spot::At(Anchor::BottomRight, {}, {kColumnWidth, 0}));
    const auto add = [&](Parent parent, std::string_view text, Icons::Icon icon, void (Options::*handler)()) {
        Button& button = AddButton(parent, text, {.icon = icon, .spot = Spot::Grow()});
        button.onClick.Bind(&options, handler);
        return &button;
    };
    Layout& debugRow = AddRow(column, "Debug");
    options.developmentBuildInfoText = &AddLabel(
        debugRow, "Build", fmt::format("Development build {}", Ostrel_Version::version), Theme::caption, Spot::Grow());
    options.debugPanelButton = add(debugRow, "Debug panel", Icons::bug, &Options::ToggleDebugPanel);

    Layout& row = AddRow(column, "More");
    options.controlsButton = &add(row, "Controls", Icons::keyboard, &Options::OpenControls)->Object();
    // Without the flag multiplayerConnectButton is left unassigned here, so code that uses it has
    // to allow for that.
    if (withMultiplayerButton)
        options.multiplayerConnectButton = add(row, "Multiplayer", Icons::players, &Options::ConnectToMultiplayer);
}

SceneObject& AddSettingsPage(Image& card, Options& options, bool withMultiplayerButton) {
    Widget& page = AddBox(card, "Settings", Spot::Fill(Theme::kPadding));
    Layout& columns = AddRow(page, "Columns", Spot::Fill(), 2 * Theme::kPadding);
    columns.EditStyle().align = Anchor::Top;
    AddGraphics({columns, "Graphics", options}, options);
    AddSoundAndDriving({columns, "Game", options}, options);
    AddButtons(page, options, withMultiplayerButton);
    return page.Object();
}

SceneObject& AddControlsPage(Image& card, Options& options) {
    Layout& page = AddColumn(card, "Controls", Spot::Fill(Theme::kPadding));
    // Both pages fill the same card, so one of them must be inactive; the settings page is the one
    // left showing at first.
    page.Object().SetActive(false);
    Layout& header = AddRow(page, "Header");
    // The garage looks this button up by the path "Header/Back" to give it a key, so both names
    // have to stay.
    AddIconButton(header, "Back", Icons::back, {}, Look::Secondary).onClick.Bind(&options, &Options::OpenSettings);
    AddLabel(header, "Title", "Controls", Theme::heading);
    AddBindingList(page, header);
    return page.Object();
}

}  // namespace

Options& AddOptionsPanel(Parent parent, bool withMultiplayerButton, const Spot& spot) {
    Image& card = AddPanel(parent, "Options", spot);
    return card.Object().Add<Options>([&](Options& options) {
        options.settings = &AddSettingsPage(card, options, withMultiplayerButton);
        options.controls = &AddControlsPage(card, options);
    });
}
