#pragma once

#include "engine/physics/Terrain.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Base/Motra_Singleton.h"

class Camera;
class Motra_Camera;
class Motra_CarController;
class Motra_UIManager;

/// Knows a scene's vehicles, which of them the player drives, and the camera rig and dashboard that show it. It learns
/// of each as it is enabled, so a scene puts it first, and then the rig.
class Motra_SceneManager : public Motra_Singleton<Motra_SceneManager> {
    COMPONENT(Motra_SceneManager, Motra_GenericComponent)
public:
    struct Terrains {
        Ref<Terrain> terrain;
        Shared<TerrainData> mTerrainData;
        Shared<SurfaceMaterial> terrainCollider;

        /// The last layer that is painted there at all; nothing off the terrain.
        std::optional<size_t> TopLayerAt(Vec3 position) const;
    };

    /// Whether worker tasks may be used. Each registry finds out anew, which takes a second.
    static bool& multithreadingSupported();

    Ref<Motra_CarController> activePlayerVehicle;
    Ref<Motra_Camera> activePlayerCamera;
    Ref<Motra_UIManager> activePlayerCanvas;
    Ref<Camera> activeMainCamera;
    bool registerLastVehicleAsPlayer = true;  ///< unless it has a computer driver
    bool disableUIWhenNoPlayerVehicle = false;
    std::vector<Ref<Motra_CarController>> allVehicles;
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;

    /// The one that the camera rig follows, if there is a rig.
    Motra_CarController* FollowedVehicle() const;

    /// What is not given stays as it is.
    void RegisterPlayer(Motra_CarController& playerVehicle, std::optional<bool> isControllable = {},
                        std::optional<bool> engineState = {});
    void DeRegisterPlayer();
    void SetBehavior(int behaviorIndex);
    void SetMobileController(Motra_Settings::MobileController mobileController);
    void ChangeCamera();

    /// Teleports a vehicle to a standstill, with its trailer. Null is fine.
    void Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation);
    void Transport(Vec3 position, Quat rotation) { Transport(activePlayerVehicle, position, rotation); }
    /// The vehicle alone.
    void Transport(Motra_CarController* vehicle, Vec3 position, Quat rotation, bool resetVelocity);

    FIELDS(activePlayerVehicle, activePlayerCamera, activePlayerCanvas, activeMainCamera, registerLastVehicleAsPlayer,
           disableUIWhenNoPlayerVehicle, allVehicles, terrainsInitialized)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void Listen();
    void ApplySettings();
    void AddVehicle(Motra_CarController& vehicle);
    void RemoveVehicle(Motra_CarController& vehicle);
    Routine GetAllTerrains();
    Routine ProbeWorkers();
    Routine RunEmptyTask();

    Ref<Motra_CarController> lastActivePlayerVehicle_;
};
