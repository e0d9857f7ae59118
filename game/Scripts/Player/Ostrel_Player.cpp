/*
 * Drives a player's car through each frame and turns collisions into damage, wrecks and felony. A
 * remote copy leaves the frame early and only follows the stream; other cars go on through health,
 * police state, scoring, busting and reset, in that order. Losing the last health sets a wrecked
 * flag, and the next frame that finds the car flagged but alive undoes the wreck. Repairs
 * therefore only need to restore health.
 */
#include "game/Scripts/Player/Ostrel_Player.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/AI/Ostrel_AI_Cop.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Damage.h"

namespace {

constexpr float kNearlyUnhurt = 99;
constexpr float kHarmlessImpact = 5;       // m/s
constexpr float kImpulsePerHealth = 3000;  // N s

}  // namespace

bool Ostrel_Player::CanControl() const { return CarController() && CarController()->canControl; }

void Ostrel_Player::OnFrame() {
    const float dt = Clock::FrameTime();
    // Consumed before the early returns, so a press made during a pause or without control is
    // dropped and does not fire later.
    const bool resetPressed = std::exchange(resetButtonPressed_, false);
    if (wrecked_ && IsAlive()) RecoverFromWreck();
    if (IsRemoteCopy()) return FollowStream(dt);

    UpdateHealth();
    felony = Clamp(felony, 0, kFullMeter);
    // Felony grows by the frame and not by the second, so it would go on growing in a pause.
    if (dt == 0) return;
    if (isLocalPlayer) OfferTutorials();
    if (!CanControl()) return ClearTimers();

    // Both police flags must be fresh before scoring and busting, which read them below.
    policeNearby = PoliceNearby();
    inPursue = PoliceInPursue();
    timeForGarage = garaging ? timeForGarage + dt : 0;
    ScoreDriving(SenseDriving(), dt);
    CheckBusting(CarController()->speed, dt);
    CheckReset(resetPressed, dt);
}

void Ostrel_Player::UpdateHealth() {
    // An invincible car below 99 jumps back to full health; in other cases the value is only kept
    // within 0..100%.
    health = invincibleMode_ && health < kNearlyUnhurt ? kFullHealth : Clamp(health, 0, kFullHealth);
}

void Ostrel_Player::OfferTutorials() {
    using enum Ostrel_TutorialData::TutorialID;
    if (Input::KeyPressed("Space")) Ostrel_TutorialManager::Request({DrivingControls_Handbrake});
    // Only a drop from nearly full health asks for the damage lesson, so later hits on a damaged
    // car do not repeat the request.
    if (health < previousHealth_ && previousHealth_ >= kNearlyUnhurt)
        Ostrel_TutorialManager::Request({DrivingControls_Damage});
    previousHealth_ = health;
}

void Ostrel_Player::ClearTimers() {
    resettedTime = resettedTimeForHardReset = timeForGarage = 0;
    speedingTime = stuntingTime = driftingTime = busting = 0;
}

void Ostrel_Player::OnContactBegin(const Contact& contact) {
    // Where the car has a network view, only its owner judges the collision; the other clients get
    // the result by call.
    if (!IsAlive() || (NetViewComp() && !OwnView()) || Length(contact.relativeVelocity) < kHarmlessImpact) return;
    if (IsReplayed()) return;

    // An impulse of 6000 N s costs 2 health at a `damageMP` of 1.
    const float damage = Length(contact.impulse) / kImpulsePerHealth * damageMP;
    if (NetView* view = OwnView()) view->Call("ApplyDamageRPC", To::Others, damage);
    // A hit that wrecks the car adds no felony, even if it was against the police.
    if (!TakeDamage(damage) && contact.other.Object().GetInParents<Ostrel_AI_Cop>()) AddRammingFelony();
}

bool Ostrel_Player::TakeDamage(float damage) {
    const bool wasAlive = IsAlive();
    health = Clamp(health - damage, 0, kFullHealth);
    // Reports only the change from alive to dead, so further hits on a wreck do not raise the
    // wreck event again.
    if (!wasAlive || IsAlive()) return false;
    Wrecked();
    return true;
}

void Ostrel_Player::Wrecked() {
    Base::Wrecked();
    wrecked_ = true;
    if (!isLocalPlayer) return;
    Motra::DeRegisterPlayerVehicle();
    Ostrel_Events::Event_OnLocalPlayerWrecked(*this);
}

void Ostrel_Player::ResumeBustOrWreck() {
    wrecked_ = !IsAlive();
    if (busted || wrecked_) SetControlWithLock(false);
}

void Ostrel_Player::RecoverFromWreck() {
    wrecked_ = false;
    // A copy needs its control for the owner's stream to drive it.
    if (!isLocalPlayer || !CarController()) return SetControlWithLock(true);
    Motra::RegisterPlayerVehicle(*CarController());
    // Control comes back only while the game is in its started state.
    if (Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance())
        manager->SetAllPlayersControl(manager->gameState == Ostrel_GameStates::GameState::Started);
}

void Ostrel_Player::RPC_RepairVehicle() {
    if (Motra_Damage* damage = Object().GetInChildren<Motra_Damage>(Search::InactiveToo)) {
        damage->repairNow = true;
        damage->repaired = false;
    }
    // The network values are set too, or a copy would be pulled back to its old health, or to 0,
    // by `FollowStream` until newer data arrives.
    health = networkHealth = kFullHealth;
    networkAlive = true;
}

void Ostrel_Player::SetInvincibleMode(bool invincible) {
    // Setting the same mode again does nothing; in particular it does not heal the car.
    if (std::exchange(invincibleMode_, invincible) == invincible) return;
    if (invincible) health = kFullHealth;

    Motra_Damage* damage = Object().GetInChildren<Motra_Damage>(Search::InactiveToo);
    if (!damage) return;
    if (invincible) {
        damage->repairNow = true;
        damage->CheckRepairRaw();  // once disabled, the module would never get round to it
    }
    damage->SetEnabled(!invincible);
}
