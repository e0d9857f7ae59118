#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Missions/Base/AOstrel_RivalVehicle.h"
#include "online/client/NetCalls.h"
#include "online/client/NetStream.h"

class Ostrel_MissionObjective_Pursuit_MP;

/// The suspect of a pursuit. The client that drives it works out the damage of every hit, and tells the others.
class Ostrel_MissionObjective_Pursuit_Vehicle_MP : public AOstrel_RivalVehicle,
                                                   public ContactListener,
                                                   public NetCallable,
                                                   public NetObserved {
    COMPONENT(Ostrel_MissionObjective_Pursuit_Vehicle_MP, AOstrel_RivalVehicle)
public:
    /// Room properties, which outlive its owner.
    static constexpr const char* ROOM_PROP_LAST_HIT = "pursuitLastHit";
    static constexpr const char* ROOM_PROP_AI_HEALTH = "pursuitAIHealth";
    static constexpr const char* ROOM_PROP_LAST_HIT_NAME = "pursuitLastHitName";
    static constexpr float COLLISION_DEBOUNCE_TIME = 0.1f;  ///< s in which one attacker's hits count once

    int lastPlayerHitActorNumber = 0;  ///< 0 for none

    /// "another player" for an actor who is not in the room.
    static std::string NicknameOf(int actorNumber);
    /// The room properties above, the only ones that this game lets any member write.
    static std::vector<std::string> RoomKeys() {
        return {ROOM_PROP_LAST_HIT, ROOM_PROP_AI_HEALTH, ROOM_PROP_LAST_HIT_NAME};
    }
    /// Whether a member's change of the room's `key` is to be taken: those above only from the client that drives a
    /// suspect, the others only from the master, whatever a room made elsewhere opens to members.
    static bool AcceptsRoomWrite(int writer, const std::string& key);

    void ResetVehicleState();
    void SetMissionReference(Ostrel_MissionObjective_Pursuit_MP& mission);
    void InitializeWaypointPath();
    /// For the client that drives it. `impulse` is in units of 6000 N s; an attacker of 0 is no player of a room.
    void ProcessCollisionDamage(float impulse, int attackerActorNumber);

    void ListCalls(NetCalls& calls) override;
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(lastPlayerHitActorNumber, networkHealth_, networkAlive_)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void Die();
    void NotifyMission(int killerActorNumber);
    bool IsPursuer(int actorNumber) const;
    void RPC_ReportCollision(float impulse, int attackerActorNumber);
    void RPC_ApplyDamage(float newHealth, float damageAmount, int attackerActorNumber, bool isDeath,
                         int killerActorNumber);

    Ref<Ostrel_MissionObjective_Pursuit_MP> cachedMission_;
    float networkHealth_ = kFullHealth;
    bool networkAlive_ = true;
    bool missionNotified_ = false;
    double lastCollisionTime_ = -1;
    int lastCollisionAttacker_ = -1;
};
