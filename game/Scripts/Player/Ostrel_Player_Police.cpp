/*
 * Handles the player's dealings with the police: who is near or chasing, felony for ramming, and
 * the way into and out of a bust. Police cars fill the busting meter through `Busting`, while
 * `CheckBusting` in the player's frame acts on a full meter and drains it. Both changes of the
 * busted state go through `SetBusted`, which also tells the room and locks or frees the controls.
 */
#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/NetView.h"

namespace {

constexpr float kOutrunningSpeed = 40;  // km/h
constexpr float kRammingFelonyWhenWanted = 10;

// False without a fleet; empty entries in its list are skipped.
template <class Predicate>
bool AnyCop(Predicate matches) {
    const Ostrel_CopsManager* fleet = Ostrel_CopsManager::Instance();
    return fleet && std::ranges::any_of(fleet->allCops, [&](const Ostrel_AI_Cop* cop) { return cop && matches(*cop); });
}

}  // namespace

bool Ostrel_Player::PoliceNearby() const {
    return AnyCop([this](auto& cop) { return Distance(cop.Object().Position(), Object().Position()) < kPoliceNearby; });
}

bool Ostrel_Player::PoliceInPursue() const {
    return AnyCop([this](auto& cop) { return cop.targetChase == this; });
}

// A felony of 10 becomes 35, and one of 60 becomes 70. The sum may pass 100 here; the next frame's
// clamp brings it back.
void Ostrel_Player::AddRammingFelony() {
    if (!CanControl() || busted) return;
    if (felony < kWantedFelony)
        felony += kWantedFelony;
    else if (felony > kWantedFelony)
        felony += kRammingFelonyWhenWanted;
}

void Ostrel_Player::Busting() {
    // At the default 20 per second, an empty meter fills in five seconds of being held.
    if (CanControl() && IsAlive() && !busted) busting = Clamp(busting + Clock::FrameTime() * bustingMP, 0, kFullMeter);
}

void Ostrel_Player::CheckBusting(float speed, float dt) {
    // Tested before the drain, which could otherwise take a just filled meter below the limit.
    if (busting >= kFullMeter) Busted();
    if (!inPursue || (policeNearby && std::abs(speed) >= kOutrunningSpeed)) busting -= dt * bustingMP;
    busting = Clamp(busting, 0, kFullMeter);
}

void Ostrel_Player::Busted() {
    if (!CanControl() || !IsAlive() || busted) return;
    SetBusted(true);
    if (isLocalPlayer) Ostrel_Events::Event_OnLocalPlayerBusted(*this);
}

void Ostrel_Player::ReleaseFromBusted() {
    if (!IsAlive() || !busted) return;
    felony = busting = policeFineMoney = 0;
    SetBusted(false);
    if (isLocalPlayer) Ostrel_Events::Event_OnLocalPlayerReleased(*this);
}

void Ostrel_Player::SetBusted(bool state) {
    busted = state;
    if (NetView* view = OwnView()) view->Call("RPC_SetBusted", To::All, state);
    SetControlWithLock(!state);
}

void Ostrel_Player::RPC_SetBusted(bool isBusted) {
    // `FollowStream` copies `networkBusted` over `busted` every frame, so setting only one would
    // not last on a copy.
    busted = networkBusted = isBusted;
    if (isBusted && isLocalPlayer) SetControlWithLock(false);
}

void Ostrel_Player::RPC_TriggerBustingRPC() {
    if (isLocalPlayer) Busting();
}
