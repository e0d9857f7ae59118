#include "content/minimap/MinimapBadge.h"

#include "content/minimap/MinimapDial.h"
#include "game/Scripts/Base/FirstInScene.h"

void MinimapBadge::OnLateFrame() {
    MinimapDial* dial = FirstInScene<MinimapDial>();
    if (!dial) return;
    if (!icon_) icon_ = &dial->AddIcon(look);
    dial->Place(*icon_, Object().Position(), look.pinned);
}

void MinimapBadge::OnDisable() {
    if (icon_) icon_->Object().SetActive(false);
}

void MinimapBadge::OnDestroy() {
    if (icon_) Destroy(&icon_->Object());
}
