/*
 * Carries the player's options between the store behind Ostrel and the widgets of the screen. On
 * enabling, the stored values are put into the widgets silently, so that filling them in does not
 * pass for a change by the player. In the other direction a widget's event calls a setter, which
 * stores the value and, where something has to react, announces or applies it. Graphics setters
 * other than SetDrawDistance raise the quality event; CheckQualityButtons, subscribed while the
 * screen is enabled, answers it by applying the options and recolouring the buttons.
 */
#include "game/Scripts/UI/Ostrel_UI_Options.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Save/Ostrel_GraphicsOptions.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "online/client/Network.h"

namespace {

// Upper ends of two sliders: metres, and a factor at which 2 is shown as "200%".
constexpr float kLongestDrawDistance = 1500, kHighestTrafficDensity = 2;

// The range goes in ahead of the value, so that the value meets its new limits and not those the
// slider had before.
void ShowValue(Slider* slider, float value, float min, float max, bool wholeNumbers = false) {
    if (!slider) return;
    slider->wholeNumbers = wholeNumbers;
    slider->SetRange(min, max);
    slider->SetValueSilently(value);
}

void ShowValue(Toggle* toggle, bool on) {
    if (toggle) toggle->SetOnSilently(on);
}

// The list is replaced first, because the index refers to an entry of the new one.
void ShowValue(Dropdown* dropdown, int index, std::vector<std::string> options) {
    if (!dropdown) return;
    dropdown->SetOptions(std::move(options));
    dropdown->SetValueSilently(index);
}

}  // namespace

void Ostrel_UI_Options::OnCreate() {
    const Ostrel_Settings* gameSettings = Ostrel_Settings::Instance();
    const bool debugging = gameSettings && gameSettings->enableDebugPanel;
    if (controlsButton) controlsButton->SetActive(!Input::IsTouchDevice());
    if (debugPanelButton) debugPanelButton->Object().SetActive(debugging);
    if (developmentBuildInfoText) developmentBuildInfoText->Object().SetActive(debugging);
}

// The first refresh is a direct call, so it does not depend on the subscription that follows.
// Values are read again on each enabling, which picks up what was changed elsewhere in the
// meantime.
void Ostrel_UI_Options::OnEnable() {
    OpenSettings();
    OnOptionsShown();
    Ostrel_Events::OnQualityChanged.Subscribe(this, &Self::CheckQualityButtons);
}

void Ostrel_UI_Options::OnDisable() {
    OpenSettings();
    Ostrel_Events::OnQualityChanged.Unsubscribe(this);
}

// A null panel hides both pages. The requested page is left out of the hiding loop, so a page that
// is already open is not switched off and on again.
void Ostrel_UI_Options::OpenPanel(Ref<SceneObject> panel) {
    for (SceneObject* page : {settings, controls})
        if (page && page != panel.Get()) page->SetActive(false);
    if (panel) panel->SetActive(true);
}

void Ostrel_UI_Options::OnOptionsShown() {
    CheckQualityButtons();
    ShowStoredValues();
    if (multiplayerConnectButton) multiplayerConnectButton->interactable = !Net().IsReady();
    // A room's traffic is the master's to size.
    if (trafficDensitySlider) trafficDensitySlider->interactable = !Ostrel::IsMultiplayer() || Net().IsMaster();
}

// Also the handler of the quality event: the options are applied before the level is read, so the
// colours show the level then in effect. The counter advances for a missing button too, which
// keeps the others on their own numbers: without medQualityButton, highQualityButton is still
// compared with level 2.
void Ostrel_UI_Options::CheckQualityButtons() {
    Ostrel_GraphicsOptions::Apply();
    int level = 0;
    for (const Button* button : {lowQualityButton, medQualityButton, highQualityButton, ultraQualityButton}) {
        const bool current = level++ == Graphics::Current().qualityLevel;
        if (button && button->face) button->face->color = current ? currentQualityColor : otherQualityColor;
    }
}

void Ostrel_UI_Options::ShowStoredValues() {
    ShowValue(audioSlider, Ostrel::GetAudioVolume(), 0, 1);
    ShowValue(musicSlider, Ostrel::GetMusicVolume(), 0, 1);
    ShowValue(drawDistanceSlider, Ostrel::GetDrawDistance(), Ostrel_GraphicsOptions::kShortestDrawDistance,
              kLongestDrawDistance);
    ShowValue(realtimeLightsSlider, Ostrel::GetMaxRealtimeLights(), 0, Graphics::kMostLights, true);
    ShowValue(trafficDensitySlider, Ostrel::GetTrafficDensity(), 0, kHighestTrafficDensity);
    ShowValue(shadowsToggle, Ostrel::GetShadows());
    ShowValue(softShadowsToggle, Ostrel::GetSoftShadows());
    ShowValue(imageFXToggle, Ostrel::GetImageEffects());
    ShowValue(autoHandbrakeToggle, Ostrel::GetAutoHandbrake());
    // The stored number is a position in these lists, so their order must stay: antialiasing 1 is
    // shown as "FXAA".
    ShowValue(shadowResolutionDropdown, Ostrel::GetShadowResolution(), {"Low", "Medium", "High", "Very High"});
    ShowValue(antialiasingDropdown, Ostrel::GetAntialiasingMode(), {"Disabled", "FXAA", "SMAA"});
    // The labels need their own update, since the silent changes above do not run the setters that
    // otherwise write them.
    UpdateDrawDistanceText(Ostrel::GetDrawDistance());
    UpdateRealtimeLightsText(Ostrel::GetMaxRealtimeLights());
    UpdateTrafficDensityText(Ostrel::GetTrafficDensity());
}

void Ostrel_UI_Options::UpdateDrawDistanceText(float metres) {
    if (drawDistanceText) drawDistanceText->SetText(Text::Fixed(metres, 0) + "m");
}

void Ostrel_UI_Options::UpdateRealtimeLightsText(int count) {
    if (realtimeLightsText) realtimeLightsText->SetText(std::to_string(count));
}

void Ostrel_UI_Options::UpdateTrafficDensityText(float density) {
    // Cut, not rounded: a density of 0.999 gives 99.9 and is shown as "99%".
    if (trafficDensityText) trafficDensityText->SetText(Text::Fixed(std::trunc(density * 100), 0) + "%");
}

// Compares the level in effect before and after the call, not the requested one. Picking the
// current level again therefore keeps the player's own draw distance, while going from 0 to 2
// stores highQualityDrawDistance, 700 m by default. The presets are indexed by level, so their
// order must match the levels 0 to 3. The event is raised in either case.
void Ostrel_UI_Options::SetQualityLevel(int level) {
    const int previous = Graphics::Current().qualityLevel;
    Ostrel_GraphicsOptions::SetQualityLevel(level);
    if (const int current = Graphics::Current().qualityLevel; current != previous) {
        const float presets[] = {lowQualityDrawDistance, medQualityDrawDistance, highQualityDrawDistance,
                                 ultraQualityDrawDistance};
        SetDrawDistance(presets[current]);
        ShowStoredValues();
    }
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetAudioVolume(float volume) {
    Ostrel::SetAudioVolume(volume);
    Ostrel_Events::Event_OnAudioChanged();
}

void Ostrel_UI_Options::SetMusicVolume(float volume) {
    Ostrel::SetMusicVolume(volume);
    Ostrel_Events::Event_OnAudioChanged();
}

// Applies the options directly and raises no quality event, so the buttons are not recoloured from
// here. SetQualityLevel also calls this, and raises the event itself afterwards.
void Ostrel_UI_Options::SetDrawDistance(float metres) {
    Ostrel::SetDrawDistance(metres);
    UpdateDrawDistanceText(metres);
    Ostrel_GraphicsOptions::Apply();
}

// The other graphics options reach the renderer through the quality event, which this screen hears too.

void Ostrel_UI_Options::SetShadows(bool on) {
    // Stored before the event, because the handler applies the options while the event is being
    // raised. The graphics setters below keep the same order.
    Ostrel::SetShadows(on);
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetImageEffects(bool on) {
    Ostrel::SetImageEffects(on);
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetShadowResolution(int index) {
    Ostrel::SetShadowResolution(index);
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetMaxRealtimeLights(float count) {
    Ostrel::SetMaxRealtimeLights(static_cast<int>(count));
    // Written from the store and not from the argument, so the label shows the whole number that
    // was kept.
    UpdateRealtimeLightsText(Ostrel::GetMaxRealtimeLights());
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetAntialiasingMode(int index) {
    Ostrel::SetAntialiasingMode(index);
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetSoftShadows(bool on) {
    Ostrel::SetSoftShadows(on);
    Ostrel_Events::Event_OnQualityChanged();
}

void Ostrel_UI_Options::SetAutoHandbrake(bool on) { Ostrel::SetAutoHandbrake(on); }

void Ostrel_UI_Options::SetTrafficDensity(float density) {
    Ostrel::SetTrafficDensity(density);
    UpdateTrafficDensityText(density);
}

// Refuses during a mission; without a gameplay manager there is no mission to protect. The game
// resumes only once the lobby has been found and shown. Otherwise the player gets a message and
// stays on this screen.
void Ostrel_UI_Options::ConnectToMultiplayer() {
    if (const auto* game = Ostrel_GameplayManager::Instance(); game && game->OnMission())
        return Ostrel_UI_Informer::Show("Complete current mission first!");
    if (auto* lobby = Scenes::Find<Ostrel_UI_MultiplayerPanel>()) {
        lobby->ShowPanel(nullptr);
        return Ostrel::ResumeGame();
    }
    Ostrel::DebugLogError("Ostrel_UI_MultiplayerPanel not found in scene!");
    Ostrel_UI_Informer::Show("Multiplayer UI not available!");
}

void Ostrel_UI_Options::ToggleDebugPanel() {
    if (auto* panel = FirstInScene<Ostrel_DebugPanel>()) panel->ToggleVisibility();
    // Resumes even if there is no debug panel to toggle.
    Ostrel::ResumeGame();
}
