/*
 * Keeps the suspect's health the same for a whole room while one client decides it. Copies send
 * their contacts to the driving client, which turns them into damage, stores the last hitter and
 * the health in the room, and calls RPC_ApplyDamage on everyone. The stream carries the health as
 * well, and copies ease towards it. Since a death can arrive by either way, Die and NotifyMission
 * each guard against a second run. Contacts count only after SetMissionReference.
 */
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/AI/Motra_AIWaypointsContainer.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"

namespace {

constexpr float kGentlestHit = 2.5f;  // m/s
constexpr float kImpulseUnit = 6000;  // N s
// At a frame time of 0.02 s a copy closes 10 * 0.02 = 0.2 of the gap, so from 100 towards 80 it
// goes to 96 first.
constexpr float kHealthEasing = 10;   // 1/s

// Gives 0 for scenery, and for a player without a net view, which the damage code treats as no
// player.
int ActorBehind(const Collider& collider) {
    const auto* player = collider.Object().GetInParents<Ostrel_Player>();
    return player && player->NetViewComp() ? player->NetViewComp()->Owner() : 0;
}

}  // namespace

std::string Ostrel_MissionObjective_Pursuit_Vehicle_MP::NicknameOf(int actorNumber) {
    const NetPlayer* player = Net().FindPlayer(actorNumber);
    return player ? player->nickname : "another player";
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::OnCreate() {
    Base::OnCreate();
    if (NetViewComp()) return;
    Ostrel::DebugLogError("NetView component not found on {}. Please add a NetView component!", Object().name);
    SetEnabled(false);
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::OnEnable() {
    Base::OnEnable();
    if (!AI()) {
        Ostrel::DebugLogError("AI component couldn't found on {}. Be sure this racer has AI controller component.",
                              Object().name);
        return SetEnabled(false);
    }
    // A missing path is no error yet, because the mission calls InitializeWaypointPath again when
    // it adopts the vehicle.
    if (waypointPath) InitializeWaypointPath();
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::InitializeWaypointPath() {
    if (!waypointPath)
        return Ostrel::DebugLogError(
            "Waypoint path is not selected for {}. Be sure this racer has a valid waypoint path.", Object().name);
    if (!AI()) return;
    AI()->waypointsContainer = waypointPath;
    GetClosestWaypoint();
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::SetMissionReference(Ostrel_MissionObjective_Pursuit_MP& mission) {
    cachedMission_ = &mission;
    initialized = true;
}

bool Ostrel_MissionObjective_Pursuit_Vehicle_MP::AcceptsRoomWrite(int writer, const std::string& key) {
    // The write comes in its order among the room's news, so that the master then is the master now.
    const NetPlayer* master = Net().Master();
    if (!std::ranges::count(RoomKeys(), key)) return master && master->actor == writer;
    // Inactive suspects are searched too, and controlling one of them is enough. With no suspect
    // in the scene the write is refused.
    return std::ranges::any_of(Scenes::FindAll<Self>(Search::InactiveToo), [writer](const Self* suspect) {
        const NetView* view = suspect->NetViewComp();
        return view && view->IsControlledBy(writer);
    });
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::ResetVehicleState() {
    // Both are set, or a copy would ease back towards the health of the previous run.
    health = networkHealth_ = kFullHealth;
    networkAlive_ = true;
    lastPlayerHitActorNumber = 0;
    missionNotified_ = false;
    // The attacker is -1 and not 0, because 0 stands for a crash without a player, and the first
    // of those must not pass for a repeat.
    lastCollisionTime_ = lastCollisionAttacker_ = -1;
    if (Net().InRoom() && !IsCopy())
        Net().SetRoomProperties(
            {{ROOM_PROP_LAST_HIT, 0}, {ROOM_PROP_LAST_HIT_NAME, std::string()}, {ROOM_PROP_AI_HEALTH, health}});
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::OnFrame() {
    if (!initialized) return;
    // A sample from before the fatal hit must not revive it.
    if (IsCopy() && IsAlive()) health = Lerp(health, networkHealth_, kHealthEasing * Clock::FrameTime());
    health = Clamp(health, 0, kFullHealth);
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
    // Until the mission has adopted it, the vehicle reports itself as whole, whatever its health
    // holds.
    float sentHealth = initialized ? health : kFullHealth;
    bool sentAlive = sentHealth > 0;
    stream.Sync(sentHealth, sentAlive);
    if (!stream.Commit() || !initialized) return;
    networkHealth_ = sentHealth;
    networkAlive_ = sentAlive;
    // The stream names no killer, so the mission is not notified here. It sees the dead suspect by
    // itself and waits for the call that does.
    if (!networkAlive_ || networkHealth_ <= 0) Die();
}

// Hits

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::ListCalls(NetCalls& calls) {
    // Collisions are taken only from those who take part in the mission, and the resulting damage
    // only from the vehicle's owner.
    calls.Add("RPC_ReportCollision", &Self::RPC_ReportCollision, &Self::IsPursuer);
    calls.Add("RPC_ApplyDamage", &Self::RPC_ApplyDamage, From::Owner);
}

bool Ostrel_MissionObjective_Pursuit_Vehicle_MP::IsPursuer(int actorNumber) const {
    return cachedMission_ && cachedMission_->TakesPart(actorNumber);
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::OnContactBegin(const Contact& contact) {
    if (!initialized || !IsAlive() || Length(contact.relativeVelocity) < kGentlestHit) return;
    const float impulse = Length(contact.impulse) / kImpulseUnit;
    // One ram can be felt both by the copy on the attacker's client and by the driving client; the
    // debounce in ProcessCollisionDamage keeps the pair from counting twice.
    if (IsCopy())
        NetViewComp()->CallPlayer("RPC_ReportCollision", NetViewComp()->Owner(), impulse, ActorBehind(contact.other));
    else
        ProcessCollisionDamage(impulse, ActorBehind(contact.other));
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::RPC_ReportCollision(float impulse, int attackerActorNumber) {
    // A report that reaches a client which does not drive the suspect is dropped.
    if (!IsCopy()) ProcessCollisionDamage(impulse, attackerActorNumber);
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::ProcessCollisionDamage(float impulse, int attackerActorNumber) {
    // Actor 3 hitting at 10.00 s and 10.05 s counts once, while a hit by actor 4 at 10.05 s counts
    // in its own right.
    const bool repeats = attackerActorNumber == lastCollisionAttacker_ &&
                         Clock::GameTime() - lastCollisionTime_ < COLLISION_DEBOUNCE_TIME;
    if (!IsAlive() || repeats) return;
    lastCollisionTime_ = Clock::GameTime();
    lastCollisionAttacker_ = attackerActorNumber;
    // A crash into scenery leaves the last player in place, so a suspect rammed by actor 3 and
    // then wrecked on a wall is still credited to actor 3.
    if (attackerActorNumber > 0) lastPlayerHitActorNumber = attackerActorNumber;

    // With a damageMP of 10, a contact of 12000 N s arrives as 2 and costs 20. One of 300 N s
    // arrives as 0.05 and would cost 0.5, which is raised to 1.
    const float damage = std::max(1.f, damageMP * impulse);
    Ostrel::DebugLog("Pursuit Damage: Impulse={:.4f}, DamageMP={}, Total={:.2f}, Attacker={}", impulse, damageMP,
                     damage, attackerActorNumber);
    const float left = Clamp(health - damage, 0, kFullHealth);
    const bool isDeath = left <= 0;
    const int killer = isDeath ? lastPlayerHitActorNumber : 0;
    // Outside a room the same method is called directly, so both cases share one way of applying
    // damage.
    if (!Net().InRoom() || !NetViewComp()) return RPC_ApplyDamage(left, damage, attackerActorNumber, isDeath, killer);

    if (attackerActorNumber > 0)
        Net().SetRoomProperties(
            {{ROOM_PROP_LAST_HIT, attackerActorNumber}, {ROOM_PROP_LAST_HIT_NAME, NicknameOf(attackerActorNumber)}});
    Net().SetRoomProperties({{ROOM_PROP_AI_HEALTH, left}});
    // Health is not changed in this method; the driving client lowers its own through this call,
    // like everyone else.
    NetViewComp()->Call("RPC_ApplyDamage", To::All, left, damage, attackerActorNumber, isDeath, killer);
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::RPC_ApplyDamage(float newHealth, float, int, bool isDeath,
                                                                 int killerActorNumber) {
    // The stream may already have killed this copy, in which case Die does nothing, but the
    // mission still has to learn the killer.
    if (isDeath) {
        Die();
        NotifyMission(killerActorNumber);
    } else if (IsAlive()) {
        // Both values move together, so that a copy does not ease back up to an older sample.
        health = networkHealth_ = Clamp(newHealth, 0, kFullHealth);
    }
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::Die() {
    // Only the step from above 0 down to 0 calls Wrecked, whichever message brings it first.
    if (std::exchange(health, 0) > 0) Wrecked();
}

void Ostrel_MissionObjective_Pursuit_Vehicle_MP::NotifyMission(int killerActorNumber) {
    // The flag is set before the mission is looked up, so a failed search is reported once and not
    // tried again until ResetVehicleState.
    if (std::exchange(missionNotified_, true)) return;
    if (!cachedMission_) cachedMission_ = Scenes::Find<Ostrel_MissionObjective_Pursuit_MP>(Search::InactiveToo);
    if (cachedMission_) return cachedMission_->OnAIWrecked(killerActorNumber);
    Ostrel::DebugLogError(
        "CRITICAL: Could not find Ostrel_MissionObjective_Pursuit_MP to notify of AI death! Mission will fail for all "
        "players.");
}
