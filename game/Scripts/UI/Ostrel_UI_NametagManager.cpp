/*
 * Floats a name and health tag over the other players and the pursuit vehicles while in a room. A
 * repeated search adds tags for vehicles that have none yet; UpdateNametags drops the stale ones,
 * then fades and places the rest by their distance from the main camera. Both work on nametags_,
 * which holds one entry for a vehicle. Without a canvas or a prefab the component disables itself.
 */
#include "game/Scripts/UI/Ostrel_UI_NametagManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetGroup.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Missions/Ostrel_MissionObjective_Pursuit_Vehicle_MP.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"
#include "online/client/Network.h"

namespace {

// Tries the player's own name, then the nickname of the network owner, then "Player"; other
// vehicles go by their object's name. The result is a view of a string kept elsewhere, so use it
// at once.
std::string_view NameOf(const AOstrel_Vehicle& vehicle) {
    const auto* player = vehicle.As<Ostrel_Player>();
    if (!player) return vehicle.Object().name;
    if (!player->playerName.empty()) return player->playerName;
    const NetPlayer* owner = player->NetViewComp() ? Net().FindPlayer(player->NetViewComp()->Owner()) : nullptr;
    return owner ? std::string_view(owner->nickname) : "Player";
}

void LogError(const char* text) { Ostrel::DebugLogError("Ostrel_UI_NametagManager: {}", text); }

}  // namespace

void Ostrel_UI_NametagManager::OnCreate() {
    if (!nametagCanvas) AutoSetupNametagCanvas();
    if (!nametagCanvas)
        return GiveUp("Failed to auto-setup Nametag Canvas! Please ensure Ostrel_UI_Manager exists in the scene.");
    if (!nametagContainer) {
        Ostrel::DebugLogWarning(
            "Ostrel_UI_NametagManager: Nametag Container is not assigned. Using canvas as container.");
        nametagContainer = &nametagCanvas->GetWidget();
    }
    if (!nametagPrefab) GiveUp("Nametag Prefab is not assigned!");
}

void Ostrel_UI_NametagManager::GiveUp(const char* reason) {
    LogError(reason);
    SetEnabled(false);
}

// Borrows the HUD's canvas and adds a container of its own to it. On failure nametagCanvas stays
// empty, which is how OnCreate notices.
void Ostrel_UI_NametagManager::AutoSetupNametagCanvas() {
    Ostrel::DebugLog("Ostrel_UI_NametagManager: Nametag Canvas is not assigned. Attempting to create automatically...");
    const Ostrel_UI_Manager* hud = Ostrel_UI_Manager::Instance();
    if (!hud) return LogError("Cannot auto-setup nametag canvas. Ostrel_UI_Manager not found in scene.");
    nametagCanvas = hud->Object().Get<Canvas>();
    if (!nametagCanvas) return LogError("Ostrel_UI_Manager does not have a Canvas component.");

    nametagContainer = &Widget::Create(hud->Object(), "Ostrel_NametagCanvas", Spot::Fill());
    nametagContainer->Object().SetSiblingIndex(0);  // behind the readouts
    Ostrel::DebugLog("Ostrel_UI_NametagManager: Successfully created nametag canvas panel.");
}

void Ostrel_UI_NametagManager::OnFirstFrame() {
    // Repeats because vehicles can appear later; CreateNametag passes over those that already have
    // a tag.
    Every(0, playerSearchInterval, [this] {
        if (!IsRunning() || !Net().InRoom()) return;
        SearchForPlayers();
        SearchForAIVehicles();
    });
}

void Ostrel_UI_NametagManager::SearchForPlayers() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game) return;
    // Inactive players are left out, as RemoveStaleNametags would take their tags down again.
    for (Ostrel_Player* player : game->allPlayers)
        if (player && !player->isLocalPlayer && player->Object().IsActive()) CreateNametag(*player);
}

void Ostrel_UI_NametagManager::SearchForAIVehicles() {
    for (auto* suspect : Scenes::FindAll<Ostrel_MissionObjective_Pursuit_Vehicle_MP>()) CreateNametag(*suspect);
}

void Ostrel_UI_NametagManager::CreateNametag(AOstrel_Vehicle& vehicle) {
    if (!nametagPrefab || !nametagContainer || std::ranges::count(nametags_, Ref(&vehicle), &NametagData::vehicle))
        return;
    SceneObject& object = nametagPrefab->Instantiate({.parent = &nametagContainer->Object()});
    object.name = fmt::format("Nametag_{}", NameOf(vehicle));

    const SceneObject* indicator = object.FindChild("MissionIndicator");
    NametagData tag{&object.GetOrAdd<Widget>(),      object.GetInChildren<Label>(),
                    &object.GetOrAdd<WidgetGroup>(), &vehicle,
                    vehicle.As<Ostrel_Player>(),     indicator ? indicator->Get<Image>() : nullptr};
    if (tag.nameText) tag.originalTextColor = tag.nameText->color;
    if (tag.missionIndicator) tag.missionIndicator->Object().SetActive(false);
    tag.canvasGroup->alpha = 0;
    WriteName(tag);
    nametags_.push_back(tag);
}

void Ostrel_UI_NametagManager::ClearAllNametags() {
    for (const NametagData& tag : std::exchange(nametags_, {}))
        if (tag.rectTransform) Destroy(&tag.rectTransform->Object());
}

void Ostrel_UI_NametagManager::RemoveStaleNametags() {
    // A tag goes when its widget, its vehicle or the room is gone, or when the vehicle is
    // inactive. The test also destroys the widget, which works because erase_if runs it once for
    // each tag.
    std::erase_if(nametags_, [](const NametagData& tag) {
        const bool stale = !tag.rectTransform || !tag.vehicle || !tag.vehicle->Object().IsActive() || !Net().InRoom();
        if (stale && tag.rectTransform) DestroyNow(&tag.rectTransform->Object());
        return stale;
    });
}

void Ostrel_UI_NametagManager::UpdateNametags() {
    // Must come first: Place uses the vehicle and the widget without checking them.
    RemoveStaleNametags();
    if (const Camera* camera = Camera::Main())
        for (const NametagData& tag : nametags_) Place(tag, *camera);
}

void Ostrel_UI_NametagManager::Place(const NametagData& tag, const Camera& camera) {
    const Vec3 position = tag.vehicle->Object().Position();
    // The point lies above the vehicle by verticalOffset, while the fading below goes by the
    // vehicle's own position.
    const Vec3 onScreen = camera.WorldToScreen(position + kUp * verticalOffset);
    const bool hidden = hideWhenBehindCamera && onScreen.z < 0;
    tag.canvasGroup->alpha = hidden ? 0 : OpacityAt(Distance(position, camera.Object().Position()));
    if (tag.canvasGroup->alpha == 0) return;

    WriteName(tag);
    if (tag.player) UpdateMissionIndicator(tag);
    tag.rectTransform->MoveToScreen(Vec2(onScreen) + screenOffset);
}

// Fades in, stays full, then fades out. With limits of 5, 10, 50 and 60, a distance of 7.5 gives
// 0.5, 30 gives 1, 55 gives 0.5, and anything below 5 or from 60 on gives 0. The last line also
// covers the full stretch, which needs InverseLerp to stop at 0 below its start.
float Ostrel_UI_NametagManager::OpacityAt(float distance) const {
    if (distance < fadeStartDistance || distance >= fadeOutCompleteDistance) return 0;
    if (distance < fadeFullVisibleDistance) return InverseLerp(fadeStartDistance, fadeFullVisibleDistance, distance);
    return 1 - InverseLerp(fadeOutStartDistance, fadeOutCompleteDistance, distance);
}

void Ostrel_UI_NametagManager::WriteName(const NametagData& tag) {
    // One buffer is reused, as this runs for each visible tag on every update. A health of 72.6
    // reads "HP: 73".
    text_.clear();
    fmt::format_to(std::back_inserter(text_), "{} - HP: {}", NameOf(*tag.vehicle), RoundToInt(tag.vehicle->health));
    Ostrel_Widgets::WriteLiterally(tag.nameText, text_);
}

void Ostrel_UI_NametagManager::UpdateMissionIndicator(const NametagData& tag) const {
    const bool onMission = tag.player->OnMission();
    if (tag.missionIndicator) {
        tag.missionIndicator->Object().SetActive(onMission);
        tag.missionIndicator->color = missionIndicatorColor;
    }
    // Does not depend on the indicator, so the name changes colour even when the prefab has none.
    // Off a mission, the colour stored by CreateNametag returns.
    if (tag.nameText && changeMissionTextColor)
        tag.nameText->color = onMission ? missionTextColor : tag.originalTextColor;
}
