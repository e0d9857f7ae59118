/*
 * Settles which client speaks for a car and carries its state to the others. The speaking client
 * writes health, felony, score and police state to the stream; elsewhere most of it lands in the
 * network fields, from which `FollowStream` updates the shown values each frame. Busts and wrecks
 * also travel as calls, which set the matching network field so that an older stream value does
 * not undo them.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"

namespace {

constexpr int kNoActor = Ostrel_GameplayManager::kNoActor;
constexpr float kFollowRate = 5;  // per second

}  // namespace

// Without a ready network no car is a remote copy, so even one that is not the local player's runs
// the full frame.
bool Ostrel_Player::IsRemoteCopy() const { return !isLocalPlayer && Net().IsReady(); }

int Ostrel_Player::OwnerActor() const {
    return NetViewComp() && NetViewComp()->Owner() > 0 ? NetViewComp()->Owner() : kNoActor;
}

NetView* Ostrel_Player::OwnView() const { return NetViewComp() && NetViewComp()->IsMine() ? NetViewComp() : nullptr; }

bool Ostrel_Player::OnMission() const {
    if (IsRemoteCopy()) return networkOnMission;
    const Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance();
    return manager && manager->OnMission();
}

void Ostrel_Player::OnFirstFrame() {
    Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance();
    // A spare car, such as the debug panel makes, must not take the player's entry.
    if (!manager || (manager->player && manager->player != this)) return;
    // Only a car without an owning actor is registered here.
    if (OwnerActor() == kNoActor) manager->RegisterPlayer(*this, kNoActor);
}

void Ostrel_Player::OnDestroy() {
    Ostrel_GameplayManager* manager = Ostrel_GameplayManager::Instance();
    if (!manager) return;
    manager->UnregisterPlayer(*this, OwnerActor());
    if (OwnerActor() == Net().LocalActor()) manager->SendUnregistration(OwnerActor());
}

void Ostrel_Player::ListCalls(NetCalls& calls) {
    calls.Add("ApplyDamageRPC", &Self::ApplyDamageRPC, From::Owner);
    calls.Add("RPC_SetBusted", &Self::RPC_SetBusted, From::Owner);
    calls.Add("RPC_RepairVehicle", &Self::RPC_RepairVehicle, From::Owner);
    calls.Add("RPC_TriggerBustingRPC", &Self::RPC_TriggerBustingRPC, From::Master);
}

void Ostrel_Player::ApplyDamageRPC(float damageAmount) {
    // The comparison turns away negative damage, which would heal, and NaN as well.
    if (damageAmount >= 0 && TakeDamage(damageAmount)) networkAlive = false;  // the stream may be behind
}

void Ostrel_Player::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
    // The order must match the `Read` below, value for value.
    stream.Write(health, felony, Score(), busted, IsAlive(), policeNearby, inPursue, busting, OnMission());
    stream.Read(networkHealth, networkFelony, networkScore, networkBusted, networkAlive, policeNearby, inPursue,
                busting, networkOnMission);
    stream.Commit();
}

void Ostrel_Player::FollowStream(float dt) {
    // Easing alone would never quite reach 0, and a wreck would count as alive.
    health = networkAlive ? Lerp(health, Clamp(networkHealth, 0, kFullHealth), dt * kFollowRate) : 0;
    // At a frame time of 0.02 s this closes 0.02 * 5 = a tenth of the remaining gap.
    felony = Lerp(felony, Clamp(networkFelony, 0, kFullMeter), dt * kFollowRate);
    busted = networkBusted;
    // Only the total is streamed.
    score_Speed = networkScore * 0.4f;
    // The shares 0.4, 0.3 and 0.3 add up to the whole: a total of 1000 shows as 400, 300 and 300.
    score_Drift = score_Stunt = networkScore * 0.3f;
}
