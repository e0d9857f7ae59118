#include "game/Scripts/AI/Ostrel_AI_CopNetSync.h"

#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"

void Ostrel_AI_CopNetSync::OnCreate() {
    aiCop_ = Object().Get<Ostrel_AI_Cop>();
    if (aiCop_ && NetViewComp()) return;
    Ostrel::DebugLogError("Ostrel_AI_CopNetSync requires {} component on the same GameObject!",
                          aiCop_ ? "NetView" : "Ostrel_AI_Cop");
    SetEnabled(false);
}

void Ostrel_AI_CopNetSync::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
    if (!aiCop_) return;
    const NetView* target = aiCop_->targetChase ? aiCop_->targetChase->NetViewComp() : nullptr;
    stream.Write(aiCop_->health, target ? target->ViewId() : -1, aiCop_->InPursue());
    stream.Read(syncedHealth, syncedTargetViewID, syncedSirenActive);
    stream.Commit();
}

void Ostrel_AI_CopNetSync::OnFrame() {
    if (aiCop_ && NetViewComp() && Net().IsReady() && !NetViewComp()->IsMine()) ApplySyncedValues();
}

void Ostrel_AI_CopNetSync::ApplySyncedValues() {
    // Easing alone would never quite arrive at 0, and a car that counts as alive is not revived.
    aiCop_->health =
        syncedHealth <= 0 ? 0 : Lerp(aiCop_->health, syncedHealth, Clock::FrameTime() * healthInterpolationSpeed);
    // It may have been wrecked here only: before the room was entered, or by a crash that the master did not see.
    if (syncedHealth > 0 && aiCop_->controlLockedByOstrel) aiCop_->SetControlWithLock(true);
    Ostrel_Player* target = FindPlayerByViewID(syncedTargetViewID);
    aiCop_->targetChase = target && target->IsAlive() && target->Object().IsActive() ? target : nullptr;
    aiCop_->SetSiren(syncedSirenActive);
}

Ostrel_Player* Ostrel_AI_CopNetSync::FindPlayerByViewID(int viewID) {
    const NetView* view = NetView::Find(viewID);
    Ostrel_Player* player = view ? view->Object().Get<Ostrel_Player>() : nullptr;
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    return !game || std::count(game->allPlayers.begin(), game->allPlayers.end(), player) ? player : nullptr;
}
