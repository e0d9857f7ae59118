#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Debug/Ostrel_RefreshTimer.h"

class Button;
class Label;
class Ostrel_DebugPanel;

/// The frame of the debug overlay: tab buttons, status bar and quick actions. It sits on the overlay, and so runs only
/// while that is shown.
class Ostrel_DebugPanelUI : public Component {
    COMPONENT(Ostrel_DebugPanelUI, Component)
public:
    static constexpr float updateInterval = 0.25f;  ///< real s

    Ref<Ostrel_DebugPanel> debugPanel;  ///< without one it takes the scene's
    Ref<Label> titleText, versionText;
    Ref<Button> closeButton;
    Ref<SceneObject> tabButtonContainer;
    Shared<Template> tabButtonPrefab;
    std::vector<Ref<Button>> tabButtons;  ///< by tab; empty where a tab has none
    Ref<Label> fpsText, memoryText, networkStatusText, gameStateText;
    Ref<Button> pauseButton, restartButton, mainMenuButton, screenshotButton, consoleToggleButton;

    /// Makes the buttons anew, and selects the first tab.
    void RefreshTabs();
    void UpdateTabDisplay(int selectedTabIndex);
    /// Into the data folder, at the end of the frame and with the overlay in it.
    void TakeScreenshot() { Start(CaptureAtEndOfFrame()); }

    FIELDS(debugPanel, titleText, versionText, closeButton, tabButtonContainer, tabButtonPrefab, tabButtons, fpsText,
           memoryText, networkStatusText, gameStateText, pauseButton, restartButton, mainMenuButton, screenshotButton,
           consoleToggleButton)

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { RestoreTitle(); }

    bool ShouldRecreateTabButtons() const;
    Routine InitializeTabsDelayed();
    void CreateTabButtons();
    Button* CreateTabButton(int tabIndex);

    void SetupQuickActions();
    void TogglePause();
    void UpdateVersionText();
    void UpdateStatusBar();
    void UpdatePauseButton();

    Routine CaptureAtEndOfFrame();
    /// In place of the title, for a moment.
    Routine ShowNotification(std::string message, Color color);
    void RestoreTitle();

    Ostrel_RefreshTimer updateTimer_;
    RoutineHandle notification_;
    std::optional<std::string> hiddenTitle_;  ///< while a notification stands in for it
};
