#include "game/Scripts/Missions/Base/AOstrel_RivalVehicle.h"

#include "online/client/NetView.h"

bool AOstrel_RivalVehicle::IsCopy() const { return NetViewComp() && !NetViewComp()->IsMine(); }

void AOstrel_RivalVehicle::OnEnable() {
    Base::OnEnable();
    // A copy's brakes come with its stream. Locked, a bystander's would be dragged along on them.
    SetControlWithLock(IsCopy());
}
