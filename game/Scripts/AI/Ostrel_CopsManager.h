#pragma once

#include "game/Scripts/Base/AOstrel_NetComponent.h"
#include "game/Scripts/Base/FirstInScene.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"
#include "online/client/NetCalls.h"

class Ostrel_AI_Cop;

/// Holds the police cars, which are its children, and revives a wrecked one once nobody is near enough to see it.
class Ostrel_CopsManager : public AOstrel_NetComponent, public NetCallable, public IOstrel_CheckEditorError {
    COMPONENT(Ostrel_CopsManager, AOstrel_NetComponent)
public:
    std::vector<Ref<Ostrel_AI_Cop>> allCops;

    static Ostrel_CopsManager* Instance() { return FirstInScene<Ostrel_CopsManager>(); }

    void GetAllCops();
    void AddNewCop(Ostrel_AI_Cop& newCop);
    /// On every client of a room.
    void RestoreCop(Ostrel_AI_Cop& restoreCop);
    static void RestoreCopLocal(Ostrel_AI_Cop& restoreCop);

    void RPC_RestoreCop(int copViewID);
    void ListCalls(NetCalls& calls) override;
    Errors CheckErrors() override;

    FIELDS(allCops)

private:
    void OnCreate() override { GetAllCops(); }
    void OnFrame() override;
    void CheckCopsToRestore();
};
