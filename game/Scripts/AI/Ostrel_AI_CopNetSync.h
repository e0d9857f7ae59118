#pragma once

#include "game/Scripts/Base/AOstrel_NetComponent.h"
#include "online/client/NetStream.h"

class Ostrel_AI_Cop;
class Ostrel_Player;

/// Streams a police car's health, target and siren from the master to the other clients.
class Ostrel_AI_CopNetSync : public AOstrel_NetComponent, public NetObserved {
    COMPONENT(Ostrel_AI_CopNetSync, AOstrel_NetComponent)
public:
    float syncedHealth = 100;
    int syncedTargetViewID = -1;
    bool syncedSirenActive = false;
    float healthInterpolationSpeed = 10;  ///< per second

    /// Null unless the gameplay manager, if there is one, knows that player.
    static Ostrel_Player* FindPlayerByViewID(int viewID);
    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(syncedHealth, syncedTargetViewID, syncedSirenActive, healthInterpolationSpeed)

private:
    void OnCreate() override;
    void OnFrame() override;
    void ApplySyncedValues();

    Ref<Ostrel_AI_Cop> aiCop_;
};
