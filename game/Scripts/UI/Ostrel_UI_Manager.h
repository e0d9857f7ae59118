#pragma once

#include "game/Scripts/Base/AOstrel_Manager.h"

class AOstrel_Mission;
class Image;
class Label;
class Ostrel_Player;
class StateAnimation;
class Widget;

/// The HUD of a gameplay scene. Any of its widgets may be missing.
class Ostrel_UI_Manager : public AOstrel_Manager {
    COMPONENT(Ostrel_UI_Manager, AOstrel_Manager)
public:
    static Ostrel_UI_Manager* Instance() { return FirstInScene<Ostrel_UI_Manager>(); }

    Ref<SceneObject> optionsPanel;  ///< shown while the game is paused
    Ref<SceneObject> loadingPanel, chatPanel;
    /// Groups of widgets that are shown and hidden as one.
    Ref<SceneObject> damageLabel, timeLabel, percentageLabel, countDownLabel, bustingLabel, bustedLabel, wreckedLabel,
        garageLabel, sirenLightsImage;
    std::vector<Ref<Widget>> movablePanels;  ///< they sway as the car slides
    Ref<Label> moneyText, timeText, percentageText, countDownText, policeFineText, garageTimeCounterText;
    Ref<Label> ingamePointsDriftText, ingamePointsStuntText, ingamePointsSpeedText;
    Ref<Image> damageFillImage, felonyFillImage, timeFillImage, percentageFillImage;
    std::vector<Ref<Image>> bustingFillImages;
    Ref<StateAnimation> fade;  ///< plays when a countdown starts

    float countDownTimer = 0;         ///< s
    float lastTimer = 0;              ///< s that a full time bar stands for
    std::string pauseKey = "Escape";  ///< pauses, and steps back from a pause or a lobby's page

    void PlayerBusted(const Ostrel_Player& player);
    void PlayerReleased(const Ostrel_Player& player);
    void PlayerWrecked(const Ostrel_Player& player);
    void SetCountDownTimer(float seconds) { countDownTimer = seconds; }

    // For buttons
    void PauseGameButton();
    void ResumeGameButton();
    void RestartGameButton();
    void MainMenuButton();
    void Garage();
    void PayFine();
    void ToggleChat();
    void OpenChat();
    void CloseChat();
    void HoldResetButton(bool held);

    FIELDS(optionsPanel, loadingPanel, chatPanel, damageLabel, timeLabel, percentageLabel, countDownLabel, bustingLabel,
           bustedLabel, wreckedLabel, garageLabel, sirenLightsImage, movablePanels, moneyText, timeText, percentageText,
           countDownText, policeFineText, garageTimeCounterText, ingamePointsDriftText, ingamePointsStuntText,
           ingamePointsSpeedText, damageFillImage, felonyFillImage, timeFillImage, percentageFillImage,
           bustingFillImages, fade, countDownTimer, lastTimer, pauseKey)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnBackKey();
    /// The pause key leaves a page of the options before it leaves the pause.
    void StepBack();
    void OnLateFrame() override;

    void OnCountdownStarted();
    void ShowPaused(bool paused);
    void ShowCountdown();
    /// Each of these clears its widgets when it is given nothing.
    void ShowProgress(const AOstrel_Mission* mission);
    void ShowTime(float timeLimit);
    void ShowMeters(const Ostrel_Player* player);
    void ShowGarageCountdown(const Ostrel_Player* player);
    void Sway(const Ostrel_Player* player);
    void ShowScores(const Ostrel_Player& player);

    std::vector<Vec2> defaultPositionsOfMovingPanels_;
    bool paused_ = false;
};
