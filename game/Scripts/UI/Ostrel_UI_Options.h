/*
 * Holds the references to the screen's widgets, and the two directions in which values pass
 * through them. The public setters take a new value from a widget's event into the store, and the
 * private functions bring stored values back to the widgets and their labels. Enabling the
 * component starts the second direction, and a change of quality level runs it again, since that
 * also replaces the draw distance.
 */
#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

class Button;
class Dropdown;
class Label;
class Slider;
class Toggle;

/// The options screen, of the garage and of the pause panel alike. Each change is stored and acts at once.
/// Any of its widgets may be missing.
class Ostrel_UI_Options : public AOstrel_Component {
    COMPONENT(Ostrel_UI_Options, AOstrel_Component)
public:
    Ref<SceneObject> settings, controls;  ///< its two pages
    // Named in the order of the quality levels 0 to 3, by which CheckQualityButtons matches them.
    Ref<Button> lowQualityButton, medQualityButton, highQualityButton, ultraQualityButton;
    // Given to the face of the button whose level is in effect, and to the faces of the others.
    Color currentQualityColor = Colors::white, otherQualityColor = Color::Hex(0x808080);
    Ref<SceneObject> controlsButton;
    Ref<Button> multiplayerConnectButton, debugPanelButton;
    Ref<Label> developmentBuildInfoText;
    // Their ranges are set from code whenever the stored values are shown, so limits entered in
    // the scene do not last.
    Ref<Slider> audioSlider, musicSlider, drawDistanceSlider, realtimeLightsSlider, trafficDensitySlider;
    Ref<Label> drawDistanceText, realtimeLightsText, trafficDensityText;
    Ref<Toggle> imageFXToggle, shadowsToggle, softShadowsToggle, autoHandbrakeToggle;
    Ref<Dropdown> shadowResolutionDropdown, antialiasingDropdown;

    /// Metres; each replaces the player's own choice when the quality changes to its level.
    float lowQualityDrawDistance = 300, medQualityDrawDistance = 500, highQualityDrawDistance = 700,
          ultraQualityDrawDistance = 1000;

    /// Shows what is stored.
    void OnOptionsShown();
    // Null closes both pages.
    void OpenPanel(Ref<SceneObject> panel);
    void OpenSettings() { OpenPanel(settings); }
    void OpenControls() { OpenPanel(controls); }

    // For the widgets' events
    void SetQualityLevel(int level);
    void SetAudioVolume(float volume);
    void SetMusicVolume(float volume);
    void SetShadows(bool on);
    void SetImageEffects(bool on);
    void SetDrawDistance(float metres);
    // A position in the dropdown's list, from 0 for "Low" to 3 for "Very High".
    void SetShadowResolution(int index);
    // Takes a float, as a slider gives it, and stores it without its fraction.
    void SetMaxRealtimeLights(float count);
    void SetAntialiasingMode(int index);
    void SetSoftShadows(bool on);
    void SetAutoHandbrake(bool on);
    void SetTrafficDensity(float density);
    void ConnectToMultiplayer();
    void ToggleDebugPanel();

    FIELDS(settings, controls, lowQualityButton, medQualityButton, highQualityButton, ultraQualityButton,
           currentQualityColor, otherQualityColor, controlsButton, multiplayerConnectButton, debugPanelButton,
           developmentBuildInfoText, audioSlider, musicSlider, drawDistanceSlider, realtimeLightsSlider,
           trafficDensitySlider, drawDistanceText, realtimeLightsText, trafficDensityText, imageFXToggle, shadowsToggle,
           softShadowsToggle, autoHandbrakeToggle, shadowResolutionDropdown, antialiasingDropdown,
           lowQualityDrawDistance, medQualityDrawDistance, highQualityDrawDistance, ultraQualityDrawDistance)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // Applies the graphics options as well, before it colours the buttons.
    void CheckQualityButtons();
    void ShowStoredValues();
    void UpdateDrawDistanceText(float metres);
    void UpdateRealtimeLightsText(int count);
    void UpdateTrafficDensityText(float density);
};
