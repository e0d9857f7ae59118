#include "content/minimap/MinimapBadge.h"

#include "content/minimap/MinimapDial.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"

void MinimapBadge::OnLateFrame() {
    MinimapDial* dial = FirstInScene<MinimapDial>();
    if (!dial) return;
    // During a mission no marker can be entered, and one might be taken for the target.
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (look.kind == MinimapLook::Kind::Marker && game && game->OnMission()) return Hide();
    if (!icon_) icon_ = &dial->AddIcon(look);
    dial->Place(*icon_, Object().Position(), look.pinned);
}

void MinimapBadge::Hide() {
    if (icon_) icon_->Object().SetActive(false);
}

void MinimapBadge::OnDestroy() {
    if (icon_) Destroy(&icon_->Object());
}
