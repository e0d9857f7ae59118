/*
 * Looks up the object's network view on demand, and registers for room events just while the
 * component is enabled.
 */
#include "game/Scripts/Base/AOstrel_NetComponent.h"

#include "online/client/Network.h"

NetView* AOstrel_NetComponent::NetViewComp() const {
    return Cached(cachedNetView_, [this] { return Object().Get<NetView>(); });
}

void AOstrel_NetComponent::OnEnable() { Net().AddListener(this); }

void AOstrel_NetComponent::OnDisable() { Net().RemoveListener(this); }
