#pragma once

#include <deque>
#include <map>

#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Base/IOstrel_CheckEditorError.h"

class Motra_CarController;
class Ostrel_MinimapItem;
class Ostrel_Minimap_Camera;

enum class MinimapVehicleType { LocalPlayer, RemotePlayer, Cop, AI, Traffic };

/// Keeps the minimap's camera over the local player, heading up, and lends a pooled icon to every vehicle.
class Ostrel_MinimapManager : public AOstrel_Manager, public IOstrel_CheckEditorError {
    COMPONENT(Ostrel_MinimapManager, AOstrel_Manager)
public:
    static Self* Instance() { return FirstInScene<Self>(); }

    float height = 100;       ///< of the camera over the player, m
    Vec3 positionOffset;      ///< along the camera's axes, so y is ahead of the player, m
    int initialPoolSize = 5;  ///< icons of each kind

    /// The one among its children, or else one from the settings' template; null without either.
    Ostrel_Minimap_Camera* MinimapCamera();
    void ClearAllIcons();
    /// The icons come back in the next frame.
    void RefreshIcons() { ClearAllIcons(); }
    Errors CheckErrors() override;

    FIELDS(height, positionOffset, initialPoolSize)

private:
    using Pool = std::deque<Ref<Ostrel_MinimapItem>>;
    struct MinimapIconData {
        Ref<Ostrel_MinimapItem> icon;
        MinimapVehicleType vehicleType;
    };

    void OnCreate() override { InitializePools(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override { ClearAllIcons(); }

    Ostrel_Minimap_Camera* CreateCamera();
    void UpdateCameraPosition();

    void InitializePools();
    Pool& GetPoolForType(MinimapVehicleType kind);
    /// These two give null for a kind without a template.
    Ostrel_MinimapItem* CreatePooledIcon(MinimapVehicleType kind);
    Ostrel_MinimapItem* GetIconFromPool(MinimapVehicleType kind);
    void ReturnIconToPool(const MinimapIconData& data);
    void UpdateVehicleIcons();
    void CleanupDestroyedVehicles();

    Ref<Ostrel_Minimap_Camera> minimapCamera_;
    Ref<SceneObject> poolContainer_;
    std::map<MinimapVehicleType, Pool> pools_;
    std::map<Ref<Motra_CarController>, MinimapIconData> activeIcons_;
};
