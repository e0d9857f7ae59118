#pragma once

#include "engine/scene/Component.h"

class Flox_CarController;
class Flox_SceneManager;

/// The base of a traffic car: its way to the scene's index, the gearbox's sums, and its reset.
class Flox_Core : public Component {
    COMPONENT(Flox_Core, Component)
public:
    Ref<Flox_CarController> carController;  ///< from creation on

    Flox_SceneManager& FloxSceneManager();

    /// The speed at which a gear has done its work, km/h.
    float FindTargetSpeed(int gear) const;
    /// The first gear whose target speed lies above the car's; gear 0 above them all.
    int FindEligibleGear() const;
    /// Positive when `targetDirection` lies to the right.
    static float AngleDir(Vec3 forward, Vec3 targetDirection, Vec3 up) {
        return Dot(up, Cross(forward, targetDirection));
    }

    /// Leaves the car standing at idle with nothing on its mind but its waypoints.
    void ResetVehicle();
    void ResetVehicleOnEnable() { ResetVehicle(); }
    void ResetVehicleOnDisable() { ResetVehicle(); }
    /// Both leave the horn.
    void DestroyAllAudioSources();
    void DisableAllAudioSources() { DestroyAllAudioSources(); }

private:
    Ref<Flox_SceneManager> sceneManager_;
};
