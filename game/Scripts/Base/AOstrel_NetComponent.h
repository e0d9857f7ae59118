#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"
#include "online/client/RoomListener.h"

class NetView;

/// The base of networked components: while it is enabled, it hears of the connection and the room.
class AOstrel_NetComponent : public AOstrel_Component, public RoomListener {
    COMPONENT(AOstrel_NetComponent, AOstrel_Component)
public:
    /// The view on the same object, or null.
    NetView* NetViewComp() const;

protected:
    /// Overrides of these two call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable Ref<NetView> cachedNetView_;
};
