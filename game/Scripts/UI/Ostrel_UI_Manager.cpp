/*
 * Redraws the HUD of a drive from the state of the game. Late in each frame it reads the gameplay
 * manager and the local player afresh and writes money, progress, time, meters and scores, so
 * these need no change events. Events report a pause, a resume and the start of a countdown, while
 * being busted, released or wrecked comes in through public calls. The ordinary frame pass handles
 * the pause key and runs the countdown down.
 */
#include "game/Scripts/UI/Ostrel_UI_Manager.h"

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StateAnimation.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_ChatPanel.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"
#include "game/Scripts/UI/Ostrel_UI_Options.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using Ostrel_Widgets::Show, Ostrel_Widgets::Write;

namespace {

constexpr float kSwayPerMps = 3;  // canvas units

// Does nothing without a panel or a chat component on it. Taking the action as a member pointer
// lets toggle, open and close share these tests.
void Tell(const SceneObject* chatPanel, void (Ostrel_UI_ChatPanel::*action)()) {
    if (auto* chat = chatPanel ? chatPanel->Get<Ostrel_UI_ChatPanel>() : nullptr) (chat->*action)();
}

void SetFill(Image* image, float amount) {
    if (image) image->SetFillAmount(amount);
}

/// An empty meter keeps a sliver.
float MeterFill(float percent) { return std::max(percent, 0.01f) / 100; }

Ostrel_Player* LocalPlayer() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return game ? game->player.Get() : nullptr;
}

}  // namespace

void Ostrel_UI_Manager::OnCreate() {
    // A missing panel still stores a zero, which keeps the indexes of both lists matched. Sway
    // offsets from these rest positions, since adding to the current ones would carry the panels
    // further away each frame.
    for (Widget* panel : movablePanels) defaultPositionsOfMovingPanels_.push_back(panel ? panel->Position() : Vec2());

    // A copy of the list gathers all the bars, so that one loop gives a direction to those that
    // have none.
    std::vector<Ref<Image>> bars = bustingFillImages;
    bars.insert(bars.end(), {damageFillImage, felonyFillImage, timeFillImage, percentageFillImage});
    for (Image* bar : bars)
        if (bar && bar->fill == Fill::None) bar->fill = Fill::Rightwards;
}

void Ostrel_UI_Manager::OnEnable() {
    Ostrel_Events::OnMissionCountdownStarted.Subscribe(this, &Self::OnCountdownStarted);
    // The lambdas are registered under this object as well, which lets OnDisable drop them by
    // owner alone.
    Ostrel_Events::OnPaused.Subscribe(this, [this] { ShowPaused(true); });
    Ostrel_Events::OnResumed.Subscribe(this, [this] { ShowPaused(false); });
}

void Ostrel_UI_Manager::OnDisable() {
    Ostrel_Events::OnMissionCountdownStarted.Unsubscribe(this);
    Ostrel_Events::OnPaused.Unsubscribe(this);
    Ostrel_Events::OnResumed.Unsubscribe(this);
}

void Ostrel_UI_Manager::OnFrame() {
    if (Input::KeyPressed(pauseKey)) OnBackKey();
    ShowCountdown();
}

void Ostrel_UI_Manager::OnBackKey() {
    if (paused_) return StepBack();
    // The lobby's pages lie over the game, and the key leaves them one at a time before it pauses.
    auto* lobby = Scenes::Find<Ostrel_UI_MultiplayerPanel>();
    // The lobby reports whether it had a page to leave; the game pauses only if it had none, or if
    // there is no lobby.
    if (!lobby || !lobby->StepBack()) PauseGameButton();
}

void Ostrel_UI_Manager::OnLateFrame() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    const Ostrel_Player* player = LocalPlayer();
    // A player implies a game manager, because LocalPlayer gets the one from the other, so game
    // needs no test of its own here.
    const bool onMission = player && game->OnMission();

    Write(moneyText, fmt::format("$ {}", Ostrel::GetMoney()));
    ShowProgress(onMission ? game->currentMission.Get() : nullptr);
    ShowTime(onMission ? game->timeLimit : 0);
    ShowMeters(player);
    ShowGarageCountdown(player);
    Sway(player);
    if (!player) return;
    ShowScores(*player);
    // A repair lifts the wreck; a wreck cannot buy its freedom.
    Show(player->IsAlive() ? wreckedLabel : bustedLabel, false);
    // A player who is both wrecked and busted sees only the wrecked label: the line above hides
    // the busted one, and this line asks for a living player.
    if (player->IsAlive() && player->busted) Show(bustedLabel, true);
}

void Ostrel_UI_Manager::OnCountdownStarted() {
    if (fade) fade->Restart();
    if (const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance())
        SetCountDownTimer(game->OnMission() ? game->currentMission->CountdownSeconds() : game->countdownToStart);
}

void Ostrel_UI_Manager::ShowCountdown() {
    // The timer stops at 0. Rounding up below keeps each number on screen for its whole second:
    // 2.3 s left reads 3, 0.2 s reads 1, and at 0 both label and text go.
    countDownTimer = std::max(0.f, countDownTimer - Clock::FrameTime());
    Show(countDownLabel, countDownTimer > 0);
    Write(countDownText, countDownTimer > 0 ? Text::Fixed(std::ceil(countDownTimer), 0) : "");
}

void Ostrel_UI_Manager::ShowProgress(const AOstrel_Mission* mission) {
    // A negative percentage means that the mission has no progress to show; 0 is still shown.
    const bool shown = mission && mission->percentage >= 0;
    Show(percentageLabel, shown);
    Write(percentageText, shown ? fmt::format("{} / {}", std::ceil(mission->percentage), mission->percentageOver) : "");
    // The text rounds up but the bar does not: 2.4 over 5 reads "3 / 5" with a fill of 0.48.
    SetFill(percentageFillImage, shown ? std::max(mission->percentage, 0.01f) / mission->percentageOver : 0);
}

void Ostrel_UI_Manager::ShowTime(float timeLimit) {
    const bool limited = timeLimit > 0;
    // Floored, so 75.9 s reads 01:15.
    const int seconds = limited ? RoundToInt(std::floor(timeLimit)) : 0;
    // No total is passed in, so the longest limit seen stands for a full bar: 90 s at first and 45
    // s later gives 0.5. Extra time beyond that raises it, and a spell without a limit resets it
    // for the next one.
    lastTimer = limited ? std::max(lastTimer, timeLimit) : 0;
    Show(timeLabel, limited);
    Write(timeText, fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    SetFill(timeFillImage, limited ? timeLimit / lastTimer : 0);
}

void Ostrel_UI_Manager::ShowMeters(const Ostrel_Player* player) {
    Show(damageLabel, player);
    // Health of 50 fills half the bar, and 0 leaves 0.01 / 100 = 0.0001; without a player the bar
    // is truly empty.
    SetFill(damageFillImage, player ? MeterFill(player->health) : 0);
    SetFill(felonyFillImage, player ? MeterFill(player->felony) : 0);
    Show(sirenLightsImage, player && player->inPursue);

    // Unlike the meters above, this one keeps no sliver, as its whole group is hidden at 0.
    const float busting = player ? player->busting / Ostrel_Player::kFullMeter : 0;
    Show(bustingLabel, busting > 0);
    for (Image* bar : bustingFillImages) SetFill(bar, busting);
}

void Ostrel_UI_Manager::ShowGarageCountdown(const Ostrel_Player* player) {
    const bool counting = player && player->timeForGarage > 0;
    Show(garageLabel, counting);
    // The difference makes the figure fall as timeForGarage grows.
    Write(garageTimeCounterText, counting ? Text::Fixed(Ostrel_Player::kGarageSeconds - player->timeForGarage, 0) : "");
}

void Ostrel_UI_Manager::Sway(const Ostrel_Player* player) {
    const Motra_CarController* car = player ? player->CarController() : nullptr;
    // Speed along the car's own x axis: 2 m/s sideways moves the panels by 6 units. Without a car
    // it is 0, and they return to rest.
    const float slide = car ? car->Object().DirectionToLocal(car->Rigid().Velocity()).x : 0;
    // The panel list is public and may change length after OnCreate, so the loop stops at the
    // shorter list.
    for (size_t i = 0; i < std::min(movablePanels.size(), defaultPositionsOfMovingPanels_.size()); ++i)
        if (movablePanels[i])
            movablePanels[i]->SetPosition(defaultPositionsOfMovingPanels_[i] + Vec2(slide * kSwayPerMps, 0));
}

void Ostrel_UI_Manager::ShowScores(const Ostrel_Player& player) {
    Write(ingamePointsDriftText, Text::Fixed(player.score_Drift, 0));
    Write(ingamePointsStuntText, Text::Fixed(player.score_Stunt, 0));
    Write(ingamePointsSpeedText, Text::Fixed(player.score_Speed, 0));
}

// Driven by the events rather than by the buttons here, so a pause begun elsewhere also opens the
// options and sets the flag that the pause key goes by.
void Ostrel_UI_Manager::ShowPaused(bool paused) {
    paused_ = paused;
    Show(optionsPanel, paused);
}

void Ostrel_UI_Manager::PlayerBusted(const Ostrel_Player& player) {
    Show(bustedLabel, true);
    // Rounded down, as it is charged.
    Write(policeFineText, fmt::format("Pay ${}\nTo Be Free!", static_cast<int>(player.policeFineMoney)));
}

// The frame pass does not hide the busted label of a living player, so it stays up until this
// call.
void Ostrel_UI_Manager::PlayerReleased(const Ostrel_Player&) {
    Write(policeFineText, "");
    Show(bustedLabel, false);
}

void Ostrel_UI_Manager::PlayerWrecked(const Ostrel_Player&) { Show(wreckedLabel, true); }

void Ostrel_UI_Manager::PauseGameButton() { Ostrel::PauseGame(); }

void Ostrel_UI_Manager::ResumeGameButton() { Ostrel::ResumeGame(); }

void Ostrel_UI_Manager::StepBack() {
    Ostrel_UI_Options* options = optionsPanel ? optionsPanel->GetInChildren<Ostrel_UI_Options>() : nullptr;
    // Only the controls page leads back to the settings; in any other case the key resumes the
    // game.
    if (options && options->controls && options->controls->IsActiveSelf()) return options->OpenSettings();
    ResumeGameButton();
}

void Ostrel_UI_Manager::RestartGameButton() { Ostrel::RestartGame(); }

void Ostrel_UI_Manager::MainMenuButton() {
    // Shown before the menu is asked for, so that it is already up when loading begins.
    Show(loadingPanel, true);
    Ostrel::MainMenu();
}

void Ostrel_UI_Manager::Garage() { Ostrel::MainMenu(); }

void Ostrel_UI_Manager::PayFine() {
    if (Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance()) game->PayFineToBeFree();
}

void Ostrel_UI_Manager::HoldResetButton(bool held) {
    if (Ostrel_Player* player = LocalPlayer()) player->SetResetButton(held);
}

void Ostrel_UI_Manager::ToggleChat() { Tell(chatPanel, &Ostrel_UI_ChatPanel::ToggleChatVisibility); }

void Ostrel_UI_Manager::OpenChat() { Tell(chatPanel, &Ostrel_UI_ChatPanel::ShowChat); }

void Ostrel_UI_Manager::CloseChat() { Tell(chatPanel, &Ostrel_UI_ChatPanel::HideChat); }
