/*
 * Drives a police car in two loops. The physics step picks a target at intervals and passes it to
 * the computer driver through `Navigation`; the frame step sets the siren and busts a target that
 * has been caught up with. Both share `targetChase`, where null means no pursuit, and both do
 * nothing where `ShouldRunAI` is false. Damage from contacts is handled apart from them, under its
 * own conditions.
 */
#include "game/Scripts/AI/Ostrel_AI_Cop.h"

#include "engine/scene/Template.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"
#include "vehicle/Scripts/Upgrades/Motra_PoliceLights.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kHoldingDistance = 15;  ///< m
constexpr float kHoldingSpeed = 20;     ///< km/h
constexpr float kHarmlessSpeed = 5;     ///< m/s
// At a `damageMP` of 1, an impulse of 6000 costs 5 health.
constexpr float kImpulsePerHealth = 1200;

}  // namespace

bool Ostrel_AI_Cop::ShouldRunAI() { return !Net().IsReady() || Net().IsMaster(); }

void Ostrel_AI_Cop::OnPhysicsStep() {
    if (!ShouldRunAI()) return;
    if (IsAlive() && CarController() && CarController()->canControl)
        CheckTargets();
    else
        targetChase = nullptr;
    Navigation();
}

void Ostrel_AI_Cop::OnFrame() {
    if (!ShouldRunAI()) return;
    SetSiren(InPursue());
    // `HasCaughtUp` comes first because it also makes sure that there is a target to look at. The
    // call repeats each frame until one of these conditions fails, such as when `busted` is set.
    if (HasCaughtUp() && targetChase->CanControl() && targetChase->IsAlive() && !targetChase->busted)
        TriggerBusting(*targetChase);
}

void Ostrel_AI_Cop::CheckTargets() {
    targetCheckTimer_ += Clock::FrameTime();
    // Between checks the old target is kept, so it may leave the radius or lose its felony and
    // still be chased for up to one interval.
    if (targetCheckTimer_ < TARGET_CHECK_INTERVAL) return;
    targetCheckTimer_ = 0;

    const auto isCandidate = [this](const Ostrel_Player* player) {
        // While the network is ready, a player without a network view is passed over. Felony is
        // not looked at here, so `targetsInZone` also holds players who are not wanted.
        return player && player->IsAlive() && player->Object().IsActive() &&
               (player->NetViewComp() || !Net().IsReady()) && DistanceTo(*player) <= detectorRadius;
    };
    targetsInZone.clear();
    if (const auto* game = Ostrel_GameplayManager::Instance())
        std::ranges::copy_if(game->allPlayers, std::back_inserter(targetsInZone), isCandidate);
    targetChase = GetBestTarget(targetsInZone);
}

Ostrel_Player* Ostrel_AI_Cop::GetBestTarget(const std::vector<Ref<Ostrel_Player>>& enemies) const {
    Ostrel_Player* best = nullptr;
    float bestWeight = 0;
    for (Ostrel_Player* enemy : enemies) {
        if (!enemy || enemy->felony < Ostrel_Player::kWantedFelony) continue;
        // Of two wanted players, felony 100 at 49 m weighs 2 and felony 60 at 11 m weighs 5, so
        // the nearer is chosen. Adding 1 avoids a division by zero at no distance; on a tie the
        // earlier one stays.
        const float weight = enemy->felony / (DistanceTo(*enemy) + 1);
        if (weight <= bestWeight) continue;
        bestWeight = weight;
        best = enemy;
    }
    return best;
}

void Ostrel_AI_Cop::Navigation() {
    Motra_AI* driver = AI();
    if (!driver) return;
    driver->target = targetChase ? &targetChase->Object() : nullptr;
    // Set anew at each step, so the car holds beside a slow target and drives on once the target
    // speeds up or gets away.
    driver->stopNow = !targetChase || HasCaughtUp();
}

// Lasts only until the next `Navigation`, which sets `stopNow` again.
void Ostrel_AI_Cop::Stop() {
    if (AI()) AI()->stopNow = true;
}

float Ostrel_AI_Cop::DistanceTo(const Ostrel_Player& player) const {
    return Distance(Object().Position(), player.Object().Position());
}

bool Ostrel_AI_Cop::HasCaughtUp() const {
    return targetChase && targetChase->CarController() && DistanceTo(*targetChase) < kHoldingDistance &&
           targetChase->CarController()->absoluteSpeed() <= kHoldingSpeed;
}

void Ostrel_AI_Cop::TriggerBusting(Ostrel_Player& target) {
    // In a room, a target with an owner is busted by a call sent to that owner; any other is
    // busted directly here.
    if (NetView* view = target.NetViewComp(); view && view->Owner() != 0 && Net().InRoom())
        view->CallPlayer("RPC_TriggerBustingRPC", view->Owner());
    else
        target.Busting();
}

void Ostrel_AI_Cop::SetSiren(bool on) {
    if (sirenAudio) sirenAudio->SetEnabled(on);
    if (policeSiren) policeSiren->SetSiren(on);
}

void Ostrel_AI_Cop::OnContactBegin(const Contact& contact) {
    // Light touches end here, so they neither cost health nor raise the collision event.
    if (!IsAlive() || IsReplayed() || Length(contact.relativeVelocity) < kHarmlessSpeed) return;
    const float impulse = Length(contact.impulse);
    health -= impulse / kImpulsePerHealth * damageMP;
    if (health < 0) {
        health = 0;
        Wrecked();
    }
    Ostrel_Events::Event_OnCollision(impulse);
}

// Sound and lights are handled separately, so a car that has one still gets the other. Without
// settings nothing is created.
void Ostrel_AI_Cop::ApplyDefaults() {
    const auto settings = Ostrel_Settings::Instance();
    if (!sirenAudio && settings) {
        sirenAudio = &Motra_AudioSource::NewAudioSource(Object(), "AudioSource_Siren",
                                                        {.minDistance = 10,
                                                         .maxDistance = 100,
                                                         .volume = 0.65f,
                                                         .audioClip = settings->policeSirenAudio,
                                                         .loop = true});
        sirenAudio->playOnEnable = true;  // it is switched by being enabled
        // Silent until `SetSiren` enables it.
        sirenAudio->SetEnabled(false);
    }
    // Inactive children are searched too, so lights that are switched off are found and not added
    // twice.
    policeSiren = Object().GetInChildren<Motra_PoliceLights>(Search::InactiveToo);
    if (policeSiren || !settings || !settings->policeSiren) return;
    SceneObject& lights = settings->policeSiren->Instantiate({.parent = &Object()});
    lights.SetLocalPose({{0, 1.5f, 0}, {}});
    policeSiren = lights.GetInChildren<Motra_PoliceLights>(Search::InactiveToo);
}
