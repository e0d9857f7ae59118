/*
 * Lends icons to the active vehicles in the scene's vehicle list and moves the minimap camera with
 * the player. An icon is either switched off in the pool of its kind or attached to a vehicle and
 * listed in `activeIcons_`; it goes back when its vehicle is destroyed or switched off. Each frame
 * hands out icons first and then collects them, and the camera follows in the late pass. All of
 * this rests while the settings are absent or have the icons switched off.
 */
#include "game/Scripts/Managers/Ostrel_MinimapManager.h"

#include "engine/scene/Template.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Cameras/Ostrel_Minimap_Camera.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_MinimapItem.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using enum MinimapVehicleType;

namespace {

bool IsSwitchedOn() { return Ostrel_Settings::Instance() && Ostrel_Settings::Instance()->showMinimapIcons; }

// The order decides: a car with a player component counts as a player's even if it is also a
// police car, and a police car counts as one before the test for AI.
MinimapVehicleType DetectVehicleType(Motra_CarController& vehicle) {
    if (const auto* player = vehicle.Object().Get<Ostrel_Player>())
        return player->isLocalPlayer ? LocalPlayer : RemotePlayer;
    return Ostrel::IsCopCar(&vehicle) ? Cop : Ostrel::IsAICar(&vehicle) ? AI : Traffic;
}

// Remote players, AI and traffic share the opponents' icon.
const Template* GetPrefabForType(MinimapVehicleType kind) {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    if (!settings) return nullptr;
    switch (kind) {
        case LocalPlayer: return settings->minimapIconForPlayerVehicle.get();
        case Cop: return settings->minimapIconForPoliceVehicle.get();
        default: return settings->minimapIconForOpponentVehicle.get();
    }
}

}  // namespace

void Ostrel_MinimapManager::OnFrame() {
    if (!IsSwitchedOn()) return;
    UpdateVehicleIcons();
    CleanupDestroyedVehicles();
}

void Ostrel_MinimapManager::OnLateFrame() {
    if (IsSwitchedOn()) UpdateCameraPosition();
}

Ostrel_MinimapManager::Errors Ostrel_MinimapManager::CheckErrors() {
    Errors errors;
    if (height <= 0) errors.push_back("Minimap camera height should be greater than 0!");
    if (initialPoolSize <= 0) errors.push_back("Initial pool size should be greater than 0!");
    return errors;
}

// Camera

Ostrel_Minimap_Camera* Ostrel_MinimapManager::MinimapCamera() {
    return Cached(minimapCamera_, [this] {
        auto* own = Object().GetInChildren<Ostrel_Minimap_Camera>();
        return own ? own : CreateCamera();
    });
}

// Absent settings are logged as an error here; settings without a camera template just give null,
// which UpdateCameraPosition then reports.
Ostrel_Minimap_Camera* Ostrel_MinimapManager::CreateCamera() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    if (!settings) Ostrel::DebugLogError("Ostrel_Settings.Instance is null! Cannot instantiate minimap camera.");
    if (!settings || !settings->minimapCamera) return nullptr;

    // A first pose over the manager itself, looking straight down. UpdateCameraPosition moves it
    // over the player once there is one.
    const Pose overhead{Object().Position() + kUp * height, FromEuler(90, 0, 0)};
    SceneObject& camera = settings->minimapCamera->Instantiate({.parent = &Object(), .pose = overhead});
    camera.name = settings->minimapCamera->Root().name;
    return camera.Get<Ostrel_Minimap_Camera>();
}

void Ostrel_MinimapManager::UpdateCameraPosition() {
    // The call also fills `minimapCamera_`, which the last line of this method uses without a
    // test.
    if (!MinimapCamera())
        return Ostrel::DebugLogError(
            "Minimap camera is not selected on the {}! Please select the minimap camera if you're going to use it...",
            Object().name);
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    if (!game || !game->player) return;

    const SceneObject& player = game->player->Object();
    // Only the player's yaw is taken, so the map turns with the car but does not tilt with it on a
    // slope. With a height of 100 and an offset of y = 30, the camera hangs 100 m up and 30 m
    // ahead of the player.
    const Quat rotation = FromEuler(90, player.Euler().y, 0);
    minimapCamera_->Object().SetPose({player.Position() + kUp * height + rotation * positionOffset, rotation});
}

// Icons

void Ostrel_MinimapManager::InitializePools() {
    // Has to exist before the first icon: new icons are made under it, and ReturnIconToPool does
    // nothing without it.
    poolContainer_ = &Object().AddChild("MinimapIconPool");
    // A size of 5 makes 20 icons, 5 for each of four kinds. AI is left out because it draws on the
    // traffic pool. A kind whose template is absent or has no icon component gets none.
    for (int i = 0; i < initialPoolSize; ++i)
        for (MinimapVehicleType kind : {LocalPlayer, RemotePlayer, Traffic, Cop})
            if (Ostrel_MinimapItem* icon = CreatePooledIcon(kind)) GetPoolForType(kind).push_back(icon);
}

// AI and traffic use the same template, so their icons are interchangeable. A pool that does not
// exist yet is created empty.
Ostrel_MinimapManager::Pool& Ostrel_MinimapManager::GetPoolForType(MinimapVehicleType kind) {
    return pools_[kind == AI ? Traffic : kind];
}

// The template is tested before anything is made from it, so a wrong one leaves no stray object
// behind. The icon starts switched off, and UpdateVehicleIcons switches it on.
Ostrel_MinimapItem* Ostrel_MinimapManager::CreatePooledIcon(MinimapVehicleType kind) {
    const Template* prefab = GetPrefabForType(kind);
    if (!prefab || !prefab->Root().Get<Ostrel_MinimapItem>()) return nullptr;
    const auto switchOff = [](SceneObject& icon) { icon.SetActive(false); };
    return prefab->Instantiate({.parent = poolContainer_, .prepare = switchOff}).Get<Ostrel_MinimapItem>();
}

// The pool size is no limit. With 5 police icons pooled, a sixth police car gets a new one, and
// once all are returned the pool holds 6.
Ostrel_MinimapItem* Ostrel_MinimapManager::GetIconFromPool(MinimapVehicleType kind) {
    Pool& pool = GetPoolForType(kind);
    if (pool.empty()) return CreatePooledIcon(kind);
    Ostrel_MinimapItem* icon = pool.front();
    pool.pop_front();
    return icon;
}

// The icon goes to the pool of the kind it was lent for, whatever the vehicle would count as now.
// Moving it back under the container keeps it from being destroyed along with the vehicle.
void Ostrel_MinimapManager::ReturnIconToPool(const MinimapIconData& data) {
    // An icon is a child of its vehicle and may have been destroyed with it; GetIconFromPool makes
    // a new one when the pool runs dry.
    if (!data.icon || !poolContainer_) return;
    data.icon->SetRoot(nullptr);
    data.icon->Object().SetActive(false);
    data.icon->Object().SetParent(poolContainer_);
    GetPoolForType(data.vehicleType).push_back(data.icon);
}

void Ostrel_MinimapManager::UpdateVehicleIcons() {
    const Motra_SceneManager* registry = Motra_SceneManager::Existing();
    if (!registry) return;
    for (const Ref<Motra_CarController>& vehicle : registry->allVehicles) {
        // A vehicle that already has an icon is skipped, so its kind is settled when the icon is
        // lent. A later change of kind shows only after RefreshIcons.
        if (!vehicle || !vehicle->Object().IsActive() || activeIcons_.contains(vehicle)) continue;
        const MinimapVehicleType kind = DetectVehicleType(*vehicle);
        Ostrel_MinimapItem* icon = GetIconFromPool(kind);
        if (!icon) continue;
        // The icon is placed on the vehicle before it is switched on, so that it does not show up
        // where it was last used.
        icon->SetRoot(&vehicle->Object());
        icon->Object().SetParent(&vehicle->Object());
        icon->Object().SetLocalPose({});
        icon->Object().SetActive(true);
        activeIcons_[vehicle] = {icon, kind};
    }
}

// The icon is returned inside the test, just before its entry is erased, as the entry holds the
// only record of who has it.
void Ostrel_MinimapManager::CleanupDestroyedVehicles() {
    std::erase_if(activeIcons_, [this](const auto& entry) {
        const bool gone = !entry.first || !entry.first->Object().IsActive();
        if (gone) ReturnIconToPool(entry.second);
        return gone;
    });
}

void Ostrel_MinimapManager::ClearAllIcons() {
    // The map is emptied before the icons go back, so the next OnFrame finds every vehicle without
    // one and lends afresh.
    for (const auto& [vehicle, data] : std::exchange(activeIcons_, {})) ReturnIconToPool(data);
}
