#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"

/// Switches a vehicle's modules off as the camera draws away: at level 1 all that is for the eye or for handling, at 2
/// the sound, at 3 the wheels. Those then keep their last torque, so this is not for a computer-driven vehicle.
class Motra_Lod : public Motra_Component {
    COMPONENT(Motra_Lod, Motra_Component)
public:
    static constexpr int kOrder = 10;

    bool forceToFirstLevel = false, forceToLatestLevel = false;
    int currentLODLevel = 0, currentLODLevel_Old = 0;
    float lodFactor = 0.8f;  ///< 0.1..1; higher keeps detail further away

    /// On the distances, 0.5..1.5.
    float LODFactor() const { return 0.5f + InverseLerp(0.1f, 1, lodFactor); }
    /// By the distance to the main camera; 0 without one.
    int GetLODLevel() const;
    void LODLevelChanged();
    void Reload() override;

    FIELDS(forceToFirstLevel, forceToLatestLevel, currentLODLevel, currentLODLevel_Old, lodFactor)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFrame() override;
};
